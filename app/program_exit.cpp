// The last step of every way out: the terminal put back, the message repeated, the exit code.
#include "app/program_exit.h"

#include <cstdio>
#include <cstdlib>

#include "platform/signals.h"
#include "platform/terminal_lifecycle.h"

namespace app {
namespace {
// Set by test fixtures for as long as a test runs, and so not part of the module's state: the
// reset of the module at start-up (which tests run too) leaves it in place.
TerminateHandler handler;
}  // namespace

std::string plain_message(const std::string& message) {
  std::string line;
  for (char c : message) {
    if (c == '\n' || c == '\t') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else if (static_cast<unsigned char>(c) >= 32) {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void set_terminate_handler(TerminateHandler h) { handler = std::move(h); }

namespace {

// The test handler's turn, if one is installed; it does not return.
void hand_to_handler(int code, const std::string& message) {
  if (!handler) return;
  handler(code, message);
  // A handler that returns still must not let the caller continue.
  throw ProgramExit(code, message);
}

// The terminal put back and the message repeated on it: the screen the
// message was shown on is gone with the terminal's restore, so it is one
// plain line.
void leave_terminal(const std::string& message) {
  platform::shutdown_terminal();
  const std::string line = plain_message(message);
  if (!line.empty()) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

void terminate_process(int code, const std::string& message) {
  hand_to_handler(code, message);
  leave_terminal(message);
  std::exit(code);
}

void terminate_by_signal(int sig, const std::string& message) {
  hand_to_handler(128 + sig, message);
  leave_terminal(message);
  platform::end_by_signal(sig);
}

}  // namespace app
