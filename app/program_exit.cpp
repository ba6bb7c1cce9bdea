// The last step of every way out: the terminal put back, the message repeated, the exit code.
#include "app/program_exit.h"

#include <cstdio>
#include <cstdlib>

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

void terminate_process(int code, const std::string& message) {
  if (handler) {
    handler(code, message);
    // A handler that returns still must not let the caller continue.
    throw ProgramExit(code, message);
  }
  platform::shutdown_terminal();
  // The screen the message was shown on is gone with the terminal's restore,
  // so the message is repeated on the terminal as one plain line.
  const std::string line = plain_message(message);
  if (!line.empty()) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  std::exit(code);
}

}  // namespace app
