// menuhost's signal handlers and the terminal modes it keeps around each
// program it runs.
#include "loader/run_cleanup.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace loader {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// The modes a full-screen program switches on, switched off: colours,
// bracketed paste, Meta-sends-Escape as it was saved, line wrap, the cursor
// shown, and the normal screen instead of the alternate one.
constexpr char kLeaveFullScreen[] = "\x1b[0m\x1b[?2004l\x1b[?1036r\x1b[?7h\x1b[?25h\x1b[?1049l";

// Blocks the ending signals while the handlers' data changes.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kEndingSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

void put_back_modes() {
  const CleanupState& s = cleanup_state();
  if (s.modes_saved) tcsetattr(STDIN_FILENO, TCSANOW, &s.modes);
}

// Ends the process by the signal, as if menuhost had no handler for it.
void end_by(int sig) {
  put_back_modes();
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

void on_ending_signal(int sig) {
  CleanupState& s = cleanup_state();
  const int saved_errno = errno;
  if (s.segment_path[0] != '\0') unlink(s.segment_path);  // a running module keeps its mapping
  if (s.child > 0) {
    s.pending = sig;
    kill(static_cast<pid_t>(s.child), sig);
    errno = saved_errno;
    return;
  }
  end_by(sig);
}

void handle(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int other : kEndingSignals) sigaddset(&action.sa_mask, other);
  sigaction(sig, &action, nullptr);
}

bool same_modes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace

CleanupState& cleanup_state() {
  static CleanupState s;
  return s;
}

void reset_cleanup_state() {
  SignalsHeld held;
  CleanupState& s = cleanup_state();
  s.segment_path[0] = '\0';
  s.child = 0;
  s.pending = 0;
  s.modes_saved = false;
  s.modes = termios{};
  s.handlers_installed = false;
}

void install_cleanup_handlers() {
  SignalsHeld held;
  cleanup_state().handlers_installed = true;
  for (int sig : kEndingSignals) handle(sig, &on_ending_signal);
}

void set_cleanup_segment(const char* path) {
  SignalsHeld held;
  CleanupState& s = cleanup_state();
  s.segment_path[0] = '\0';
  if (path != nullptr && std::strlen(path) < sizeof s.segment_path)
    std::strcpy(s.segment_path, path);
}

void save_terminal_modes() {
  SignalsHeld held;
  CleanupState& s = cleanup_state();
  s.modes_saved = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &s.modes) == 0;
}

bool restore_terminal_modes() {
  const CleanupState& s = cleanup_state();
  if (!s.modes_saved) return false;
  termios now{};
  const bool changed = tcgetattr(STDIN_FILENO, &now) != 0 || !same_modes(now, s.modes);
  if (!changed) return false;
  put_back_modes();
  if (isatty(STDOUT_FILENO)) {
    ssize_t ignored = write(STDOUT_FILENO, kLeaveFullScreen, sizeof kLeaveFullScreen - 1);
    (void)ignored;
  }
  return true;
}

pid_t fork_child() {
  SignalsHeld held;
  const pid_t child = fork();
  if (child == 0) {
    for (int sig : kEndingSignals) handle(sig, SIG_DFL);
  } else if (child > 0) {
    cleanup_state().child = child;
    handle(SIGINT, SIG_IGN);
    handle(SIGQUIT, SIG_IGN);
  }
  return child;
}

void end_child() {
  int pending = 0;
  {
    SignalsHeld held;
    CleanupState& s = cleanup_state();
    s.child = 0;
    pending = s.pending;
    s.pending = 0;
    void (*after)(int) = s.handlers_installed ? &on_ending_signal : SIG_DFL;
    handle(SIGINT, after);
    handle(SIGQUIT, after);
  }
  if (pending != 0) end_by(pending);
}

}  // namespace loader
