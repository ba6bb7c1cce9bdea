// The key map of the text editor: what each command key does in field mode
// and in addendum line mode.
#include <cstring>

#include "addendum/addendum_writer.h"
#include "addendum/help.h"
#include "addendum/line_pool.h"
#include "addendum/sections.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/text_editor_internal.h"
#include "addendum/work_buffers.h"
#include "console/command_keys.h"
#include "console/keyboard.h"

namespace addendum::editor {

namespace {

// Keys that leave in both modes.
bool is_leaving_key(KeyCode key) { return console::has_property(key, console::kLeavesText); }

bool is_single_beep_key(KeyCode key) {
  return key::is_one_of(key, {key::ctrl('b'), key::ctrl('n'), key::kF6, key::shift_fn(6)});
}

bool is_double_beep_key(KeyCode key) {
  return key::is_one_of(key, {key::ctrl('k'), key::kAltI, key::kCtrlEnd, key::kCtrlPgDn,
                              key::kCtrlHome, key::kCtrlPgUp});
}

// Keys that end an active alignment.
bool ends_alignment(KeyCode key) {
  if (console::has_property(key, console::kKeepsAlignment)) return false;
  return key::is_one_of(key, {key::kLeft, key::ctrl('s'), key::kF7, key::kUp, key::ctrl('e'),
                              key::kF5, key::kDown, key::ctrl('x'), key::kF9, key::kHome,
                              key::ctrl('a'), key::kCtrlLeft, key::ctrl('f'), key::kCtrlRight,
                              key::kReturn, key::ctrl('y'), key::kAltT, key::kAltC, key::kAltM}) ||
         is_single_beep_key(key) || is_leaving_key(key);
}

void beep_twice() {
  console::beep();
  console::beep();
}

int cursor_pos() { return text_state().cur.pos; }

void open_section_of_field() {
  const int section = section_of_code(editor_state().field_code);
  if (section < 0 || !can_open_field_section()) return;
  open_field_section(section);
  redraw_full();
}

Outcome move_left() {
  if (cursor_pos() == 0) return Outcome::kLeave;
  redraw_if_stale();
  cursor_prev();
  return Outcome::kStay;
}

Outcome move_right() {
  EditorState& ed = editor_state();
  if (ed.align > 0) {
    ed.align = -1;
    return Outcome::kStay;
  }
  if (cursor_pos() >= text_length() || cursor_pos() >= kMaxMovePos) return Outcome::kLeave;
  redraw_if_stale();
  // At the end of a full field the rest of the text lies out of sight: leave.
  return cursor_next() != 0 ? Outcome::kStay : Outcome::kLeave;
}

Outcome delete_here(bool line_mode, bool ruler) {
  char* buf = work_buffer();
  const int pos = cursor_pos();
  if (ruler) {
    if (pos < text_length()) {
      buf[pos] = static_cast<char>(addendum::kRulerNoStop);
      redraw_from(pos);
    }
    return Outcome::kStay;
  }
  delete_at(pos);
  redraw_from(pos);
  return line_mode ? Outcome::kLeave : Outcome::kStay;
}

Outcome backspace(bool ruler) {
  EditorState& ed = editor_state();
  char* buf = work_buffer();
  const int pos = cursor_pos();
  if (pos == 0) return Outcome::kStay;
  if (ruler) {
    buf[pos - 1] = static_cast<char>(addendum::kRulerNoStop);
    redraw_from(pos - 1);
    cursor_prev();
    return Outcome::kStay;
  }
  if (ed.line_mode && ed.align > 0) {
    // The aligned run loses its last character and keeps its end at the stop.
    const int first = pos - ed.align;
    delete_at(pos - 1);
    insert_char(' ', first < 0 ? 0 : first);
    // With nothing aligned any more the alignment ends and its indicator goes.
    ed.align = ed.align > 1 ? ed.align - 1 : -1;
    redraw_from(first < 0 ? 0 : first);
    return Outcome::kStay;
  }
  redraw_if_stale();
  cursor_prev();
  delete_at(cursor_pos());
  redraw_from(cursor_pos());
  return Outcome::kStay;
}

void insert_date_here() {
  const int pos = cursor_pos();
  const int after = insert_date(pos);
  if (after == pos) return;
  // A text cut to make room may put the date before the cursor.
  const int at = after - kDateLength;
  redraw_from(at < pos ? at : pos);
  advance_to(after);
  // Past the end of a full addendum line the cursor stays in the text after the date, as after
  // a character typed there; the section editor flows the text on from the line.
  TextBufferState& s = text_state();
  if (editor_state().line_mode && s.cur.entry >= s.end_entry) s.cur.pos = after;
}

}  // namespace

namespace {

Outcome act_on_key(KeyCode key, bool restricted) {
  EditorState& ed = editor_state();
  const bool line = ed.line_mode;
  const bool ruler = line && ed.ruler_line >= 0;
  if (key == key::kRight || key == key::ctrl('d') || key == key::kF8) return move_right();
  if (ends_alignment(key)) end_alignment();

  if (key == key::kLeft || key == key::ctrl('s') || key == key::kF7) return move_left();
  if (key == key::kUp || key == key::ctrl('e') || key == key::kF5) {
    if (line || cursor_pos() == 0) return Outcome::kLeave;
    redraw_if_stale();
    cursor_up();
    return Outcome::kStay;
  }
  if (key == key::kDown || key == key::ctrl('x') || key == key::kF9) {
    if (line || cursor_pos() + 1 >= text_length()) return Outcome::kLeave;
    redraw_if_stale();
    const int before = cursor_pos();
    cursor_down();
    return cursor_pos() != before ? Outcome::kStay : Outcome::kLeave;
  }
  if (key == key::kHome) {
    redraw_if_stale();
    cursor_to_field_start();
    show_text_cursor();
    return Outcome::kStay;
  }
  if (key == key::kEnd) {
    redraw_if_stale();
    advance_to(text_length());
    return Outcome::kStay;
  }
  if (key == key::ctrl('a') || key == key::kCtrlLeft) {
    if (ruler) return Outcome::kStay;
    if (line && cursor_pos() == 0) return Outcome::kLeave;
    redraw_if_stale();
    word_left();
    return Outcome::kStay;
  }
  if (key == key::ctrl('f') || key == key::kCtrlRight) {
    if (ruler) return Outcome::kStay;
    if (line && cursor_pos() >= text_length()) return Outcome::kLeave;
    redraw_if_stale();
    word_right();
    return Outcome::kStay;
  }
  if (key == key::kIns || key == key::ctrl('v')) {
    toggle_insert_mode();
    return Outcome::kStay;
  }
  if (key == key::kDel || key == key::ctrl('g')) return delete_here(line, ruler);
  if (key == key::kBackspace) return backspace(ruler);
  if (key == key::ctrl('t')) {
    if (ruler) return Outcome::kStay;
    delete_word_tail(cursor_pos());
    delete_blanks(cursor_pos());
    redraw_from(cursor_pos());
    return line ? Outcome::kLeave : Outcome::kStay;
  }
  if (key == key::ctrl('y')) {
    if (line) return Outcome::kLeave;
    work_buffer()[0] = '\0';
    reset_text_field();
    return Outcome::kStay;
  }
  if (key == key::kReturn) {
    char* buf = work_buffer();
    if (!line && std::strcmp(buf, " ") == 0) {
      buf[0] = '\0';
      cursor_to_field_start();
      render_text(false);
    }
    return Outcome::kLeave;
  }
  if (key == key::kAltT) {
    if (ruler) return Outcome::kStay;
    ed.full_from = cursor_pos();
    insert_date_here();
    return line && text_length() >= kAddendumLineCapacity ? Outcome::kLineFull : Outcome::kStay;
  }
  if (key == key::kAltA) {
    if (!line && !restricted) open_section_of_field();
    return Outcome::kStay;
  }
  if (key == key::kAltH) {
    if (line) {
      form::show_help(form::kHelpFileName, form::kHelpPageAddendum);
    } else if (!restricted) {
      form::show_help(form::kHelpFileName, editor_state().help_page);
    }
    return Outcome::kStay;
  }
  if (is_single_beep_key(key)) {
    if (!line) {
      console::beep();
      return Outcome::kStay;
    }
    return ruler ? Outcome::kStay : Outcome::kLeave;
  }
  if (is_double_beep_key(key)) {
    if (line) return Outcome::kLeave;
    beep_twice();
    return Outcome::kStay;
  }
  if (key == key::kAltC || key == key::kAltM) {
    if (!line && restricted) {
      console::beep();
      return Outcome::kStay;
    }
    return Outcome::kLeave;
  }
  if (is_leaving_key(key)) return Outcome::kLeave;
  if (key == key::kAltEquals) {
    if (line || restricted) {
      console::beep();
      return Outcome::kStay;
    }
    return Outcome::kLeave;
  }
  console::beep();
  return Outcome::kStay;
}

// Keys that leave without ending an active alignment.
bool keeps_alignment(KeyCode key) { return console::has_property(key, console::kKeepsAlignment); }

}  // namespace

Outcome command_key(KeyCode key, bool restricted) {
  const Outcome outcome = act_on_key(key, restricted);
  // What leaves in the current mode ends the alignment as well (in the
  // addendum line also Del, ^T and the block keys).
  if (outcome == Outcome::kLeave && !keeps_alignment(key)) end_alignment();
  return outcome;
}

}  // namespace addendum::editor
