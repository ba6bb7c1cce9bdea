// Signal handling while the terminal is in full-screen mode: the terminal is
// put back before the process dies of SIGTERM, SIGHUP or a crash signal and
// before it stops on SIGTSTP, SIGINT is caught and ignored (Ctrl-C itself
// arrives as a key), and a terminal resize or a continue after a stop is
// noticed through a flag and a wake-up descriptor.
#pragma once

namespace platform {

// Must be async-signal-safe: it runs inside signal handlers.
using EmergencyRestore = void (*)();

// Installs the handlers; restore is called before the process ends or stops
// by a signal.  A signal that was ignored at start (SIGHUP under nohup)
// stays ignored.
void install_terminal_signals(EmergencyRestore restore);
// Puts the previous handlers back.
void remove_terminal_signals();

// True once after each terminal resize (SIGWINCH).
bool take_resize_flag();
// True once after each continue (SIGCONT) and after each SIGTSTP whose stop
// the kernel discarded: the terminal was given back, and may have been used
// by others meanwhile.
bool take_continue_flag();
// A descriptor that becomes readable when the terminal was resized or the
// process continued (for poll), or -1.  take_resize_flag empties it.
int resize_wakeup_fd();

}  // namespace platform
