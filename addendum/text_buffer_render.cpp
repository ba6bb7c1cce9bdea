// Drawing the text into its segments: one character at a time with the wrap
// rules, the whole rest of the text, and erasing what an earlier, longer
// layout left behind.
#include <algorithm>

#include "addendum/text_buffer.h"
#include "addendum/text_buffer_lines.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/screen.h"
#include "platform/keyboard_device.h"
#include "platform/screen_memory.h"

namespace addendum {

using namespace lines;

namespace {

// Ends the upper line after the character just drawn and moves to the lower
// line.  A break inside a word (forced at the right margin) gets a hyphen.
void break_upper(TextBufferState& s, TextSegment& g, unsigned char drawn, const char* buf) {
  const int nominal = g.upper_col + g.upper_len;
  g.shift = static_cast<std::int16_t>(s.cur.col - nominal);
  int col = s.cur.col;
  const unsigned char next = static_cast<unsigned char>(buf[s.cur.pos]);
  g.hyphen = 0;
  std::int16_t& r = reach(g, false);
  if (!is_break_char(drawn) && next != '\0' && next != ' ' && col < platform::kScreenCols) {
    put_cell(s.cur.row, col, '-', colour::kEmpty);
    note_far(s, s.cur.row, col);
    g.hyphen = 1;
    ++col;
    r = std::max<std::int16_t>(r, static_cast<std::int16_t>(col));
  }
  if (!is_break_char(drawn) && next == '\0' && s.interactive) {
    // Whether the word goes on is not known yet: the next full redraw decides
    // on the hyphen.
    const int line_pos = s.cur.pos - (s.cur.col - g.upper_col);
    if (s.overrun_line_pos < 0 || line_pos < s.overrun_line_pos) s.overrun_line_pos = line_pos;
  }
  const int stop = std::min<int>(r, platform::kScreenCols);
  for (int c = col; c < stop; ++c) put_cell(s.cur.row, c, ' ', colour::kBackground);
  r = static_cast<std::int16_t>(col);
  enter_next_line(s);
}

// Where a lower line that ran past its end breaks: after the last blank or
// "-" among the characters looked back over (the whole line when `whole_word`),
// else at the line's end.
int find_break(const TextBufferState& s, const TextSegment& g, const char* buf, bool whole_word) {
  const int pos = s.cur.pos;
  const int line_pos = pos - (s.cur.col - g.lower_col);
  const int limit = whole_word ? line_pos : std::max(line_pos, pos - kWrapLookBack);
  for (int k = pos - 1; k >= limit; --k) {
    if (is_break_char(static_cast<unsigned char>(buf[k]))) return k + 1;
  }
  return pos - (s.cur.col - shifted_end(g, true));
}

// Ends the lower line at text position `brk`: what lies after it moves to the
// next entry's first line (and is drawn there by the following calls).
void wrap_lower(TextBufferState& s, TextSegment& g, int brk) {
  const int moved = s.cur.pos - brk;
  const int break_col = s.cur.col - moved;
  g.overrun = static_cast<std::int16_t>(break_col - shifted_end(g, true));
  TextCursor* saved = s.saved_depth > 0 ? &s.saved[s.saved_depth - 1] : nullptr;
  const bool move_saved = saved != nullptr && saved->entry == s.cur.entry && saved->lower &&
                          saved->pos >= brk && saved->pos < s.cur.pos;
  const int offset = move_saved ? saved->pos - brk : 0;
  erase_line(g, true, break_col);
  g.prev_shift = g.shift;
  s.cur.pos = brk;
  if (!enter_next_line(s)) return;
  if (move_saved) {
    saved->entry = s.cur.entry;
    saved->lower = s.cur.lower;
    saved->row = s.cur.row;
    saved->col = s.cur.col + offset;
  }
}

}  // namespace

int place_char() {
  TextBufferState& s = text_state();
  const char* buf = work_buffer();
  if (buf == nullptr || s.cur.entry >= s.end_entry) return 0;
  if (s.cur.pos < 0 || s.cur.pos >= static_cast<int>(kWorkBufferSize) - 1) return 0;
  const unsigned char ch = static_cast<unsigned char>(buf[s.cur.pos]);
  if (ch == '\0') return 0;
  TextSegment& g = s.seg[s.cur.entry];
  const bool lower = s.cur.lower;

  int colour = colour::kText;
  if (s.cur.pos == s.marks[0] || s.cur.pos == s.marks[1]) {
    colour = colour::kHighlight;
  } else if (lower && s.cur.col >= shifted_end(g, true)) {
    // Text running past the line's end stands out; a blank there looks like
    // the background beyond the field.
    colour = ch == ' ' ? colour::kBackground : colour::kMessage;
  }
  put_cell(s.cur.row, s.cur.col, ch, colour);
  note_far(s, s.cur.row, s.cur.col);
  std::int16_t& r = reach(g, lower);
  r = std::max<std::int16_t>(r, static_cast<std::int16_t>(s.cur.col + 1));
  ++s.cur.pos;
  ++s.cur.col;

  if (is_last_line(s, s.cur.entry, lower)) {
    const int end = lower ? shifted_end(g, true) : g.upper_col + g.upper_len;
    if (s.cur.col >= end) {
      erase_line(g, lower, s.cur.col);
      s.cur.entry = s.end_entry;  // the field is full
      s.full_pos = s.cur.pos;
      return 0;
    }
    return 1;
  }

  if (!lower) {
    const int nominal = g.upper_col + g.upper_len;
    if (s.cur.col >= nominal) {
      if (upper_breaks(s, g, s.cur.col, ch)) {
        break_upper(s, g, ch, buf);
      } else {
        g.shift = std::max<std::int16_t>(g.shift, static_cast<std::int16_t>(s.cur.col - nominal));
      }
    }
    return 1;
  }

  const int end = shifted_end(g, true);
  if (s.cur.col >= end && is_break_char(ch)) {
    wrap_lower(s, g, s.cur.pos);
  } else if (s.cur.col > end) {
    if (s.interactive && s.cur.row == s.start_row) {
      // Typing at the end of a line: the word stays where it is typed until
      // the next full redraw, unless it has reached the right margin.
      s.exception_applied = true;
      if (s.cur.col >= effective_margin(s)) {
        wrap_lower(s, g, find_break(s, g, buf, true));
      } else {
        g.overrun = static_cast<std::int16_t>(s.cur.col - end);
        const int line_pos = s.cur.pos - (s.cur.col - g.lower_col);
        if (s.overrun_line_pos < 0 || line_pos < s.overrun_line_pos) {
          s.overrun_line_pos = line_pos;
        }
      }
    } else {
      wrap_lower(s, g, find_break(s, g, buf, false));
    }
  }
  return 1;
}

void render_text(bool stop_on_key) {
  TextBufferState& s = text_state();
  const TextCursor start = s.cur;
  const bool pushed = push_cursor() != 0;
  auto& screen = platform::screen_memory();
  const std::uint8_t shape_start = screen.cursor_start, shape_end = screen.cursor_end;
  console::set_cursor_shape(shape_start | 0x20, shape_end);

  s.interactive = stop_on_key;
  s.start_row = s.edit_row >= 0 ? s.edit_row : s.cur.row;
  const int draw_to = s.edit_pos;
  s.edit_row = -1;
  s.edit_pos = -1;
  s.exception_applied = false;
  bool stopped = false;
  while (!at_text_end()) {
    if (place_char() == 0) break;
    if (at_text_end()) break;
    if (stop_on_key && s.cur.pos > draw_to && platform::keyboard().key_waiting()) {
      stopped = true;
      break;
    }
  }
  if (!stopped && s.cur.entry < s.end_entry) clear_text_rest();
  if (!stopped && !s.exception_applied && s.overrun_line_pos >= 0 &&
      start.pos <= s.overrun_line_pos) {
    s.overrun_line_pos = -1;
  }
  s.layout_clean = !stopped && !s.exception_applied && s.overrun_line_pos < 0;
  s.interactive = false;

  if (pushed) {
    pop_cursor();
  } else {
    s.cur = start;
  }
  console::set_cursor_shape(shape_start, shape_end);
  show_text_cursor();
}

void clear_text_rest() {
  TextBufferState& s = text_state();
  if (s.cur.entry >= s.end_entry) return;
  TextSegment& g = s.seg[s.cur.entry];
  if (!s.cur.lower) {
    const int nominal = g.upper_col + g.upper_len;
    g.shift = static_cast<std::int16_t>(std::max(0, s.cur.col - nominal));
    g.hyphen = 0;
    erase_line(g, false, s.cur.col);
    erase_line(g, true, g.lower_col);
  } else {
    g.overrun = static_cast<std::int16_t>(std::max(0, s.cur.col - shifted_end(g, true)));
    erase_line(g, true, s.cur.col);
  }
  for (int e = s.cur.entry + 1; e < s.end_entry; ++e) {
    TextSegment& h = s.seg[e];
    const int first_row = h.upper_len > 0 ? h.upper_row : h.lower_row;
    if (first_row > s.far_row && h.shift == 0 && h.hyphen == 0) break;  // untouched since
    h.shift = h.prev_shift = h.overrun = 0;
    h.hyphen = 0;
    erase_line(h, false, h.upper_col);
    erase_line(h, true, h.lower_col);
  }
  s.far_row = s.cur.row;
  s.far_col = s.cur.col - 1;
}

}  // namespace addendum
