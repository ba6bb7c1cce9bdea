// The loader's run: workspace, host segment, and the loop that starts the
// module and the command lines it leaves.
#include "loader/menuhost.h"

#include <limits.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>

#include "app/host_environment.h"
#include "app/logon.h"
#include "app/report_name.h"
#include "loader/commands.h"
#include "loader/release_file.h"
#include "loader/run_cleanup.h"
#include "loader/run_segment.h"
#include "loader/workspace.h"
#include "platform/dos_file_name.h"
#include "platform/host_block.h"
#include "platform/host_segment_file.h"

namespace loader {
namespace {

// "line" keeps the one-line report name prompt on a terminal too.
constexpr const char kSelectorVariable[] = "MENUHOST_SELECTOR";

constexpr const char kUsage[] = "usage: menuhost [--workspace DIR] [REPORT [MODE]]\n";

struct Session {
  std::string workspace;
  RunSegment segment_file;  // this run's own host segment file
  std::string module_path;  // the landform program beside menuhost
  std::string print_path;   // the landprint program beside menuhost
  std::string picker_path;  // the file selector beside menuhost
  Settings settings;
  std::vector<std::uint8_t> segment;
  // The terminal's screen holds what the last program and menuhost wrote on it: cleared
  // before the next program while the full-screen file selector is in use.
  bool screen_written = false;
};

// Whether the file selector runs on the screen (the picker program on a terminal) rather than
// as the one-line prompt: a terminal, the program beside menuhost, and MENUHOST_SELECTOR not
// "line".
bool screen_selector(const Session& s) {
  const char* choice = std::getenv(kSelectorVariable);
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) &&
         !(choice != nullptr && std::strcmp(choice, "line") == 0) &&
         access(s.picker_path.c_str(), X_OK) == 0;
}

// With the file selector on the screen, the lines the programs leave on the terminal as they
// end (the module's status message, "ended abnormally", menuhost's notes, each read by then)
// would pile up over a session: the screen is cleared before the next program takes it.
void clear_screen_written(Session& s) {
  if (!s.screen_written) return;
  std::fputs("\033[H\033[2J", stdout);
  std::fflush(stdout);
  s.screen_written = false;
}

std::string block_text(const Session& s, std::size_t offset, std::size_t size) {
  const char* p =
      reinterpret_cast<const char*>(s.segment.data() + platform::kHostHeaderSize + offset);
  return std::string(p, strnlen(p, size));
}

std::string slot_text(const std::vector<std::uint8_t>& segment, std::size_t slot) {
  const char* p = reinterpret_cast<const char*>(segment.data() + slot);
  return std::string(p, strnlen(p, platform::hdr::kCommandSlotSize));
}

void put_slot(std::vector<std::uint8_t>& segment, std::size_t slot, const std::string& text) {
  std::memset(segment.data() + slot, 0, platform::hdr::kCommandSlotSize);
  std::memcpy(segment.data() + slot, text.data(), std::min(text.size(), app::kMaxCommandLength));
}

std::string module_name(const Session& s) { return block_text(s, platform::hb::kModuleName, 13); }
std::string print_name(const Session& s) { return block_text(s, platform::hb::kPrintName, 13); }

std::string selector_command(const Session& s) {
  return s.segment[platform::kHostHeaderSize + platform::hb::kAltSelector] != 0 ? "frontdsk.exe"
                                                                                : "PICKER.EXE";
}

std::string module_command(const Session& s, const std::string& report, const std::string& mode) {
  std::string cmd = block_text(s, platform::hb::kModuleDrive, platform::hb::kDriveSize) +
                    block_text(s, platform::hb::kModuleDir, platform::hb::kDirSize) +
                    module_name(s);
  if (!report.empty()) cmd += " " + report;
  if (!mode.empty()) cmd += " " + mode;
  return cmd;
}

std::string beside_this_program(const char* name) {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return name;
  self[n] = '\0';
  std::string dir(self);
  dir = dir.substr(0, dir.find_last_of('/'));
  return dir + "/" + name;
}

// Waits until the user has read what is on the terminal; nothing when standard
// input is no terminal (a script's next line is not an answer to this).
void wait_for_enter() {
  if (!isatty(STDIN_FILENO)) return;
  std::printf("Press Enter to continue: ");
  std::fflush(stdout);
  std::string ignored;
  if (!std::getline(std::cin, ignored)) std::printf("\n");
}

// Runs a program of the suite with the words of its command line (the first is its DOS name,
// the others its arguments) and the host segment, marked for the program's identifier, and
// waits for it; then reads the segment back.  *status, when asked for, is its wait status.
bool run_suite_program(Session& s, const std::string& program_path, std::uint8_t identifier,
                       const std::vector<std::string>& words, int* status = nullptr) {
  s.segment[platform::hdr::kSignature] = app::kHostSignature;
  s.segment[platform::hdr::kModuleId] = identifier;
  if (!s.segment_file.write(s.segment)) {
    std::fprintf(stderr, "menuhost: cannot write the host segment %s\n",
                 s.segment_file.path().c_str());
    return false;
  }
  std::vector<char*> argv;
  std::string program = program_path;
  argv.push_back(program.data());
  std::vector<std::string> args(words.begin() + 1, words.end());
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::fflush(stdout);
  std::fflush(stderr);
  clear_screen_written(s);
  save_terminal_modes();
  pid_t child = fork_child();
  if (child == 0) {
    platform::set_host_segment_words(s.segment_file.path());
    setenv(app::kDrivesVariable,
           app::encode_drive_map(host_drive_map(s.workspace, s.settings)).c_str(), 1);
    setenv(app::kCurrentVariable, s.settings.current.c_str(), 1);
    // Screen printouts without a printer go to the workspace.
    setenv("LANDFORM_PRINT_FILE", (s.workspace + "/PRINTSCR.TXT").c_str(), 0);
    execv(program.c_str(), argv.data());
    std::fprintf(stderr, "menuhost: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    _exit(127);
  }
  if (child < 0) {
    std::fprintf(stderr, "menuhost: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return false;
  }
  int ended = 0;
  while (waitpid(child, &ended, 0) < 0 && errno == EINTR) {
  }
  if (status != nullptr) *status = ended;
  // Whatever the program did to the terminal (killed while raw, say), the
  // next prompt finds it as it was.
  restore_terminal_modes();
  end_child();
  s.screen_written = screen_selector(s);
  if (WIFSIGNALED(ended)) {
    std::fprintf(stderr, "\nmenuhost: %s ended abnormally (signal %d)\n",
                 program_file(words[0]).c_str(), WTERMSIG(ended));
    // Read before the next program (the file selector, the module) takes the
    // screen: a form that vanished was not left the ordinary way.
    wait_for_enter();
  }
  if (!s.segment_file.read(s.segment)) {
    std::fprintf(stderr, "menuhost: cannot read the host segment %s\n",
                 s.segment_file.path().c_str());
    return false;
  }
  return true;
}

// Runs the module with the words of its command line and waits for it.
// Before it starts, next_command holds the program that ran before it and
// return_command is empty, so that a module that ends without writing them
// (no report name, an error) sends the loader back to that program.
bool run_module(Session& s, const std::vector<std::string>& words, const std::string& previous) {
  put_slot(s.segment, platform::hdr::kNextCommand, previous);
  put_slot(s.segment, platform::hdr::kReturnCommand, "");
  return run_suite_program(s, s.module_path, app::kModuleIdentifier, words);
}

// How the file selector on the screen ended.
enum class SelectorRun { kChosen, kNotRun, kFailed };

// The file selector on the screen (the picker program beside menuhost) for the
// command `selector`, with `highlight` highlighted: kChosen with *next its
// command line (empty when the user quit), kNotRun when it is not to be run
// here, kFailed when it ran and did not end normally.  The one-line prompt
// stands in without a terminal, without the program, or when
// MENUHOST_SELECTOR is "line".
SelectorRun run_screen_selector(Session& s, const std::string& selector,
                                const std::string& highlight, std::string* next) {
  if (!screen_selector(s)) return SelectorRun::kNotRun;
  std::vector<std::string> words = {selector};
  if (!highlight.empty()) words.push_back(highlight);
  put_slot(s.segment, platform::hdr::kNextCommand, "");
  put_slot(s.segment, platform::hdr::kReturnCommand, "");
  int status = 0;
  if (!run_suite_program(s, s.picker_path, app::kModuleIdentifier, words, &status)) {
    return SelectorRun::kNotRun;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "menuhost: the file selector did not end normally; asking here.\n");
    return SelectorRun::kFailed;
  }
  *next = slot_text(s.segment, platform::hdr::kNextCommand);
  return SelectorRun::kChosen;
}

// The report name the module is started on, from a name typed at the prompt or given on the
// command line, or empty when it is refused (the rule it breaks is printed).  The rule is the
// file selector's: a name without an extension gets the form's, another is refused.  A name
// that was cut is shown as it is used.
std::string typed_report_name(const Session& s, const std::string& typed) {
  const app::ReportNameCheck check = app::check_report_name(
      typed, block_text(s, platform::hb::kFormExt, platform::kDosExtensionLength));
  if (!check.refusal.empty()) {
    std::printf("%s\n", check.refusal.c_str());
    return {};
  }
  if (check.cut) {
    std::printf("%s.\n", app::cut_name_note(check.name).c_str());
    wait_for_enter();
  }
  return check.name;
}

// Asks on the plain terminal for a report name; empty to quit.
std::string ask_report_name(const Session& s) {
  for (;;) {
    std::printf("Report name (Enter to quit): ");
    std::fflush(stdout);
    std::string line;
    if (!std::getline(std::cin, line)) {
      std::printf("\n");
      return {};
    }
    std::vector<std::string> words = split_command(line);
    if (words.empty()) return {};
    if (words.size() > 1) {
      std::printf("A report name has no blanks.\n");
      continue;
    }
    std::string name = typed_report_name(s, words[0]);
    if (!name.empty()) return name;
  }
}

// Why the module left no way back to the report whose command was `command`.
void say_no_way_back(const Session& s, const std::vector<std::string>& command) {
  const std::string report = command.size() > 1 ? command[1] : std::string();
  const std::string back = module_command(s, report, "");
  if (back.size() > app::kMaxCommandLength) {
    std::printf(
        "menuhost: the command back to the report, %s, is %zu characters long; a command "
        "slot holds %zu.\n",
        back.c_str(), back.size(), app::kMaxCommandLength);
  } else {
    std::printf("menuhost: %s left no command to come back to the report.\n",
                module_name(s).c_str());
  }
  std::printf("menuhost: the file selector follows.\n");
}

int run_session(Session& s, const std::string& report, const std::string& mode) {
  std::deque<std::string> queue;
  if (!report.empty()) {
    std::string name = typed_report_name(s, report);
    if (!name.empty()) queue.push_back(module_command(s, name, mode));
  }
  std::string previous = selector_command(s);
  std::string last_report;  // the report the module last had open
  for (;;) {
    // menuhost ends only at the file selector: with nothing left to run, it
    // asks for a report.
    if (queue.empty()) queue.push_back(selector_command(s));
    std::string command = queue.front();
    queue.pop_front();
    const std::vector<std::string> words = split_command(command);
    if (words.empty()) continue;
    Program kind = classify(command, module_name(s), print_name(s));
    if (kind == Program::kModule) {
      if (words.size() > 1) last_report = words[1];
      if (!run_module(s, words, previous)) return 1;
      keep_insert_mode(s.workspace, s.settings, s.segment);
      const std::string next = slot_text(s.segment, platform::hdr::kNextCommand);
      FollowOn follow =
          follow_module(next, slot_text(s.segment, platform::hdr::kReturnCommand),
                        classify(next, module_name(s), print_name(s)), selector_command(s));
      if (follow.no_way_back) {
        say_no_way_back(s, words);
        // Read before the file selector takes the screen.
        if (screen_selector(s)) wait_for_enter();
      }
      queue.assign(follow.commands.begin(), follow.commands.end());
      previous = command;
      continue;
    }
    if (kind == Program::kPrint && access(s.print_path.c_str(), X_OK) == 0) {
      // The print program waits for Enter itself before the return command runs.
      if (!run_suite_program(s, s.print_path, app::kPrintProgramIdentifier, words)) return 1;
      previous = command;
      continue;
    }
    previous = command;
    SelectorRun selector_run = SelectorRun::kNotRun;
    if (kind == Program::kFileSelector) {
      std::string next;
      selector_run = run_screen_selector(s, command, last_report, &next);
      if (selector_run == SelectorRun::kChosen) {
        if (next.empty()) return 0;
        queue.push_front(next);
        continue;
      }
    }
    // After a selector that failed the note would say it is missing: it is not.
    if (selector_run != SelectorRun::kFailed) {
      std::printf("%s\n", missing_program_note(kind, command).c_str());
    }
    if (kind == Program::kFileSelector) {
      std::string name = ask_report_name(s);
      if (name.empty()) return 0;
      queue.push_front(module_command(s, name, ""));
    } else if (!queue.empty()) {
      // Give the user time to read the note before the module takes the screen.
      wait_for_enter();
    }
  }
}

}  // namespace

std::string default_workspace() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/landform";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.local/share/landform";
}

int menuhost_main(int argc, char** argv) {
  Session s;
  s.workspace = default_workspace();
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--") {
      continue;  // the run script puts menuhost's options after "--"
    } else if (arg == "--workspace" && i + 1 < argc) {
      s.workspace = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (!arg.empty() && arg[0] == '-' && arg.size() > 1) {
      std::fputs(kUsage, stderr);
      return 2;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() > 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!make_dirs(s.workspace)) {
    std::fprintf(stderr, "menuhost: cannot create the workspace %s\n", s.workspace.c_str());
    return 1;
  }
  char real[PATH_MAX];
  if (realpath(s.workspace.c_str(), real) != nullptr) s.workspace = real;
  std::vector<std::string> problems;
  if (!load_workspace_settings(s.workspace, s.settings, problems)) return 1;
  if (!problems.empty()) {
    // Shown before the module takes the screen, and kept until read.
    for (const std::string& p : problems) std::fprintf(stderr, "menuhost: %s\n", p.c_str());
    std::fprintf(stderr, "menuhost: these lines keep their defaults.\n");
    wait_for_enter();
  }
  make_suite_dirs(s.workspace, s.settings);
  s.segment = s.settings.segment;
  s.module_path = beside_this_program("landform");
  s.print_path = beside_this_program("landprint");
  s.picker_path = beside_this_program("picker");
  // The help file is built beside the programs, or installed in share/landform beside bin/;
  // a workspace keeps its own copy only if the user put a newer one there.
  std::string help = beside_this_program("FORM.HLP");
  if (access(help.c_str(), R_OK) != 0) help = beside_this_program("../share/landform/FORM.HLP");
  install_help_file(help, s.workspace, s.settings);
  install_release_file(s.workspace, s.settings);
  if (access(s.module_path.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "menuhost: the module program %s is missing\n", s.module_path.c_str());
    return 1;
  }
  install_cleanup_handlers();
  std::string error;
  if (!s.segment_file.create(s.workspace, s.segment, &error)) {
    std::fprintf(stderr, "menuhost: %s\n", error.c_str());
    return 1;
  }
  return run_session(s, positional.size() > 0 ? positional[0] : "",
                     positional.size() > 1 ? positional[1] : "");
}

}  // namespace loader
