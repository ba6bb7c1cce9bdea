// The shadow-copy renderer of the screen memory.
#include "platform/terminal_renderer.h"

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"

namespace platform {
namespace {

void append_move(std::string& out, int row, int col) {
  out += "\x1b[";
  out += std::to_string(row + 1);
  out += ';';
  out += std::to_string(col + 1);
  out += 'H';
}

}  // namespace

std::string too_small_message(int cols, int rows) {
  return "Terminal too small: need 80 x 25, have " + std::to_string(cols) + "x" +
         std::to_string(rows);
}

void ScreenRenderer::set_terminal_size(int rows, int cols) {
  if (rows != rows_ || cols != cols_) {
    rows_ = rows;
    cols_ = cols;
    valid_ = false;
    too_small_shown_ = false;
  }
}

void ScreenRenderer::set_colour_depth(ColourDepth depth) {
  if (depth != depth_) {
    depth_ = depth;
    valid_ = false;
  }
}

void ScreenRenderer::render(const ScreenMemory& screen, std::string& out) {
  if (rows_ < kScreenRows || cols_ < kScreenCols) {
    render_too_small(out);
    return;
  }
  too_small_shown_ = false;
  render_cells(screen, out);
  render_cursor(screen, out);
}

void ScreenRenderer::render_too_small(std::string& out) {
  if (too_small_shown_) return;
  // The message is cut to the width so that it never wraps.
  std::string text = too_small_message(cols_, rows_);
  if (cols_ > 0 && static_cast<int>(text.size()) > cols_) text.resize(cols_);
  out += "\x1b[0m\x1b[?25l\x1b[2J\x1b[H";
  out += text;
  too_small_shown_ = true;
  valid_ = false;
  cursor_ = CursorState{};
  shape_known_ = false;
}

void ScreenRenderer::render_cells(const ScreenMemory& screen, std::string& out) {
  const bool full = !valid_;
  bool hid_cursor = false;
  if (full) {
    out += "\x1b[0m\x1b[2J";
    shape_known_ = false;
  }
  int pen_row = -1, pen_col = -1;  // where the terminal will write next; -1 unknown
  int pen_attr = -1;               // the attribute the terminal writes with; -1 unknown
  constexpr std::size_t kRowBytes = kScreenCols * 2;
  for (int row = 0; row < kScreenRows; ++row) {
    const std::size_t row_at = static_cast<std::size_t>(row) * kRowBytes;
    if (!full && std::memcmp(&shown_[row_at], &screen.cells[row_at], kRowBytes) == 0) continue;
    for (int col = 0; col < kScreenCols; ++col) {
      const std::size_t at = static_cast<std::size_t>(row * kScreenCols + col) * 2;
      const std::uint8_t ch = screen.cells[at];
      const std::uint8_t attr = screen.cells[at + 1];
      if (!full && shown_[at] == ch && shown_[at + 1] == attr) continue;
      if (!hid_cursor) {
        // The cursor would flicker along the changed cells.
        if (cursor_.visible || full) out += "\x1b[?25l";
        cursor_.visible = false;
        hid_cursor = true;
      }
      if (pen_row != row || pen_col < 0) {
        append_move(out, row, col);
      } else if (pen_col != col) {
        out += "\x1b[";
        out += std::to_string(col + 1);
        out += 'G';
      }
      if (attr != pen_attr) {
        out += sgr_for_style(style_for_attribute(attr, depth_), depth_);
        pen_attr = attr;
      }
      const CellStyle style = style_for_attribute(attr, depth_);
      out += style.invisible ? std::string_view(" ") : cp437_to_utf8(ch);
      shown_[at] = ch;
      shown_[at + 1] = attr;
      pen_row = row;
      // Auto-wrap is off, so after the last column the position is unknown.
      pen_col = col + 1 < kScreenCols ? col + 1 : -1;
    }
  }
  if (hid_cursor) {
    out += "\x1b[0m";
    cursor_.row = cursor_.col = -1;  // the terminal's cursor moved with the text
  }
  valid_ = true;
}

void ScreenRenderer::render_cursor(const ScreenMemory& screen, std::string& out) {
  CursorState want;
  want.visible = !screen.cursor_hidden();
  want.block = screen.cursor_start < 4;
  want.row = std::clamp(screen.cursor_row, 0, kScreenRows - 1);
  want.col = std::clamp(screen.cursor_col, 0, kScreenCols - 1);
  if (!want.visible) {
    if (cursor_.visible) out += "\x1b[?25l";
    cursor_.visible = false;
    return;
  }
  if (want == cursor_) return;
  if (want.row != cursor_.row || want.col != cursor_.col) append_move(out, want.row, want.col);
  if (want.block != shape_block_ || !shape_known_) out += want.block ? "\x1b[2 q" : "\x1b[4 q";
  shape_known_ = true;
  shape_block_ = want.block;
  if (!cursor_.visible) out += "\x1b[?25h";
  cursor_ = want;
}

}  // namespace platform
