// Starting a child program with fork and execve (never a shell), handing it
// the terminal and the host segment, and turning its end into the DOS
// termination word.
#include "platform/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/dos_files.h"
#include "platform/host_segment_file.h"
#include "platform/signals.h"
#include "platform/terminal_lifecycle.h"

extern char** environ;

namespace platform {
namespace {

constexpr unsigned kStartFailed = 0xFF00;
constexpr int kDosErrNoMemory = 8;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool has_program_extension(const std::string& path, std::string* stem) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (ext != ".EXE" && ext != ".COM") return false;
  *stem = path.substr(0, path.size() - 4);
  return true;
}

// Checks one candidate; 0 when it can run, else the DOS error.
int check_program(const std::string& host) {
  struct stat st;
  if (host.empty()) return dos_last_error();
  if (stat(host.c_str(), &st) != 0) return kDosErrFileNotFound;
  if (!S_ISREG(st.st_mode) || access(host.c_str(), X_OK) != 0) return kDosErrAccessDenied;
  return 0;
}

// The environment of the child: this process's, with the offset word 0 as
// the loader's convention has it.
std::vector<std::string> child_environment() {
  std::vector<std::string> env;
  const std::string offset_prefix = std::string(kHostOffsetVariable) + "=";
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    if (std::strncmp(*e, offset_prefix.c_str(), offset_prefix.size()) != 0) env.push_back(*e);
  }
  env.push_back(offset_prefix + "0");
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

int error_from_exec(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR:
      return kDosErrFileNotFound;
    case ENOEXEC:
    case ELIBBAD:
      return kDosErrInvalidFormat;
    case ENOMEM:
    case E2BIG:
      return kDosErrNoMemory;
    default:
      return kDosErrAccessDenied;
  }
}

[[noreturn]] void exec_child(const char* path, char** argv, char** envp, int report_fd) {
  // Dispositions the module set (ignored Ctrl-C and others) must not reach
  // the child.
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD}) {
    signal(sig, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(path, argv, envp);
  int e = errno;
  (void)!write(report_fd, &e, sizeof e);
  _exit(127);
}

}  // namespace

std::vector<std::string> split_at_blanks(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (is_blank(c)) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::vector<std::string> split_command_tail(const char* command_tail) {
  if (command_tail == nullptr) return {};
  const std::size_t length = static_cast<unsigned char>(command_tail[0]);
  std::string text;
  for (std::size_t i = 0; i < length && i < kCommandTailText; ++i) {
    const char c = command_tail[1 + i];
    if (c == '\r' || c == '\0') break;
    text += c;
  }
  return split_at_blanks(text);
}

std::string resolve_program(const char* program_path, int* dos_error) {
  int unused = 0;
  if (dos_error == nullptr) dos_error = &unused;
  if (program_path == nullptr || *program_path == '\0') {
    *dos_error = kDosErrFileNotFound;
    return {};
  }
  std::string host = dos_host_path(program_path);
  int error = check_program(host);
  std::string stem;
  if (error == kDosErrFileNotFound && has_program_extension(program_path, &stem)) {
    std::string bare = dos_host_path(stem);
    int bare_error = check_program(bare);
    if (bare_error != kDosErrFileNotFound) {
      host = bare;
      error = bare_error;
    }
  }
  *dos_error = error;
  return error == 0 ? host : std::string();
}

unsigned run_program(const char* program_path, const char* command_tail) {
  int error = 0;
  std::string host = resolve_program(program_path, &error);
  if (host.empty()) return kStartFailed | static_cast<unsigned>(error & 0xFF);

  std::vector<std::string> args = split_command_tail(command_tail);
  args.insert(args.begin(), host);
  std::vector<std::string> env = child_environment();
  std::vector<char*> argv = pointers(args);
  std::vector<char*> envp = pointers(env);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return kStartFailed | kDosErrNoMemory;

  // While the child runs, Ctrl-C and Ctrl-Backslash belong to it alone, and its end
  // must stay visible to waitpid even if SIGCHLD was set to be ignored.
  struct sigaction ignore {
  }, deflt{}, old_int{}, old_quit{}, old_chld{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  deflt.sa_handler = SIG_DFL;
  sigemptyset(&deflt.sa_mask);
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);
  sigaction(SIGCHLD, &deflt, &old_chld);
  suspend_terminal();

  pid_t pid = fork();
  if (pid == 0) exec_child(host.c_str(), argv.data(), envp.data(), report[1]);
  // A hang-up or SIGTERM deferred meanwhile is passed on to the child, whose
  // end the program then waits for before it saves and ends.
  if (pid > 0) set_signal_child(pid);
  close(report[1]);
  unsigned result = kStartFailed | kDosErrNoMemory;
  if (pid > 0) {
    int exec_errno = 0;
    ssize_t n;
    do {
      n = read(report[0], &exec_errno, sizeof exec_errno);
    } while (n < 0 && errno == EINTR);
    int status = 0;
    pid_t waited;
    do {
      waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(sizeof exec_errno)) {
      result = kStartFailed | static_cast<unsigned>(error_from_exec(exec_errno));
    } else if (waited != pid) {
      result = 0x0200;  // its end was lost: never report a clean run
    } else if (WIFEXITED(status)) {
      result = static_cast<unsigned>(WEXITSTATUS(status)) & 0xFF;
    } else if (WIFSIGNALED(status)) {
      result = WTERMSIG(status) == SIGINT ? 0x0100 : 0x0200;
    }
  }
  set_signal_child(0);
  close(report[0]);

  resume_terminal();
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  sigaction(SIGCHLD, &old_chld, nullptr);
  return result;
}

}  // namespace platform
