// The terminal driver: raw mode, input decoding with the Esc delay, resize
// and continue handling, the cursor style query and the flush of the screen
// memory.
#include "platform/terminal_driver.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/print_screen.h"
#include "platform/screen_memory.h"
#include "platform/signals.h"
#include "platform/teletype.h"
#include "platform/terminal_caps.h"

namespace platform {
namespace {

// Alternate screen, Alt sends ESC (the previous setting saved), bracketed
// paste, no auto-wrap (the last cell must not scroll), cursor hidden until
// the first flush places it.
constexpr char kEnterModes[] = "\x1b[?1049h\x1b[?1036s\x1b[?1036h\x1b[?2004h\x1b[?7l\x1b[?25l";
// The same after a stop that the program did not see coming (SIGSTOP): the
// saved Alt setting is still the user's.
constexpr char kReenterModes[] = "\x1b[?1049h\x1b[?1036h\x1b[?2004h\x1b[?7l\x1b[?25l";
// The cursor style goes between the colour reset and the rest.
constexpr char kLeaveColours[] = "\x1b[0m";
constexpr char kLeaveRest[] = "\x1b[?2004l\x1b[?1036r\x1b[?7h\x1b[?25h\x1b[?1049l";
// The cursor style (DECRQSS " q"), then the device attributes, which every
// terminal answers and answers last.
constexpr char kQueries[] = "\x1bP$q q\x1b\\\x1b[c";
// How long a stop waits for answers still on their way, which would
// otherwise be read by whatever uses the terminal next.
constexpr int kAnswerWaitMs = 100;
// Input is read only when no decoded key waits, one chunk at a time, so a
// huge paste stays in the kernel's buffer until the module catches up.
constexpr std::size_t kReadChunk = 1024;

// What a signal handler needs to put the terminal back.  The leave modes are
// kept twice: one is rewritten while a handler may read the other.
constexpr std::size_t kRestoreModesSize = 96;
volatile sig_atomic_t restore_armed = 0;
int restore_in_fd = -1;
int restore_out_fd = -1;
termios restore_settings{};
char restore_modes[2][kRestoreModesSize];
std::size_t restore_modes_size[2] = {0, 0};
volatile sig_atomic_t restore_modes_current = 0;

bool write_fd(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

TerminalDriver::TerminalDriver(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {}

void TerminalDriver::emergency_restore() {
  if (!restore_armed) return;
  restore_armed = 0;
  const int current = restore_modes_current;
  write_fd(restore_out_fd, restore_modes[current], restore_modes_size[current]);
  tcsetattr(restore_in_fd, TCSANOW, &restore_settings);
}

std::string TerminalDriver::leave_modes() const {
  std::string out = kLeaveColours;
  // The user's cursor style where the terminal told it; the terminal's
  // default where it did not and the screen changed it; else untouched.
  if (saved_cursor_style_ >= 0) {
    out += "\x1b[" + std::to_string(saved_cursor_style_) + " q";
  } else if (renderer_.cursor_style_sent()) {
    out += "\x1b[0 q";
  }
  return out + kLeaveRest;
}

void TerminalDriver::arm_restore() {
  const std::string modes = leave_modes();
  const int next = 1 - restore_modes_current;
  const std::size_t size = std::min(modes.size(), kRestoreModesSize);
  std::memcpy(restore_modes[next], modes.data(), size);
  restore_modes_size[next] = size;
  restore_modes_current = next;
  style_noted_ = renderer_.cursor_style_sent();
}

bool TerminalDriver::start() {
  if (active_) return true;
  if (tcgetattr(in_fd_, &saved_) != 0) return false;
  termios raw = saved_;
  // No signals from Ctrl-C, Ctrl-Z or Ctrl-\ (they are keys), no flow
  // control (Ctrl-S and Ctrl-Q are keys), no CR translation, 8-bit input.
  raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON | IXOFF);
  raw.c_oflag &= ~OPOST;
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  raw_ = raw;
  gone_ = false;
  restore_in_fd = in_fd_;
  restore_out_fd = out_fd_;
  restore_settings = saved_;
  if (tcsetattr(in_fd_, TCSANOW, &raw) != 0) return false;
  arm_restore();
  restore_armed = 1;
  active_ = true;

  if (terminal_colours_ == -1) terminal_colours_ = terminal_colour_count(out_fd_);
  const char* no_colour = std::getenv("NO_COLOR");
  no_colour_ = no_colour != nullptr && no_colour[0] != '\0';
  esc_delay_ms_ = esc_delay_ms(std::getenv("ESCDELAY"));
  const char* term = std::getenv("TERM");
  decoder_options_.rxvt_keys = term != nullptr && std::strncmp(term, "rxvt", 4) == 0;
  decoder_state_ = KeyDecoderState{};
  input_.clear();

  write_fd(out_fd_, kEnterModes, sizeof kEnterModes - 1);
  // Asked once, so that a child program's style is never taken for the
  // user's.  The Linux console would show the first query as text.
  if (!queried_ && (term == nullptr || std::strncmp(term, "linux", 5) != 0)) {
    write_fd(out_fd_, kQueries, sizeof kQueries - 1);
    decoder_state_.answers_expected = true;
  }
  queried_ = true;
  renderer_.invalidate();
  update_size();
  flush();
  return true;
}

void TerminalDriver::await_answers() {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
  while (decoder_state_.answers_expected) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd fd{in_fd_, POLLIN, 0};
    if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0) break;
    char chunk[kReadChunk];
    const ssize_t n = read(in_fd_, chunk, sizeof chunk);
    if (n <= 0) break;
    input_.append(chunk, static_cast<std::size_t>(n));
    decode_buffered(false);
  }
  // Keys typed meanwhile were meant for the screen that is going away.
  keys_.clear();
  input_.clear();
}

void TerminalDriver::stop() {
  if (!active_) return;
  if (decoder_state_.answers_expected) await_answers();
  restore_armed = 0;
  write_out(leave_modes());
  tcsetattr(in_fd_, TCSANOW, &saved_);
  active_ = false;
}

void TerminalDriver::reenter() {
  // A stop through SIGTSTP put the terminal back first (and disarmed the
  // restore); SIGSTOP left it as it was, but the shell may have used it.
  const bool put_back = !restore_armed;
  tcsetattr(in_fd_, TCSANOW, &raw_);
  if (put_back) {
    write_fd(out_fd_, kEnterModes, sizeof kEnterModes - 1);
  } else {
    write_fd(out_fd_, kReenterModes, sizeof kReenterModes - 1);
  }
  restore_armed = 1;
  renderer_.invalidate();
  update_size();
  flush();
}

void TerminalDriver::update_size() {
  winsize ws{};
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    renderer_.set_terminal_size(ws.ws_row, ws.ws_col);
  }
}

void TerminalDriver::write_out(const std::string& bytes) {
  if (!bytes.empty()) write_fd(out_fd_, bytes.data(), bytes.size());
}

void TerminalDriver::flush() {
  if (!active_) return;
  const ScreenMemory& screen = screen_memory();
  renderer_.set_colour_depth(
      choose_colour_depth(screen.video_mode, no_colour_ ? "1" : nullptr, terminal_colours_));
  output_.clear();
  renderer_.render(screen, output_);
  if (take_pending_bell()) output_ += '\a';
  write_out(output_);
  if (renderer_.cursor_style_sent() != style_noted_) arm_restore();
}

void TerminalDriver::decode_buffered(bool input_ended) {
  std::size_t used = 0;
  while (used < input_.size()) {
    const DecodedKey d = decode_key(std::string_view(input_).substr(used), input_ended,
                                    decoder_state_, decoder_options_);
    if (d.kind == KeyEventKind::kIncomplete) break;
    if (d.kind == KeyEventKind::kKey) keys_.push_back(d.key);
    if (d.kind == KeyEventKind::kPrintScreen) {
      set_print_screen_request();
      new_print_request_ = true;
    }
    if (d.kind == KeyEventKind::kCursorStyle && saved_cursor_style_ < 0) {
      saved_cursor_style_ = d.key;
      arm_restore();
    }
    used += d.consumed;
  }
  input_.erase(0, used);
}

bool TerminalDriver::read_input() {
  char chunk[kReadChunk];
  const ssize_t n = read(in_fd_, chunk, sizeof chunk);
  if (n > 0) {
    input_.append(chunk, static_cast<std::size_t>(n));
    last_input_ = std::chrono::steady_clock::now();
    return true;
  }
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone: end the way a hang-up does (and end anyway when
    // hang-ups are ignored, rather than wait on a dead terminal for ever).
    // A program that defers its ending saves first: no key will come, so the
    // wait for one ends at once.
    if (termination_deferred()) {
      gone_ = true;
      request_termination(SIGHUP);
      return false;
    }
    raise(SIGHUP);
    std::exit(1);
  }
  return false;
}

TerminalDriver::PumpResult TerminalDriver::pump(int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  const auto deadline = Clock::now() + milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
  bool polled = false;
  for (;;) {
    // An ending is due (or no key can come): the wait is over.
    if (gone_ || termination_request() != 0) {
      return keys_.empty() ? PumpResult::kTimeout : PumpResult::kKey;
    }
    if (take_continue_flag()) reenter();
    if (take_resize_flag()) {
      // The terminal may have rearranged what it showed, whatever the size.
      update_size();
      renderer_.invalidate();
      flush();
    }
    decode_buffered(false);
    if (!keys_.empty() && renderer_.too_small()) {
      // Keys typed at the "Terminal too small" message would act on a form
      // nobody sees: dropped, with a beep.
      keys_.clear();
      write_out("\a");
    }
    if (!keys_.empty()) return PumpResult::kKey;
    if (new_print_request_) {
      new_print_request_ = false;
      return PumpResult::kPrintRequest;
    }
    const auto now = Clock::now();
    // The start of a sequence: the rest comes at once or not at all.
    const int esc_left =
        input_.empty()
            ? -1
            : esc_delay_ms_ -
                  static_cast<int>(duration_cast<milliseconds>(now - last_input_).count());
    if (!input_.empty() && esc_left <= 0) {
      decode_buffered(true);
      continue;
    }
    if (timeout_ms >= 0 && polled && now >= deadline) return PumpResult::kTimeout;
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      wait_ms = std::max(0, static_cast<int>(duration_cast<milliseconds>(deadline - now).count()));
    }
    if (esc_left > 0 && (wait_ms < 0 || esc_left < wait_ms)) wait_ms = esc_left;
    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {resize_wakeup_fd(), POLLIN, 0}};
    const int ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, wait_ms);
    polled = true;
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) read_input();
  }
}

bool TerminalDriver::key_waiting() {
  if (!keys_.empty()) return true;
  if (!active_) return false;
  return pump(0) == PumpResult::kKey;
}

bool TerminalDriver::wait_for_key(int timeout_ms) {
  if (!keys_.empty()) return true;
  if (!active_) return false;
  flush();
  return pump(timeout_ms) == PumpResult::kKey;
}

KeyCode TerminalDriver::read_key() {
  while (keys_.empty()) {
    // No terminal, or the program is to end: nothing will come.
    if (!active_ || gone_ || termination_request() != 0) return key::kEsc;
    flush();
    if (pump(-1) == PumpResult::kPrintRequest && print_screen_pending()) {
      // Waiting for a key is the idle moment the print-screen key waits for.
      print_screen_text();
      clear_print_screen_request();
    }
  }
  const KeyCode k = keys_.front();
  keys_.pop_front();
  return k;
}

}  // namespace platform
