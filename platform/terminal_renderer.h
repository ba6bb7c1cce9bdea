// Turns the screen memory into terminal output.  The renderer keeps a copy of
// what the terminal shows and, on each flush, appends to a string only the
// cells that changed (and the cursor changes), so the output side can be a
// real terminal or a buffer in a test.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/screen_memory.h"
#include "platform/terminal_style.h"

namespace platform {

// The message shown instead of the screen on a terminal below 80 x 25.
std::string too_small_message(int cols, int rows);

class ScreenRenderer {
 public:
  // The terminal's size in character cells.
  void set_terminal_size(int rows, int cols);
  void set_colour_depth(ColourDepth depth);
  // Forgets what the terminal shows: the next render draws everything.
  void invalidate() { valid_ = false; }
  // Appends the output that brings the terminal up to date with the screen.
  void render(const ScreenMemory& screen, std::string& out);

 private:
  struct CursorState {
    bool visible = false;
    bool block = false;
    int row = -1;
    int col = -1;
    bool operator==(const CursorState&) const = default;
  };

  void render_too_small(std::string& out);
  void render_cells(const ScreenMemory& screen, std::string& out);
  void render_cursor(const ScreenMemory& screen, std::string& out);

  std::array<std::uint8_t, kScreenBytes> shown_{};
  bool valid_ = false;
  int rows_ = kScreenRows;
  int cols_ = kScreenCols;
  bool too_small_shown_ = false;
  ColourDepth depth_ = ColourDepth::kSixteen;
  CursorState cursor_;
  bool shape_known_ = false;  // the cursor shape last sent
  bool shape_block_ = false;
};

}  // namespace platform
