// The print-screen request and the printout of the screen text: to the line
// printer through lp when a default printer takes it, otherwise appended to
// the print file.
#include "platform/print_screen.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/teletype.h"

extern char** environ;

namespace platform {
namespace {

constexpr const char* kDefaultPrinter = "/usr/bin/lp";
constexpr const char* kDefaultPrintFile = "PRINTSCR.TXT";

struct PrintScreenState {
  bool requested = false;
  std::string printer = kDefaultPrinter;
};
PrintScreenState state;

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Runs the printer program with the text on its standard input (from a
// temporary file, so a printer that quits early cannot break a pipe) and its
// output thrown away.  True when it took the text (exit status 0).
bool send_to_printer(const std::string& text) {
  if (state.printer.empty() || access(state.printer.c_str(), X_OK) != 0) return false;
  char temp_name[] = "/tmp/landform-print-XXXXXX";
  const int fd = mkstemp(temp_name);
  if (fd < 0) return false;
  unlink(temp_name);
  bool ok = write_all(fd, text) && lseek(fd, 0, SEEK_SET) == 0;
  if (ok) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = state.printer;
    std::string silent = "-s";
    char* argv[] = {program.data(), silent.data(), nullptr};
    pid_t pid = -1;
    ok = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (ok) {
      int status = 0;
      while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
          status = -1;
          break;
        }
      }
      ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  close(fd);
  return ok;
}

bool append_to_file(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = write_all(fd, text);
  return close(fd) == 0 && ok;
}

}  // namespace

void set_print_screen_request() { state.requested = true; }
bool print_screen_pending() { return state.requested; }
void clear_print_screen_request() { state.requested = false; }

std::string screen_text(const ScreenMemory& screen) {
  std::string out;
  for (int row = 0; row < kScreenRows; ++row) {
    int end = kScreenCols;
    while (end > 0 && (screen.ch(row, end - 1) == ' ' || screen.ch(row, end - 1) == 0)) --end;
    for (int col = 0; col < end; ++col) out += cp437_to_utf8(screen.ch(row, col));
    out += '\n';
  }
  return out;
}

std::string print_file_path() {
  const char* env = std::getenv("LANDFORM_PRINT_FILE");
  return env != nullptr && env[0] != '\0' ? env : kDefaultPrintFile;
}

void set_printer_program(const std::string& path) { state.printer = path; }

void reset_print_screen_state() { state = PrintScreenState{}; }

void print_screen_text() {
  const std::string text = screen_text(screen_memory());
  if (send_to_printer(text)) return;
  if (!append_to_file(print_file_path(), text)) ring_bell();
}

}  // namespace platform
