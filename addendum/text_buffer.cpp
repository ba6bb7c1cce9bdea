// The text buffer's state, the segment table built from a field's geometry,
// loading a string, the empty look of a field and the cursor stack.
#include "addendum/text_buffer.h"

#include <algorithm>
#include <cstring>

#include "addendum/documents.h"
#include "addendum/text_buffer_lines.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/exit.h"
#include "console/screen.h"
#include "platform/screen_memory.h"

namespace addendum {

TextBufferState& text_state() {
  static TextBufferState state;
  return state;
}

void reset_text_buffer() { text_state().reset(); }

namespace lines {

// An upper line with a lower one beneath it is not the last. Otherwise the line is last when the
// next entry ends the table.
bool is_last_line(const TextBufferState& s, int entry, bool lower) {
  const TextSegment& g = s.seg[entry];
  if (!lower && g.lower_len > 0) return false;
  return entry + 1 >= s.end_entry;
}

void enter_entry(TextBufferState& s, int entry) {
  s.cur.entry = entry;
  // Entering the table end marks the field as full. Row and column stay where they were.
  if (entry >= s.end_entry) return;
  TextSegment& g = s.seg[entry];
  s.cur.lower = first_is_lower(g);
  s.cur.row = line_row(g, s.cur.lower);
  s.cur.col = line_start(g, s.cur.lower);
  if (s.cur.lower) {
    g.overrun = 0;
  } else {
    g.shift = 0;  // the upper line is laid out afresh from its start
  }
}

// Steps to the next line without touching the layout, whereas enter_next_line also clears the old
// layout values of the line it enters. Both set the entry to the table end and return false when
// no line is left.
bool move_to_next_line(TextBufferState& s) {
  const TextSegment& g = s.seg[s.cur.entry];
  if (!s.cur.lower && g.lower_len > 0) {
    s.cur.lower = true;
    s.cur.row = g.lower_row;
    s.cur.col = g.lower_col;
    return true;
  }
  if (s.cur.entry + 1 >= s.end_entry) {
    s.cur.entry = s.end_entry;
    return false;
  }
  const TextSegment& n = s.seg[s.cur.entry + 1];
  s.cur.entry += 1;
  s.cur.lower = first_is_lower(n);
  s.cur.row = line_row(n, s.cur.lower);
  s.cur.col = line_start(n, s.cur.lower);
  return true;
}

bool enter_next_line(TextBufferState& s) {
  TextSegment& g = s.seg[s.cur.entry];
  if (!s.cur.lower && g.lower_len > 0) {
    s.cur.lower = true;
    s.cur.row = g.lower_row;
    s.cur.col = g.lower_col;
    // Only the overrun is cleared here. The shift stays, because it comes from where the upper
    // line ended and fixes how much room this lower line has.
    g.overrun = 0;
    return true;
  }
  if (s.cur.entry + 1 >= s.end_entry) {
    s.cur.entry = s.end_entry;
    return false;
  }
  enter_entry(s, s.cur.entry + 1);
  return true;
}

int effective_margin(const TextBufferState& s) {
  const int margin = s.right_margin == 0 ? kDefaultMargin : s.right_margin;
  return std::min(margin, platform::kScreenCols - 1);
}

// Decides whether an upper line may end at this column. A break character always ends it, and the
// right margin counts only in fields of more than one entry. If the upper line normally ends at
// column 60 and the lower one has 20 columns, the break is forced at column 79, since 79 - 60
// reaches 19 and one lower column is left.
bool upper_breaks(const TextBufferState& s, const TextSegment& g, int col, unsigned char drawn) {
  if (is_break_char(drawn)) return true;
  if (s.end_entry > 1 && col >= effective_margin(s)) return true;
  // The lower line keeps at least one of its columns (the field never shows
  // more than its capacity), and nothing is drawn past the screen's last column.
  if (col - (g.upper_col + g.upper_len) >= g.lower_len - 1) return true;
  return col >= platform::kScreenCols;
}

void put_cell(int row, int col, unsigned char ch, int colour) {
  // Positions off the screen are dropped, so callers need not clip before they write to screen
  // memory.
  if (row < 0 || row >= platform::kScreenRows || col < 0 || col >= platform::kScreenCols) return;
  auto& screen = platform::screen_memory();
  screen.ch(row, col) = ch;
  screen.attr(row, col) = console::colour_attribute(colour);
}

void note_far(TextBufferState& s, int row, int col) {
  // Points compare in reading order: a lower row wins whatever its column. The far point never
  // moves back here.
  if (row > s.far_row || (row == s.far_row && col > s.far_col)) {
    s.far_row = row;
    s.far_col = col;
  }
}

void erase_line(TextSegment& g, bool lower, int from) {
  if (line_len(g, lower) == 0) return;
  const int row = line_row(g, lower);
  const int start = line_start(g, lower);
  const int end = shifted_end(g, lower);
  // This is a reference, so the last statement of the function stores the new reach in the
  // segment.
  std::int16_t& r = reach(g, lower);
  // A line that shows its fill is erased to its end; one that shows blanks past its text only
  // as far as text was drawn.
  const int to = g.blank_past_text ? r : std::max<int>(end, r);
  const int stop = std::min<int>(to, platform::kScreenCols);
  // For a line with fill that starts at column 5, ends at 20 and has a reach of 26, erasing from
  // its start puts the fill in 5 to 19 and blanks in 20 to 25.
  for (int c = std::max(from, start); c < stop; ++c) {
    if (c < end) {
      put_cell(row, c, '_', colour::kEmpty);
    } else {
      put_cell(row, c, ' ', colour::kBackground);
    }
  }
  // Fill differs from the plain background, so a filled line keeps a reach of at least its end; in
  // the example above it drops from 26 to 20. A line without fill falls back to where erasing
  // began.
  r = static_cast<std::int16_t>(std::max(std::max(from, start), g.blank_past_text ? 0 : end));
}

}  // namespace lines

namespace {

TextSegment make_line_pair(int upper_row, int upper_col, int upper_len, int lower_row,
                           int lower_col, int lower_len) {
  TextSegment g;
  g.upper_row = static_cast<std::uint8_t>(upper_row);
  g.upper_col = static_cast<std::uint8_t>(upper_col);
  g.upper_len = static_cast<std::int16_t>(upper_len);
  g.lower_row = static_cast<std::uint8_t>(lower_row);
  g.lower_col = static_cast<std::uint8_t>(lower_col);
  g.lower_len = static_cast<std::int16_t>(lower_len);
  // A new pair counts as filled over its whole length, so the first erase covers all of it.
  // show_without_fill pulls these values back to the line starts.
  g.upper_reach = static_cast<std::int16_t>(upper_col + upper_len);
  g.lower_reach = static_cast<std::int16_t>(lower_col + lower_len);
  return g;
}

// The point just before the start of the field.
void far_to_field_start(TextBufferState& s) {
  // One column before the start, because note_far accepts only points beyond the stored one and
  // the very first cell must count.
  s.far_row = s.cur.row;
  s.far_col = s.cur.col - 1;
}

}  // namespace

void screen_convert(const console::TextGeometry& geo) {
  TextBufferState& s = text_state();
  s.reset();
  int remaining = geo.capacity;
  int next_row = 0;
  const int first_width = std::max<int>(geo.first_width, 0);
  // A split below the first width spreads that width over two rows: a split of 20 with a width of
  // 50 gives 20 columns on the first row and 30 on the next.
  if (geo.split < geo.first_width) {
    const int split = std::max<int>(geo.split, 0);
    s.seg[0] = make_line_pair(geo.row, geo.column, split, geo.row + 1, geo.continuation_column,
                              first_width - split);
    next_row = geo.row + 2;
  } else {
    // A first line without a split is stored as the lower half with an empty upper half, so it
    // uses one row and the next entry starts directly below.
    s.seg[0] = make_line_pair(geo.row, geo.column, 0, geo.row, geo.column, first_width);
    next_row = geo.row + 1;
  }
  s.right_margin = geo.continuation_column + geo.continuation_width + kMarginBeyondLine;
  s.capacity = geo.capacity;
  remaining -= s.seg[0].upper_len + s.seg[0].lower_len;
  const int width = std::max<int>(geo.continuation_width, 0);
  int entry = 1;
  // Each entry takes up to two full lines from what is left. With a capacity of 200, a first width
  // of 50 and a continuation width of 60, entry 1 gets 60 and 60, entry 2 gets 30 and 0, and the
  // table ends at entry 3.
  for (; entry < kSegmentEntries && remaining > 0 && width > 0; ++entry) {
    if (entry == kSegmentEntries - 1) {
      app::exit_with_message(app::kExitTextLayout, "SCREEN_CONVERT: Text field too large");
    }
    const int upper = std::min(width, remaining);
    remaining -= upper;
    const int lower = std::min(width, remaining);
    remaining -= lower;
    s.seg[entry] = make_line_pair(next_row, geo.continuation_column, upper, next_row + 1,
                                  geo.continuation_column, lower);
    next_row += 2;
  }
  // A first entry without any columns means a field without lines. The table then ends at entry 0,
  // which the cursor functions test for.
  if (s.seg[0].ends_table()) entry = 0;
  s.end_entry = entry;
  s.seg[entry] = TextSegment{};
  cursor_to_field_start();
  far_to_field_start(s);
}

void cursor_to_field_start() {
  TextBufferState& s = text_state();
  s.cur.pos = 0;
  s.cur.lower = false;
  s.cur.entry = 0;
  if (s.end_entry == 0) return;
  const TextSegment& g = s.seg[0];
  s.cur.lower = lines::first_is_lower(g);
  s.cur.row = lines::line_row(g, s.cur.lower);
  s.cur.col = lines::line_start(g, s.cur.lower);
}

// screen_convert rebuilds the segments with this flag off, which is why the call has to come after
// it.
void show_without_fill() {
  TextBufferState& s = text_state();
  for (int e = 0; e < s.end_entry; ++e) {
    TextSegment& g = s.seg[e];
    g.blank_past_text = true;
    g.upper_reach = g.upper_col;
    g.lower_reach = g.lower_col;
  }
}

void init_text(const char* text) {
  TextBufferState& s = text_state();
  char* buf = work_buffer();
  if (buf == nullptr) return;
  const std::size_t length = text == nullptr ? 0 : std::strlen(text);
  // The extra one is for the terminator, which must fit in the buffer too.
  if (length + 1 > kWorkBufferSize) {
    app::exit_with_message(app::kExitTextLayout, "INIT_TEXT: String too long");
  }
  // The text may lie inside the work buffer itself, so the copy must allow overlap.
  if (text != buf) std::memmove(buf, text == nullptr ? "" : text, length + 1);
  // Read before cursor_to_field_start sets the position to 0. While a document command continues,
  // the cursor is moved back to this place after drawing.
  const int keep = library::doc_command_continuing() ? s.cur.pos : 0;
  s.saved_depth = 0;
  cursor_to_field_start();
  far_to_field_start(s);
  // Whatever an earlier text left in this field is erased as well.
  if (s.end_entry > 0) {
    const TextSegment& last = s.seg[s.end_entry - 1];
    s.far_row = last.lower_len > 0 ? last.lower_row : last.upper_row;
    s.far_col = platform::kScreenCols - 1;
  }
  render_text(false);
  // The walk also ends when cursor_next cannot advance, so a text shorter than the old position
  // does not loop forever.
  while (s.cur.pos < keep && cursor_next()) {
  }
  show_text_cursor();
}

// Clears the field's look, its layout values and the cursor stack. The string in the work buffer
// is left as it is.
void reset_text_field() {
  TextBufferState& s = text_state();
  for (int e = 0; e < s.end_entry; ++e) {
    TextSegment& g = s.seg[e];
    // The shifts must be cleared before erasing, because erase_line works out the line's end from
    // the segment.
    g.shift = g.prev_shift = g.overrun = 0;
    g.hyphen = 0;  // a drawn hyphen lies inside the line's reach and is erased with it
    lines::erase_line(g, false, g.upper_col);
    lines::erase_line(g, true, g.lower_col);
  }
  s.overrun_line_pos = -1;
  s.saved_depth = 0;
  s.layout_clean = true;
  cursor_to_field_start();
  far_to_field_start(s);
  show_text_cursor();
}

int push_cursor() {
  TextBufferState& s = text_state();
  if (s.saved_depth >= kCursorSlots) return 0;
  // The whole cursor is saved, including its entry and screen position, so it fits only the layout
  // it was taken from. init_text and reset_text_field empty the stack.
  s.saved[s.saved_depth++] = s.cur;
  return 1;
}

int pop_cursor() {
  TextBufferState& s = text_state();
  if (s.saved_depth <= 0) return 0;
  s.cur = s.saved[--s.saved_depth];
  return 1;
}

void show_text_cursor() {
  const TextBufferState& s = text_state();
  console::set_cursor(s.cur.row, s.cur.col);
}

int text_length() {
  const char* buf = work_buffer();
  return buf == nullptr ? 0 : static_cast<int>(std::strlen(buf));
}

bool at_text_end() {
  const TextBufferState& s = text_state();
  const char* buf = work_buffer();
  // A full field counts as the end even if characters remain in the buffer. The position is
  // checked before the buffer is read with it.
  if (s.cur.entry >= s.end_entry || buf == nullptr) return true;
  if (s.cur.pos < 0 || s.cur.pos >= static_cast<int>(kWorkBufferSize)) return true;
  return buf[s.cur.pos] == '\0';
}

int line_start_col() {
  const TextBufferState& s = text_state();
  // At the table end there is no line to measure, so this and line_end_col both return the
  // cursor's own column.
  if (s.cur.entry >= s.end_entry) return s.cur.col;
  return lines::line_start(s.seg[s.cur.entry], s.cur.lower);
}

int line_end_col() {
  const TextBufferState& s = text_state();
  if (s.cur.entry >= s.end_entry) return s.cur.col;
  return lines::layout_end(s.seg[s.cur.entry], s.cur.lower);
}

}  // namespace addendum
