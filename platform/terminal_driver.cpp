// The terminal driver: raw mode, input decoding with the Esc delay, resize
// handling and the flush of the screen memory.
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
constexpr char kLeaveModes[] = "\x1b[0m\x1b[?2004l\x1b[?1036r\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
// Input is read only when no decoded key waits, one chunk at a time, so a
// huge paste stays in the kernel's buffer until the module catches up.
constexpr std::size_t kReadChunk = 1024;

// What a signal handler needs to put the terminal back.
volatile sig_atomic_t restore_armed = 0;
int restore_in_fd = -1;
int restore_out_fd = -1;
termios restore_settings{};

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
  write_fd(restore_out_fd, kLeaveModes, sizeof kLeaveModes - 1);
  tcsetattr(restore_in_fd, TCSANOW, &restore_settings);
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
  restore_in_fd = in_fd_;
  restore_out_fd = out_fd_;
  restore_settings = saved_;
  if (tcsetattr(in_fd_, TCSANOW, &raw) != 0) return false;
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
  renderer_.invalidate();
  update_size();
  flush();
  return true;
}

void TerminalDriver::stop() {
  if (!active_) return;
  restore_armed = 0;
  write_fd(out_fd_, kLeaveModes, sizeof kLeaveModes - 1);
  tcsetattr(in_fd_, TCSANOW, &saved_);
  active_ = false;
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
    if (take_resize_flag()) {
      update_size();
      flush();
    }
    decode_buffered(false);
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
    if (!active_) return key::kEsc;  // no terminal: nothing will ever come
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
