#include "app/program_exit.h"

#include <cstdlib>

#include "platform/terminal_lifecycle.h"

namespace app {
namespace {
TerminateHandler handler;
}

void set_terminate_handler(TerminateHandler h) { handler = std::move(h); }

void terminate_process(int code, const std::string& message) {
  if (handler) {
    handler(code, message);
    // A handler that returns still must not let the caller continue.
    throw ProgramExit(code, message);
  }
  platform::shutdown_terminal();
  std::exit(code);
}

}  // namespace app
