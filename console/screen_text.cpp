// Text and character output into screen memory, the colour lookup, the
// hardware cursor and the remembered writing position.
#include <cstring>

#include "console/colours.h"
#include "console/screen.h"
#include "console/screen_state.h"
#include "platform/host_block.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"

namespace console {

ScreenState& screen_state() {
  static ScreenState state;
  return state;
}

void reset_screen_state() { screen_state() = ScreenState{}; }

// Before the host segment is attached there is no colour table; everything
// is then drawn in light grey on black.
std::uint8_t colour_attribute(int colour) {
  if (!platform::host().attached()) return 0x07;
  return platform::host().colour(colour);
}

namespace {

// Writes at most max characters of text from (row, col) onward.  Carriage
// return and line feed go to standard output and their cell is skipped; text
// past column 79 continues on the next row.  Writing stops at the end of
// screen memory, so a text that would run past row 24, column 79 is cut
// there.
void write_text(int row, int col, const char* text, int colour, std::size_t max) {
  if (text == nullptr || *text == '\0') return;
  const std::uint8_t attribute = colour_attribute(colour);
  std::size_t offset = cell_offset(row, col);
  for (std::size_t i = 0; i < max && text[i] != '\0'; ++i, offset += 2) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      platform::tty_write(&c, 1);
      continue;
    }
    if (offset >= platform::kScreenBytes) break;
    store_cell(offset, static_cast<std::uint8_t>(c), attribute);
  }
}

}  // namespace

void put_text(int row, int col, const char* text, int colour) {
  write_text(row, col, text, colour, static_cast<std::size_t>(-1));
}

void put_text_centred(int row, const char* text, int colour) {
  if (text == nullptr) return;
  const int length = static_cast<int>(std::strlen(text));
  put_text(row, (platform::kScreenCols - length) / 2, text, colour);
}

void put_char_at(int row, int col, char ch, int colour) {
  const char text[2] = {ch, '\0'};
  put_text(row, col, text, colour);
}

void put_text_max(int row, int col, const char* text, int colour, int n) {
  if (n <= 0) return;
  write_text(row, col, text, colour, static_cast<std::size_t>(n));
}

void set_cursor(int row, int col) {
  auto& screen = platform::screen_memory();
  screen.cursor_row = row & 0xFF;
  screen.cursor_col = col & 0xFF;
  set_position(row, col);
}

void set_position(int row, int col) {
  screen_state().row = row & 0xFF;
  screen_state().col = col & 0xFF;
}

void get_position(int* row, int* col) {
  if (row != nullptr) *row = screen_state().row;
  if (col != nullptr) *col = screen_state().col;
}

void read_cursor(int* row, int* col) {
  const auto& screen = platform::screen_memory();
  set_position(screen.cursor_row, screen.cursor_col);
  if (row != nullptr) *row = screen.cursor_row;
  if (col != nullptr) *col = screen.cursor_col;
}

void set_cursor_shape(int start_line, int end_line) {
  auto& screen = platform::screen_memory();
  screen.cursor_start = static_cast<std::uint8_t>(start_line);
  screen.cursor_end = static_cast<std::uint8_t>(end_line);
}

void fill_chars(int n, char ch, int colour) {
  const int count = n & 0xFF;
  if (count == 0) return;
  const std::uint8_t attribute = colour_attribute(colour);
  std::size_t offset = cell_offset(screen_state().row, screen_state().col);
  for (int i = 0; i < count && offset < platform::kScreenBytes; ++i, offset += 2) {
    store_cell(offset, static_cast<std::uint8_t>(ch), attribute);
  }
}

void put_char(char ch, int colour) {
  ScreenState& state = screen_state();
  store_cell(cell_offset(state.row, state.col), static_cast<std::uint8_t>(ch),
             colour_attribute(colour));
  state.col = (state.col + 1) & 0xFF;
}

void put_underline(int n) {
  if (n > 0) fill_chars(n, '_', colour::kEmpty);
}

void put_minus_marker() { put_char('-', colour::kEmpty); }
void put_plus_marker() { put_char('+', colour::kEmpty); }

}  // namespace console
