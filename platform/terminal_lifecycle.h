// Start and stop of the real terminal.  shutdown_terminal is safe to call at
// any time, more than once, and when the terminal was never started.
#pragma once

namespace platform {

// Puts the terminal into full-screen raw mode, installs the driver as the
// keyboard, and arranges for the terminal to be restored on every way out
// (normal exit, SIGTERM, SIGHUP, crashes).  Returns false if standard input or
// output is not a terminal.
bool start_terminal();
void shutdown_terminal();
// Hands the terminal to a child program and takes it back afterwards,
// redrawing the whole screen.  A terminal that is gone by then ends the
// program as a hang-up does.
void suspend_terminal();
void resume_terminal();

}  // namespace platform
