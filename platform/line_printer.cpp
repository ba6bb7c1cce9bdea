// Running the printing program and waiting for its answer.
#include "platform/line_printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

// Picks the printing program and runs one job with it, blocking until the child ends. A path set
// by the caller outranks the environment variable, which outranks the default. run_printer looks
// the path up again for each job.
extern char** environ;

namespace platform {
namespace {

constexpr const char* kDefaultPrinter = "/usr/bin/lp";
constexpr const char* kPrinterVariable = "LANDFORM_LP";

// No value means no choice was made; a stored "" is a choice, and makes run_printer return false.
std::optional<std::string>& chosen_printer() {
  static std::optional<std::string> printer;
  return printer;
}

}  // namespace

std::string printer_program() {
  if (chosen_printer()) return *chosen_printer();
  const char* env = std::getenv(kPrinterVariable);
  return env != nullptr && env[0] != '\0' ? env : kDefaultPrinter;
}

void set_printer_program(const std::string& path) { chosen_printer() = path; }

void reset_printer_program() { chosen_printer().reset(); }

bool run_printer(const std::vector<std::string>& args, int stdin_fd) {
  std::string program = printer_program();
  if (program.empty() || access(program.c_str(), X_OK) != 0) return false;
  std::vector<std::string> words = args;
  // These pointers reach into program and words, so neither may change before the spawn.
  std::vector<char*> argv{program.data()};
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With -1 the child reads end-of-file at once instead of taking keys from the terminal.
  if (stdin_fd >= 0)
    posix_spawn_file_actions_adddup2(&actions, stdin_fd, STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  bool ok = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!ok) return false;
  int status = 0;
  // A signal can interrupt the wait; trying again still collects the child and its status.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
