// Signal handlers for the full-screen terminal.
#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kFatalCount = sizeof(kFatalSignals) / sizeof(kFatalSignals[0]);

// Handler state is reached from signal context, so it is plain static data.
struct SignalState {
  bool installed = false;
  EmergencyRestore restore = nullptr;
  struct sigaction previous[kFatalCount] = {};
  bool replaced[kFatalCount] = {};
  struct sigaction previous_int = {};
  struct sigaction previous_winch = {};
  struct sigaction previous_tstp = {};
  struct sigaction previous_cont = {};
  bool replaced_tstp = false;
  int wake_pipe[2] = {-1, -1};
};
SignalState state;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;
// The deferred ending: read and written in signal context.
volatile sig_atomic_t deferred = 0;
volatile sig_atomic_t requested = 0;
volatile sig_atomic_t child = 0;

void wake_up();

bool deferrable(int sig) { return sig == SIGTERM || sig == SIGHUP; }

void on_fatal(int sig, siginfo_t* info, void*) {
  if (deferred && deferrable(sig)) {
    const int saved_errno = errno;
    if (requested == 0) requested = sig;
    if (child > 0) kill(static_cast<pid_t>(child), sig);
    wake_up();
    errno = saved_errno;
    return;
  }
  if (state.restore != nullptr) state.restore();
  // Hand the signal to whoever had it before (the default action ends the
  // process; a sanitizer's handler reports first).  A real fault happens
  // again when the handler returns, under the old handler; a signal sent by
  // kill or raise is sent once more.
  for (int i = 0; i < kFatalCount; ++i) {
    if (kFatalSignals[i] == sig) sigaction(sig, &state.previous[i], nullptr);
  }
  const bool fault = (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL) &&
                     info != nullptr && info->si_code > 0;
  if (!fault) raise(sig);
}

void on_interrupt(int) {}  // Ctrl-C and Ctrl-Break do nothing, as under DOS

void wake_up() {
  if (state.wake_pipe[1] >= 0) {
    const int saved_errno = errno;
    [[maybe_unused]] ssize_t n = write(state.wake_pipe[1], "w", 1);
    errno = saved_errno;
  }
}

void on_resize(int) {
  resized = 1;
  wake_up();
}

void on_continue(int) {
  continued = 1;
  wake_up();
}

// The terminal goes back to the shell for the stop; on continuing (or when
// the stop is discarded), the handler returns and the driver takes the
// terminal again (take_continue_flag).
void on_stop(int) {
  const int saved_errno = errno;
  if (state.restore != nullptr) state.restore();
  struct sigaction dfl = {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, nullptr);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  // The terminal is taken again whether or not the process stopped: in a
  // process group that no shell controls (started by setsid, or its shell
  // has gone) the kernel discards the stop, and the program would go on
  // drawing on a terminal given back to the shell.
  continued = 1;
  wake_up();
  struct sigaction again = {};
  again.sa_handler = on_stop;
  sigemptyset(&again.sa_mask);
  again.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &again, nullptr);
  errno = saved_errno;
}

void set_handler(int sig, void (*handler)(int), struct sigaction* previous) {
  struct sigaction sa = {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, previous);
}

void set_fatal_handler(int sig, struct sigaction* previous) {
  struct sigaction sa = {};
  sa.sa_sigaction = on_fatal;
  sigemptyset(&sa.sa_mask);
  // A deferred signal returns: what it interrupted goes on.
  sa.sa_flags = SA_SIGINFO | SA_RESTART;
  sigaction(sig, &sa, previous);
}

// Whether the signal was ignored when the handlers were installed.
bool ignored_at_start(int sig) {
  if (!state.installed) return false;
  for (int i = 0; i < kFatalCount; ++i) {
    if (kFatalSignals[i] == sig) return !state.replaced[i];
  }
  return false;
}

}  // namespace

void install_terminal_signals(EmergencyRestore restore) {
  state.restore = restore;
  if (state.installed) return;
  state.installed = true;
  if (state.wake_pipe[0] < 0 && pipe2(state.wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    state.wake_pipe[0] = state.wake_pipe[1] = -1;
  }
  for (int i = 0; i < kFatalCount; ++i) {
    struct sigaction current = {};
    sigaction(kFatalSignals[i], nullptr, &current);
    state.replaced[i] = current.sa_handler != SIG_IGN;
    if (state.replaced[i]) set_fatal_handler(kFatalSignals[i], &state.previous[i]);
  }
  set_handler(SIGINT, on_interrupt, &state.previous_int);
  set_handler(SIGWINCH, on_resize, &state.previous_winch);
  set_handler(SIGCONT, on_continue, &state.previous_cont);
  struct sigaction current = {};
  sigaction(SIGTSTP, nullptr, &current);
  state.replaced_tstp = current.sa_handler != SIG_IGN;
  if (state.replaced_tstp) set_handler(SIGTSTP, on_stop, &state.previous_tstp);
}

void remove_terminal_signals() {
  if (!state.installed) return;
  for (int i = 0; i < kFatalCount; ++i) {
    if (state.replaced[i]) sigaction(kFatalSignals[i], &state.previous[i], nullptr);
  }
  sigaction(SIGINT, &state.previous_int, nullptr);
  sigaction(SIGWINCH, &state.previous_winch, nullptr);
  sigaction(SIGCONT, &state.previous_cont, nullptr);
  if (state.replaced_tstp) sigaction(SIGTSTP, &state.previous_tstp, nullptr);
  state.installed = false;
}

bool take_resize_flag() {
  if (state.wake_pipe[0] >= 0) {
    char drain[64];
    while (read(state.wake_pipe[0], drain, sizeof drain) > 0) {
    }
  }
  if (!resized) return false;
  resized = 0;
  return true;
}

bool take_continue_flag() {
  if (!continued) return false;
  continued = 0;
  return true;
}

int resize_wakeup_fd() { return state.wake_pipe[0]; }

void set_termination_deferred(bool on) { deferred = on ? 1 : 0; }
bool termination_deferred() { return deferred != 0; }
int termination_request() { return requested; }

void request_termination(int sig) {
  if (requested == 0) requested = sig;
  wake_up();
}

void set_signal_child(int pid) { child = pid; }

void end_by_signal(int sig) {
  if (ignored_at_start(sig)) std::exit(1);
  remove_terminal_signals();
  signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
  std::_Exit(128 + sig);
}

void reset_termination_state() {
  deferred = 0;
  requested = 0;
  child = 0;
}

}  // namespace platform
