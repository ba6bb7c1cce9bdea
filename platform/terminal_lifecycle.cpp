// The one terminal driver of the process: started once, restored on every
// way out (exit, shutdown, signals), handed to child programs and taken back.
#include "platform/terminal_lifecycle.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/keyboard_device.h"
#include "platform/signals.h"
#include "platform/terminal_driver.h"

namespace platform {
namespace {

// Never destroyed: exit handlers and signal handlers may still reach it.
TerminalDriver* driver = nullptr;
bool exit_hook_registered = false;
bool running = false;  // started and not shut down (it may be suspended)

void restore_at_exit() { shutdown_terminal(); }

}  // namespace

bool start_terminal() {
  if (running) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  if (driver == nullptr) driver = new TerminalDriver(STDIN_FILENO, STDOUT_FILENO);
  install_terminal_signals(&TerminalDriver::emergency_restore);
  if (!exit_hook_registered) {
    std::atexit(restore_at_exit);
    exit_hook_registered = true;
  }
  if (!driver->start()) {
    remove_terminal_signals();
    return false;
  }
  set_keyboard(driver);
  running = true;
  return true;
}

void shutdown_terminal() {
  if (!running) return;
  running = false;
  driver->stop();
  remove_terminal_signals();
  set_keyboard(nullptr);
}

void suspend_terminal() {
  if (running) driver->stop();
}

void resume_terminal() {
  // start() draws the whole screen again.
  if (!running || driver->active() || driver->start()) return;
  // The terminal went away while the child had it.  Waiting for keys from
  // it would never end, so the program ends as on a hang-up (and ends
  // anyway when hang-ups are ignored); one that defers its ending saves
  // first, at its next wait for a key, which ends at once.
  if (termination_deferred()) {
    request_termination(SIGHUP);
    return;
  }
  raise(SIGHUP);
  std::exit(1);
}

}  // namespace platform
