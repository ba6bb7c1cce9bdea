// The section editor's loop: the current line handed to the line editor, the
// key it ended with, and the motions between lines, by pages and paragraphs.
#include <algorithm>
#include <cstring>

#include "addendum/block_commands.h"
#include "addendum/extract.h"
#include "addendum/form_commands.h"
#include "addendum/paragraph_reflow.h"
#include "addendum/section_editor_internal.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/text_editor_internal.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"

namespace addendum {

SectionEditorState& section_editor_state() {
  static SectionEditorState state;
  return state;
}

void reset_section_editor() { section_editor_state().reset(); }

namespace section {

namespace {

SectionEditorState& S() { return section_editor_state(); }

// Keys before which the current paragraph is refilled.
bool is_vertical_key(KeyCode key) {
  return key::is_one_of(
      key, {key::kUp, key::kDown, key::kPgUp, key::kPgDn, key::kHome, key::kEnd, key::ctrl('b'),
            key::ctrl('c'), key::ctrl('e'), key::ctrl('r'), key::ctrl('x'), key::kF5, key::kF9,
            key::kCtrlEnd, key::kCtrlPgDn, key::kCtrlHome, key::kCtrlPgUp});
}

void go_to(int index, int col, int row) {
  if (!valid_line(index)) return;
  S().line = index;
  S().col = col;
  S().row = row;
  redraw_window();
}

void to_previous_line_end() {
  const int prev = line(S().line).prev;
  if (!valid_line(prev)) return;
  go_to(prev, line_length(prev), S().row - 1);
}

void to_next_line_start() {
  const int next = line(S().line).next;
  if (!valid_line(next)) return;
  go_to(next, 0, S().row + 1);
}

void line_up() {
  const int prev = line(S().line).prev;
  if (!valid_line(prev)) {
    S().col = 0;
    return;
  }
  go_to(prev, std::min(S().col, line_length(prev)), S().row - 1);
}

void line_down() {
  const int next = line(S().line).next;
  if (!valid_line(next)) {
    S().col = line_length(S().line);
    return;
  }
  go_to(next, std::min(S().col, line_length(next)), S().row + 1);
}

// Up or down by up to ten lines, the new line on the first text row.
void page(int direction) {
  const int target = step_lines(S().line, direction * kTextRows);
  go_to(target, std::min(S().col, line_length(target)), kFirstTextRow);
}

void jump(int target, int col) {
  if (!valid_line(target)) return;
  show_point(TextPoint{target, col}, top_position());
}

int next_paragraph_start(int index) {
  for (int steps = 0; valid_line(index) && steps < kPoolLines; ++steps) {
    const int next = line(index).next;
    if (has_flag(index, LINE_PARA_END) || has_flag(index, LINE_RULER) ||
        has_flag(next, LINE_RULER)) {
      return next;
    }
    index = next;
  }
  return kNoLine;
}

int previous_paragraph_start(int index) {
  const int start = paragraph_start(index);
  const int before = valid_line(start) ? line(start).prev : kNoLine;
  return valid_line(before) ? paragraph_start(before) : start;
}

bool is_blank(char c) { return c == ' '; }

int word_left_of(int index, int col) {
  const char* t = line(index).text;
  while (col > 0 && is_blank(t[col - 1])) --col;
  while (col > 0 && !is_blank(t[col - 1])) --col;
  return col;
}

int word_right_of(int index, int col) {
  const char* t = line(index).text;
  const int length = line_length(index);
  while (col < length && !is_blank(t[col])) ++col;
  while (col < length && is_blank(t[col])) ++col;
  return col;
}

// The block-mode column motions; false when the cursor is at the line's edge.
bool move_in_line(KeyCode key) {
  const int length = line_length(S().line);
  if (key::is_one_of(key, {key::kLeft, key::kF7})) {
    if (S().col == 0) return false;
    --S().col;
  } else if (key::is_one_of(key, {key::ctrl('a'), key::ctrl('s'), key::kCtrlLeft})) {
    if (S().col == 0) return false;
    S().col = word_left_of(S().line, S().col);
  } else if (key::is_one_of(key, {key::kRight, key::kF8})) {
    if (S().col >= length) return false;
    ++S().col;
  } else {
    if (S().col >= length) return false;
    S().col = word_right_of(S().line, S().col);
  }
  return true;
}

enum class Flow { kStay, kLeave };

Flow act_on_key(KeyCode key) {
  const bool block = S().block_mode != kBlockNone;
  const bool ruler = has_flag(S().line, LINE_RULER);
  auto unless_block = [&](void (*edit)()) {
    if (block) {
      console::beep();
    } else {
      edit();
    }
  };
  if (key::is_one_of(key, {key::kLeft, key::ctrl('s'), key::kF7, key::ctrl('a'), key::kCtrlLeft})) {
    if (!block || !move_in_line(key)) to_previous_line_end();
  } else if (key::is_one_of(
                 key, {key::kRight, key::kF8, key::ctrl('d'), key::ctrl('f'), key::kCtrlRight})) {
    if (!block || !move_in_line(key)) to_next_line_start();
  } else if (key::is_one_of(key, {key::kUp, key::ctrl('e'), key::kF5})) {
    line_up();
  } else if (key::is_one_of(key, {key::kDown, key::ctrl('x'), key::kF9})) {
    line_down();
  } else if (key == key::kPgUp || key == key::ctrl('r')) {
    page(-1);
  } else if (key == key::kPgDn || key == key::ctrl('c')) {
    page(1);
  } else if (key == key::kCtrlHome) {
    jump(section_first(S().section), 0);
  } else if (key == key::kCtrlEnd) {
    const int last = last_line(S().section);
    jump(last, line_length(last));
  } else if (key == key::kCtrlPgUp) {
    jump(previous_paragraph_start(S().line), 0);
  } else if (key == key::kCtrlPgDn) {
    jump(next_paragraph_start(S().line), 0);
  } else if (key == key::kHome || key == key::kEnd) {
    if (!block) {
      console::beep();
    } else {
      const int length = line_length(S().line);
      S().col = key == key::kHome ? 0 : std::min(length, static_cast<int>(kLineWidth) - 1);
    }
  } else if (key == key::kReturn) {
    unless_block(split_line);
  } else if (key::is_one_of(key, {key::kDel, key::ctrl('g'), key::ctrl('t')})) {
    unless_block(join_after_delete);
  } else if (key == key::ctrl('y')) {
    unless_block(delete_line);
  } else if (key == key::kTab) {
    unless_block(tab_key);
  } else if (key == key::ctrl('n') || key == key::ctrl('b')) {
    // No effect of their own (^B has refilled the paragraph).
  } else if (key == key::kAltI) {
    unless_block(insert_ruler);
  } else if (key == key::kAltM || key == key::kAltC) {
    if (block) {
      console::beep();
    } else {
      toggle_paragraph_flag(key == key::kAltM ? LINE_HIGHLIGHT : LINE_STAR);
    }
  } else if (key == key::kF6 || key == key::shift_fn(6)) {
    if (block || ruler) {
      console::beep();
    } else {
      insert_documents(key != key::kF6);
    }
  } else if (key == key::kAltZ) {
    zap_section();
  } else if (key == key::kAltX) {
    // The extract leaves the cursor where the section's new text puts it.
    const int top = top_position();
    if (form::extract_addendum_section(S().section, S().line, S().col) != 0)
      show_point(cursor(), top);
  } else if (key == key::kF2) {
    // The save ends by blanking columns 0 to 21 of row 24, the window's border there included.
    form::save_report_and_addendum();
  } else if (key == key::ctrl('k')) {
    block_command();
  } else if (key == key::kEsc) {
    if (!block) return Flow::kLeave;
    S().block_mode = kBlockNone;
    redraw_window();
  } else if (key == key::kF3) {
    return Flow::kLeave;
  } else {
    console::beep();
  }
  return Flow::kStay;
}

// The current line into the line editor's buffer and onto its row.
void load_line() {
  EditorState& ed = editor_state();
  const int index = S().line;
  show_free_lines();
  const bool ruler = has_flag(index, LINE_RULER);
  if (ruler) {
    show_ruler(line(index).text);
  } else {
    show_active_ruler();
  }
  screen_convert(line_geometry(S().row));
  // The row shows blanks past the line's text (drawn below), and keeps them while it is typed on.
  show_without_fill();
  init_text(line(index).text);
  ed.ruler_line = ruler ? index : kNoLine;
  redraw_lines(index, S().marks, S().block_mode == kBlockShown, false, 1);
  editor::advance_to(S().col);
  show_text_cursor();
}

// The line editor's text back into the current line.
void store_line(const char* buffer) {
  set_line_text(S().line, buffer, static_cast<int>(strnlen(buffer, kLineWidth)));
  const int length = line_length(S().line);
  int col = text_state().cur.pos;
  if (col > length) col = length;
  if (col < 0) col = 0;
  S().col = col;
}

// The line reached 78 characters: the paragraph moves on into the next line.  A text grown past
// what a line holds (a character typed into a line of 78, the date put in near the line's end)
// is laid over new lines first; where the pool has too few of them, what the key put in is
// taken out again (the line keeps its text, what was typed before included) and the key beeps.
void after_full_line(char* buffer) {
  const int length = static_cast<int>(strnlen(buffer, kWorkBufferSize));
  const int top = top_position();
  if (length <= static_cast<int>(kLineWidth)) {
    store_line(buffer);
    TextPoint c = cursor();
    if (free_line_count() <= 0) console::beep();
    reflow_paragraph(S().section, S().line, 1, &S().marks, &c);
    show_point(c, top);
    return;
  }
  const int pos = std::min(text_state().cur.pos, length);
  TextPoint c{S().line, pos};
  if (flow_long_line(S().section, S().line, buffer, length, &S().marks, &c)) {
    show_point(c, top);
    return;
  }
  const int from = std::clamp(editor_state().full_from, 0, pos);
  for (int at = pos; at > from; --at) delete_before(at);
  store_line(buffer);
  S().col = std::min(from, line_length(S().line));
  console::beep();
}

// A section always has a line to stand on while the pool lasts.
bool ensure_line() {
  if (valid_line(S().line)) return true;
  if (section_first(S().section) < 0) {
    const int n = alloc_line();
    if (n < 0) return false;
    append_line(S().section, n);
  }
  S().line = section_first(S().section);
  S().col = 0;
  return valid_line(S().line);
}

}  // namespace

TextPoint cursor() { return TextPoint{S().line, S().col}; }

int top_position() {
  return position_in_section(S().section, S().line) - (S().row - kFirstTextRow);
}

void show_point(TextPoint point, int top) {
  if (!valid_line(point.line)) return;
  S().line = point.line;
  S().col = point.col;
  const int place = position_in_section(S().section, point.line);
  if (place < top) {
    S().row = kFirstTextRow;
  } else if (place > top + kTextRows - 1) {
    S().row = kLastTextRow;
  } else {
    S().row = kFirstTextRow + place - top;
  }
  redraw_window();
}

void reflow_current_paragraph() {
  TextPoint c = cursor();
  const int top = top_position();
  reflow_paragraph(S().section, paragraph_start(S().line), -1, &S().marks, &c);
  show_point(c, top);
}

void run(char* buffer) {
  EditorState& ed = editor_state();
  for (;;) {
    if (!ensure_line()) return;
    load_line();
    KeyCode key = 0;
    if (S().block_mode == kBlockNone) {
      edit_text(S().col, false);
      if (ed.line_full) {
        after_full_line(buffer);
        continue;
      }
      store_line(buffer);
      key = console::get_key();
      if (is_vertical_key(key)) reflow_current_paragraph();
    } else {
      show_column();
      show_text_cursor();
      key = console::get_key();
    }
    if (act_on_key(key) == Flow::kLeave) return;
  }
}

}  // namespace section

void edit_section(char* buffer, int section, int start_line, int start_col) {
  SectionEditorState& st = section_editor_state();
  st.section = section;
  st.line = start_line;
  st.col = start_col;
  st.block_mode = kBlockNone;
  st.marks.drop();
  EditorState& ed = editor_state();
  ed.line_mode = true;
  ed.window = kAddendumWindow;
  ed.ruler_line = kNoLine;
  ed.align = 0;
  ed.decimal = false;
  count_free_lines();
  show_active_ruler();
  section::run(buffer);
  ed.line_mode = false;
  ed.ruler_line = kNoLine;
  ed.align = 0;
  ed.decimal = false;
  st.block_mode = kBlockNone;
}

}  // namespace addendum
