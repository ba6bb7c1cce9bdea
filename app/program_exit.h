// How the process ends.  exit_with_message and exit_on_signal (console/exit.h) are
// the only ways out; underneath them, terminate_process and terminate_by_signal
// restore the terminal and end the process.  Tests
// install a handler that throws ProgramExit instead, so that a fatal path can
// be checked without ending the test program.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace app {

struct ProgramExit : std::runtime_error {
  ProgramExit(int c, std::string msg) : std::runtime_error(msg), code(c), message(std::move(msg)) {}
  int code;
  std::string message;
};

using TerminateHandler = std::function<void(int code, const std::string& message)>;

// A message as one plain line: line feeds and tabs become one blank, other control
// characters (bell, carriage return) are dropped, trailing blanks cut.
std::string plain_message(const std::string& message);

// Replaces the final step of exit_with_message; nullptr restores the real exit.
void set_terminate_handler(TerminateHandler handler);
// Ends the process with code (or hands over to the installed handler).
[[noreturn]] void terminate_process(int code, const std::string& message);
// The same for an ending by a signal: the terminal put back, the message
// repeated, then the process ends by the signal (the handler is given the
// code 128 + sig, which a shell shows for it).
[[noreturn]] void terminate_by_signal(int sig, const std::string& message);

}  // namespace app
