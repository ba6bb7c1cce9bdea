// The shadow-copy renderer of the screen memory: only changed cells are sent,
// and the colour, cursor position, visibility and shape only when they differ
// from what the terminal already has.
#include "platform/terminal_renderer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kClearScreen = "\x1b[0m\x1b[2J";
// A run of unchanged cells up to this long may be written again instead of
// stepping over it, when that is shorter.
constexpr int kMaxRewrite = 8;

std::string number(int n) { return std::to_string(n); }

// The glyph of a cell: a blank where the style hides the text.
std::string_view glyph(std::uint8_t ch, std::uint8_t attr, ColourDepth depth) {
  return style_for_attribute(attr, depth).invisible ? std::string_view(" ") : cp437_to_utf8(ch);
}

}  // namespace

std::string too_small_message(int cols, int rows) {
  return "Terminal too small: need 80 x 25, have " + number(cols) + "x" + number(rows);
}

void ScreenRenderer::set_terminal_size(int rows, int cols) {
  if (rows != rows_ || cols != cols_) {
    rows_ = rows;
    cols_ = cols;
    invalidate();
  }
}

void ScreenRenderer::set_colour_depth(ColourDepth depth) {
  if (depth != depth_) {
    depth_ = depth;
    invalidate();
  }
}

void ScreenRenderer::invalidate() {
  valid_ = false;
  too_small_shown_ = false;
  term_ = TerminalState{};
}

void ScreenRenderer::render(const ScreenMemory& screen, std::string& out) {
  if (too_small()) {
    render_too_small(out);
    return;
  }
  too_small_shown_ = false;
  if (!valid_) {
    if (term_.visible != 0) out += kHideCursor;
    out += kClearScreen;
    term_.visible = 0;
    term_.attr = -1;
  }
  std::string cells;
  const bool moved = render_cells(screen, cells);
  valid_ = true;
  if (!cells.empty() && term_.visible != 0) {
    // The cursor would be seen jumping about, unless the text was written
    // from where it stood and it ends where it is wanted (typing).
    const bool typed = !moved && !screen.cursor_hidden() &&
                       term_.row == std::clamp(screen.cursor_row, 0, kScreenRows - 1) &&
                       term_.col == std::clamp(screen.cursor_col, 0, kScreenCols - 1);
    if (!typed) {
      out += kHideCursor;
      term_.visible = 0;
    }
  }
  out += cells;
  render_cursor(screen, out);
}

void ScreenRenderer::render_too_small(std::string& out) {
  if (too_small_shown_) return;
  // The message is cut to the width so that it never wraps.
  std::string text = too_small_message(cols_, rows_);
  if (cols_ > 0 && static_cast<int>(text.size()) > cols_) text.resize(cols_);
  out += "\x1b[0m";
  out += kHideCursor;
  out += "\x1b[2J\x1b[H";
  out += text;
  too_small_shown_ = true;
  valid_ = false;
  term_ = TerminalState{};
  term_.visible = 0;
}

std::string ScreenRenderer::move_sequence(int row, int col) const {
  if (term_.row == row && term_.col >= 0) {
    if (col == term_.col) return "";
    if (col == 0) return "\r";
    const std::string absolute = "\x1b[" + number(col + 1) + "G";
    const int ahead = col - term_.col;
    if (ahead <= 0) return absolute;
    const std::string forward = ahead == 1 ? "\x1b[C" : "\x1b[" + number(ahead) + "C";
    return forward.size() < absolute.size() ? forward : absolute;
  }
  if (row == 0 && col == 0) return "\x1b[H";
  return "\x1b[" + number(row + 1) + ";" + number(col + 1) + "H";
}

void ScreenRenderer::move_to(int row, int col, std::string& out) {
  out += move_sequence(row, col);
  term_.row = row;
  term_.col = col;
}

bool ScreenRenderer::render_cells(const ScreenMemory& screen, std::string& out) {
  bool moved = false;
  constexpr std::size_t kRowBytes = kScreenCols * 2;
  const auto cell_at = [](int row, int col) {
    return static_cast<std::size_t>(row * kScreenCols + col) * 2;
  };
  for (int row = 0; row < kScreenRows; ++row) {
    const std::size_t row_at = static_cast<std::size_t>(row) * kRowBytes;
    if (valid_ && std::memcmp(&shown_[row_at], &screen.cells[row_at], kRowBytes) == 0) continue;
    for (int col = 0; col < kScreenCols; ++col) {
      const std::size_t at = cell_at(row, col);
      const std::uint8_t ch = screen.cells[at];
      const std::uint8_t attr = screen.cells[at + 1];
      if (valid_ && shown_[at] == ch && shown_[at + 1] == attr) continue;
      if (term_.row != row || term_.col != col) {
        // Cells skipped on this row are unchanged; writing them again in the
        // colour already set can be shorter than a move.
        std::string again;
        const int from = term_.row == row ? term_.col : -1;
        bool rewrite = from >= 0 && from < col && col - from <= kMaxRewrite;
        for (int c = from; rewrite && c < col; ++c) {
          const std::size_t skipped = cell_at(row, c);
          rewrite = shown_[skipped + 1] == term_.attr;
          again += glyph(shown_[skipped], shown_[skipped + 1], depth_);
        }
        if (rewrite && again.size() <= move_sequence(row, col).size()) {
          out += again;
          term_.col = col;
        } else {
          move_to(row, col, out);
          moved = true;
        }
      }
      if (attr != term_.attr) {
        out += sgr_for_style(style_for_attribute(attr, depth_), depth_);
        term_.attr = attr;
      }
      out += glyph(ch, attr, depth_);
      shown_[at] = ch;
      shown_[at + 1] = attr;
      // Auto-wrap is off, so after the last column the position is unknown.
      if (col + 1 < kScreenCols) {
        term_.col = col + 1;
      } else {
        term_.row = term_.col = -1;
      }
    }
  }
  return moved;
}

void ScreenRenderer::render_cursor(const ScreenMemory& screen, std::string& out) {
  if (screen.cursor_hidden()) {
    if (term_.visible != 0) out += kHideCursor;
    term_.visible = 0;
    return;
  }
  const int row = std::clamp(screen.cursor_row, 0, kScreenRows - 1);
  const int col = std::clamp(screen.cursor_col, 0, kScreenCols - 1);
  const int block = screen.cursor_start < 4 ? 1 : 0;
  move_to(row, col, out);
  if (term_.block != block) {
    out += "\x1b[" + number(block ? kCursorStyleSteadyBlock : kCursorStyleSteadyUnderline) + " q";
    term_.block = block;
    style_sent_ = true;
  }
  if (term_.visible != 1) out += kShowCursor;
  term_.visible = 1;
}

}  // namespace platform
