// Turns the screen memory into terminal output.  The renderer keeps a copy of
// what the terminal shows and of the terminal's own state (where its cursor
// stands, the colour it writes with, whether the cursor shows and in which
// shape) and, on each flush, appends to a string only what changed, so the
// output side can be a real terminal or a buffer in a test.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/screen_memory.h"
#include "platform/terminal_style.h"

namespace platform {

// The message shown instead of the screen on a terminal below 80 x 25.
std::string too_small_message(int cols, int rows);

// The cursor styles of the DECSCUSR sequence "ESC [ n SP q" that the screen uses.
constexpr int kCursorStyleSteadyBlock = 2;
constexpr int kCursorStyleSteadyUnderline = 4;

class ScreenRenderer {
 public:
  // The terminal's size in character cells.
  void set_terminal_size(int rows, int cols);
  void set_colour_depth(ColourDepth depth);
  // Forgets what the terminal shows and its state: the next render clears the
  // screen and sends every cell, the colours and the cursor again.  For
  // whenever something else may have used the terminal.
  void invalidate();
  // Appends the output that brings the terminal up to date with the screen.
  void render(const ScreenMemory& screen, std::string& out);
  // True while the terminal is too small for the screen (the message shows).
  bool too_small() const { return rows_ < kScreenRows || cols_ < kScreenCols; }
  // True once a cursor style has been sent since the renderer was made.
  bool cursor_style_sent() const { return style_sent_; }

 private:
  // What the terminal is known to be doing; -1 where it is not known.
  struct TerminalState {
    int row = -1, col = -1;  // where the next character lands
    int attr = -1;           // the attribute its colour state writes with
    int visible = -1;        // the cursor: 1 shown, 0 hidden
    int block = -1;          // the cursor shape: 1 block, 0 underline
  };

  void render_too_small(std::string& out);
  // The changed cells; true when writing them moved the terminal's cursor by
  // a control sequence rather than by writing characters from where it stood.
  bool render_cells(const ScreenMemory& screen, std::string& out);
  void render_cursor(const ScreenMemory& screen, std::string& out);
  // The shortest sequence that takes the terminal's cursor to (row, col).
  std::string move_sequence(int row, int col) const;
  void move_to(int row, int col, std::string& out);

  std::array<std::uint8_t, kScreenBytes> shown_{};
  bool valid_ = false;
  int rows_ = kScreenRows;
  int cols_ = kScreenCols;
  bool too_small_shown_ = false;
  ColourDepth depth_ = ColourDepth::kSixteen;
  TerminalState term_;
  bool style_sent_ = false;
};

}  // namespace platform
