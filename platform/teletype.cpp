// Teletype output into the screen memory (what DOS did with standard output)
// and the bell.
#include "platform/teletype.h"

#include <algorithm>
#include <cstring>

#include "platform/screen_memory.h"

namespace platform {
namespace {

struct BellState {
  unsigned long rung = 0;
  bool pending = false;
};
BellState bell;

constexpr std::uint8_t kScrollAttribute = 0x07;

// Moves every row up by one and blanks the bottom row.
void scroll_up(ScreenMemory& s) {
  constexpr std::size_t row_bytes = kScreenCols * 2;
  std::memmove(s.cells.data(), s.cells.data() + row_bytes, s.cells.size() - row_bytes);
  for (int col = 0; col < kScreenCols; ++col) {
    s.ch(kScreenRows - 1, col) = ' ';
    s.attr(kScreenRows - 1, col) = kScrollAttribute;
  }
}

void line_feed(ScreenMemory& s) {
  if (s.cursor_row >= kScreenRows - 1) {
    s.cursor_row = kScreenRows - 1;
    scroll_up(s);
  } else {
    ++s.cursor_row;
  }
}

}  // namespace

void tty_write(const char* data, std::size_t size) {
  ScreenMemory& s = screen_memory();
  s.cursor_row = std::clamp(s.cursor_row, 0, kScreenRows - 1);
  s.cursor_col = std::clamp(s.cursor_col, 0, kScreenCols - 1);
  for (std::size_t i = 0; i < size; ++i) {
    const auto c = static_cast<std::uint8_t>(data[i]);
    switch (c) {
      case '\r':
        s.cursor_col = 0;
        break;
      case '\n':
        line_feed(s);
        break;
      case '\b':
        if (s.cursor_col > 0) --s.cursor_col;
        break;
      case '\a':
        ring_bell();
        break;
      default:
        // The cell keeps its attribute; only the character changes.
        s.ch(s.cursor_row, s.cursor_col) = c;
        if (++s.cursor_col == kScreenCols) {
          s.cursor_col = 0;
          line_feed(s);
        }
        break;
    }
  }
}

void tty_puts(const char* text) {
  if (text != nullptr) tty_write(text, std::strlen(text));
}

void ring_bell() {
  ++bell.rung;
  bell.pending = true;
}

unsigned long bells_rung() { return bell.rung; }

bool take_pending_bell() {
  const bool was = bell.pending;
  bell.pending = false;
  return was;
}

void reset_bell_state() { bell = BellState{}; }

}  // namespace platform
