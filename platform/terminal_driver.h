// The terminal driver: the real keyboard of the module and the display of
// its screen memory.  It keeps the terminal in raw full-screen mode, decodes
// input into key codes, and on every wait for a key sends the changed cells.
// The terminal's cursor style is asked for at the first start and put back
// at every stop.
#pragma once
#include <termios.h>

#include <chrono>
#include <deque>
#include <string>

#include "platform/key_decoder.h"
#include "platform/keyboard_device.h"
#include "platform/terminal_renderer.h"

namespace platform {

class TerminalDriver : public KeyboardDevice {
 public:
  TerminalDriver(int in_fd, int out_fd);

  // Raw mode and the full-screen modes on, the whole screen drawn.  False if
  // the terminal settings cannot be read.
  bool start();
  // Terminal modes and settings back as they were.  Safe to call twice.
  void stop();
  bool active() const { return active_; }
  // Sends what changed in the screen memory (and a pending bell).
  void flush();

  bool key_waiting() override;
  bool wait_for_key(int timeout_ms) override;
  KeyCode read_key() override;

  // Restores the terminal from a signal handler (async-signal-safe).
  static void emergency_restore();

  // The cursor style the terminal reported at the first start, -1 while
  // none came.
  int saved_cursor_style() const { return saved_cursor_style_; }
  // What stop sends to put the terminal back.
  std::string leave_modes() const;

 private:
  enum class PumpResult { kKey, kPrintRequest, kTimeout };
  PumpResult pump(int timeout_ms);
  void decode_buffered(bool input_ended);
  bool read_input();
  void update_size();
  void write_out(const std::string& bytes);
  // The leave modes, for the signal handlers, brought up to date.
  void arm_restore();
  // Waits a moment for answers to the start's queries that have not come.
  void await_answers();
  // Takes the terminal again after the process was stopped and continued.
  void reenter();

  int in_fd_;
  int out_fd_;
  bool active_ = false;
  bool gone_ = false;  // the terminal went away while the program defers its ending
  termios saved_{};
  termios raw_{};
  bool queried_ = false;  // the start's queries went out (once per driver)
  int saved_cursor_style_ = -1;
  bool style_noted_ = false;  // the leave modes know that the screen set a style
  ScreenRenderer renderer_;
  int terminal_colours_ = -1;
  bool no_colour_ = false;
  int esc_delay_ms_ = 25;
  KeyDecoderOptions decoder_options_;
  KeyDecoderState decoder_state_;
  std::string input_;
  std::chrono::steady_clock::time_point last_input_;
  std::deque<KeyCode> keys_;
  bool new_print_request_ = false;
  std::string output_;
};

}  // namespace platform
