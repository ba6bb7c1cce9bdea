// Cursor motions over the laid-out text: one position right or left, a row
// down or up, a word right or left.  They follow the same line ends as the
// renderer, so the cursor lands where the character was drawn.
#include <cstring>

#include "addendum/text_buffer.h"
#include "addendum/text_buffer_lines.h"
#include "addendum/work_buffers.h"
#include "console/screen.h"
#include "platform/screen_memory.h"

namespace addendum {

using namespace lines;

namespace {

// Hides the hardware cursor while a motion runs and shows it at the text
// cursor afterwards.
class HiddenCursor {
 public:
  HiddenCursor() {
    auto& screen = platform::screen_memory();
    start_ = screen.cursor_start;
    end_ = screen.cursor_end;
    // Bit 5 (0x20) of the start scan line switches the cursor off; the stored start and end values
    // stay unchanged for the destructor to restore.
    console::set_cursor_shape(start_ | 0x20, end_);
  }
  ~HiddenCursor() {
    console::set_cursor_shape(start_, end_);
    show_text_cursor();
  }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  std::uint8_t start_, end_;
};

int step_next() {
  TextBufferState& s = text_state();
  const char* buf = work_buffer();
  // An entry equal to end_entry marks a full field, so there is no further cell to step onto.
  if (buf == nullptr || s.cur.entry >= s.end_entry) return 0;
  if (s.cur.pos >= text_length()) return 0;
  const unsigned char ch = static_cast<unsigned char>(buf[s.cur.pos]);
  TextSegment& g = s.seg[s.cur.entry];
  const bool lower = s.cur.lower;
  ++s.cur.pos;
  ++s.cur.col;
  if (is_last_line(s, s.cur.entry, lower)) {
    const int end = lower ? shifted_end(g, true) : g.upper_col + g.upper_len;
    if (s.cur.col >= end) {
      // Row and column are left just past the last cell, which lets step_prev resume from them.
      // The step itself succeeded, so the result is still 1.
      s.cur.entry = s.end_entry;
      s.full_pos = s.cur.pos;
    }
    return 1;
  }
  const bool more = buf[s.cur.pos] != '\0';
  if (!lower) {
    const int nominal = g.upper_col + g.upper_len;
    // With upper_col 10, upper_len 20 and shift 3, the line is left at column 33, not at 30. When
    // no text follows, upper_breaks decides instead.
    if (s.cur.col >= nominal && s.cur.col >= layout_end(g, false) &&
        (more || upper_breaks(s, g, s.cur.col, ch))) {
      move_to_next_line(s);
    }
    return 1;
  }
  // Without following text, the cursor stays behind the last character unless that was a blank or
  // "-".
  if (s.cur.col >= layout_end(g, true) && (more || is_break_char(ch))) {
    move_to_next_line(s);
  }
  return 1;
}

int step_prev() {
  TextBufferState& s = text_state();
  if (s.cur.pos <= 0 || s.end_entry == 0) return 0;
  if (s.cur.entry >= s.end_entry) {
    // Back from the end of a full field onto its last line.
    s.cur.entry = s.end_entry - 1;
    s.cur.lower = s.seg[s.cur.entry].lower_len > 0;
  }
  const TextSegment& g = s.seg[s.cur.entry];
  const bool first_line = s.cur.entry == 0 && (!s.cur.lower || g.upper_len == 0);
  // This must come before the decrements, and it also guarantees that entry is at least 1 where it
  // is lowered below.
  if (first_line && s.cur.col <= line_start(g, s.cur.lower)) return 0;  // nothing before
  --s.cur.pos;
  --s.cur.col;
  if (s.cur.col >= line_start(g, s.cur.lower)) return 1;
  if (s.cur.lower && g.upper_len > 0) {
    s.cur.lower = false;
  } else {
    --s.cur.entry;
    s.cur.lower = s.seg[s.cur.entry].lower_len > 0;
  }
  const TextSegment& p = s.seg[s.cur.entry];
  s.cur.row = line_row(p, s.cur.lower);
  // This is the line's last character, the cell from which step_next crosses back to the line just
  // left.
  s.cur.col = layout_end(p, s.cur.lower) - 1;
  return 1;
}

}  // namespace

int cursor_next() {
  HiddenCursor hidden;
  return step_next();
}

int cursor_prev() {
  HiddenCursor hidden;
  return step_prev();
}

void cursor_down() {
  HiddenCursor hidden;
  TextBufferState& s = text_state();
  const int row = s.cur.row, col = s.cur.col;
  while (step_next()) {
    // The next row ended before reaching the wanted column, so one step back lands on its last
    // character.
    if (s.cur.row > row + 1) {
      step_prev();
      break;
    }
    if (s.cur.row > row && s.cur.col >= col) break;
    if (s.cur.entry >= s.end_entry) break;
  }
}

void cursor_up() {
  HiddenCursor hidden;
  TextBufferState& s = text_state();
  const int row = s.cur.row, col = s.cur.col;
  while (step_prev()) {
    // The row above starts to the right of the wanted column; stepping forward returns to its
    // first character.
    if (s.cur.row < row - 1) {
      step_next();
      break;
    }
    if (s.cur.row < row && s.cur.col <= col) break;
  }
}

// In "ab  cd", position 1 goes to 2 and then over the blanks to 4. A "-" does not end a word here.
void word_right() {
  HiddenCursor hidden;
  const char* buf = work_buffer();
  TextBufferState& s = text_state();
  if (buf == nullptr) return;
  while (buf[s.cur.pos] != '\0' && buf[s.cur.pos] != ' ' && step_next()) {
  }
  while (buf[s.cur.pos] == ' ' && step_next()) {
  }
}

void word_left() {
  HiddenCursor hidden;
  const char* buf = work_buffer();
  TextBufferState& s = text_state();
  if (buf == nullptr) return;
  // Blanks go first, so from position 4 of "ab  cd" the cursor reaches 2, then 0.
  while (s.cur.pos > 0 && buf[s.cur.pos - 1] == ' ' && step_prev()) {
  }
  while (s.cur.pos > 0 && buf[s.cur.pos - 1] != ' ' && step_prev()) {
  }
}

}  // namespace addendum
