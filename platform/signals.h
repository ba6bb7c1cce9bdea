// Signal handling while the terminal is in full-screen mode: the terminal is
// put back before the process dies of SIGTERM, SIGHUP or a crash signal and
// before it stops on SIGTSTP, SIGINT is caught and ignored (Ctrl-C itself
// arrives as a key), and a terminal resize or a continue after a stop is
// noticed through a flag and a wake-up descriptor.  A program with work to
// save defers SIGTERM and SIGHUP: they are only recorded, and the program
// saves and ends at its next wait for a key.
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

// While deferred, SIGTERM and SIGHUP do not end the process at once: the
// first one is recorded, passed on to the child program being waited for, and
// wakes the wait for a key, where the program saves its work and ends itself
// (termination_request).  Not deferred (the start), they put the terminal back
// and end the process as its default action does.
void set_termination_deferred(bool on);
bool termination_deferred();
// The signal recorded (SIGTERM or SIGHUP), or 0.
int termination_request();
// Records an ending as the deferred handler does: the terminal went away.
void request_termination(int sig);
// The child program being waited for (0 none), which a deferred signal is
// passed on to so that it ends and the program can save.
void set_signal_child(int pid);
// Ends the process by the signal's default action, the program's work being
// done; with exit code 1 instead when the signal was ignored at start (a
// hang-up under nohup whose terminal went away).
[[noreturn]] void end_by_signal(int sig);
// Nothing recorded, not deferred, no child (tests).
void reset_termination_state();

}  // namespace platform
