// What menuhost puts right however a run ends: its segment file is removed,
// the terminal gets back the modes it had before a program ran, and a signal
// that ends menuhost while the module runs is passed on to the module first.
#pragma once
#include <signal.h>
#include <termios.h>

#include <climits>

namespace loader {

// Everything the signal handlers need, in one object that tests can reset.
struct CleanupState {
  char segment_path[PATH_MAX] = {};   // removed on every way out; empty: none
  volatile sig_atomic_t child = 0;    // the program menuhost waits for, 0 none
  volatile sig_atomic_t pending = 0;  // a terminating signal that came meanwhile
  bool modes_saved = false;
  termios modes{};
  bool handlers_installed = false;
};
CleanupState& cleanup_state();
void reset_cleanup_state();

// SIGTERM, SIGHUP, SIGINT and SIGQUIT remove the segment file, put the
// terminal modes back and end menuhost by the same signal.
void install_cleanup_handlers();
// The file removed on every way out (null or empty: none any more).
void set_cleanup_segment(const char* path);

// Keeps the modes of the terminal on standard input (when it is one) before a
// program runs.
void save_terminal_modes();
// Puts them back after the program, whatever it did.  A program that left
// them changed was ended before it could restore the terminal (SIGKILL, a
// crash): then its full-screen modes are switched off as well.  True in that
// case.
bool restore_terminal_modes();

// Starts a child (fork) for a program menuhost waits for.  While it runs,
// Ctrl-C and Ctrl-\ at the terminal are the child's business, and a
// terminating signal for menuhost is passed on to it; end_child, once the
// child has gone, ends menuhost by such a signal.  The child starts with the
// signals as they are by default.
pid_t fork_child();
void end_child();

}  // namespace loader
