// The editor's key loop: document keys first, then command keys by the key
// map and character keys typed into the text; the insert/overtype mode in the
// host block, the column display of the addendum line mode.
#include "addendum/text_editor.h"

#include <cstdio>
#include <cstring>

#include "addendum/addendum_writer.h"
#include "addendum/documents.h"
#include "addendum/line_pool.h"
#include "addendum/sections.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor_internal.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/host_block.h"

namespace addendum {

EditorState& editor_state() {
  static EditorState state;
  return state;
}

void reset_editor_state() { editor_state().reset(); }

void set_edited_field(const char* code, char* value, std::size_t width, int help_page) {
  EditorState& ed = editor_state();
  std::snprintf(ed.field_code, sizeof ed.field_code, "%s", code != nullptr ? code : "");
  ed.field_value = value;
  ed.field_width = width;
  ed.help_page = help_page;
}

bool insert_mode() {
  return !platform::host().attached() || platform::host().byte(platform::hb::kInsertMode) != 0;
}

void toggle_insert_mode() {
  if (!platform::host().attached()) return;
  const bool now = !insert_mode();
  platform::host().set_byte(platform::hb::kInsertMode, now ? 1 : 0);
  console::put_text(kModeRow, kModeCol, now ? " INSERT " : "OVERTYPE", colour::kCaption);
  show_text_cursor();
}

void show_column() {
  EditorState& ed = editor_state();
  if (!ed.line_mode) return;
  char text[16];
  std::snprintf(text, sizeof text, "Column: %2d", text_state().cur.pos % 1000);
  console::put_text(ed.window.top, ed.window.left + 5, text, colour::kCaption);
  const int place = ed.window.right - 9;
  if (ed.align > 0) {
    console::put_text(ed.window.bottom, place, ed.decimal ? "Decimal" : "Right", colour::kCaption);
  } else if (ed.align < 0) {
    for (int i = 0; i < 7; ++i)
      console::put_char_at(ed.window.bottom, place + i, '\xC4', colour::kFrame);
    ed.align = 0;
    ed.decimal = false;
  }
  show_text_cursor();
}

namespace editor {

void advance_to(int pos) {
  while (text_state().cur.pos < pos && cursor_next()) {
  }
}

void redraw_full() {
  const int pos = text_state().cur.pos;
  cursor_to_field_start();
  render_text(false);
  advance_to(pos);
}

void redraw_if_stale() {
  if (!text_state().layout_clean) redraw_full();
}

void redraw_from(int from) {
  TextBufferState& s = text_state();
  const int pos = s.cur.pos;
  while (s.cur.pos > from && cursor_prev()) {
  }
  // An edit near the start of a line may let words move back up: drawing
  // starts at the beginning of the line before.
  s.edit_row = s.cur.row;
  s.edit_pos = s.cur.pos;
  while (s.cur.pos > 0 && s.cur.entry < s.end_entry && s.cur.col > line_start_col() &&
         cursor_prev()) {
  }
  if (s.cur.pos > 0 && cursor_prev()) {
    while (s.cur.pos > 0 && s.cur.col > line_start_col() && cursor_prev()) {
    }
  }
  render_text(true);
  advance_to(pos);
}

void clamp_to_capacity() {
  TextBufferState& s = text_state();
  if (s.cur.entry >= s.end_entry && s.cur.pos > s.full_pos) s.cur.pos = s.full_pos;
  while (s.cur.pos > s.capacity && cursor_prev()) {
  }
}

void end_alignment() {
  EditorState& ed = editor_state();
  if (ed.align > 0) ed.align = -1;
}

}  // namespace editor

namespace {

using editor::Outcome;

bool is_character(KeyCode key) { return key >= 0x20 && key <= 0xFF; }

bool is_document_key(KeyCode key) {
  return key == key::kF6 || key == key::shift_fn(6) || key == key::alt_fn(6);
}

// The field's value gets the text (cut to the field's width) before the
// browser runs, and the text comes back from the value afterwards.
void browse_for_field(bool scrap, bool* chosen) {
  const EditorState& ed = editor_state();
  char* value = ed.field_value;
  if (value != nullptr) std::snprintf(value, ed.field_width + 1, "%s", work_buffer());
  {
    console::SavedWindow area(0, 0, 24, 79);
    *chosen = library::browse_field_documents(scrap);
  }
  if (value != nullptr) {
    init_text(value);
  } else {
    editor::redraw_full();
  }
}

// Hands a key to the document command.  True when the editor is done with the
// key (consumed or the editor must return); *leave tells whether to return.
bool document_step(KeyCode* key, bool* leave) {
  // A new command is for scraps when Shift-F6 or Alt-F6 starts it; the keys
  // that follow belong to the same command.
  bool& scrap = editor_state().doc_scrap;
  if (!library::doc_command_active()) scrap = *key == key::shift_fn(6) || *key == key::alt_fn(6);
  switch (library::doc_command(key, scrap)) {
    case library::kDocConsumed:
      return true;
    case library::kDocChanged:
      editor::redraw_full();
      return true;
    case library::kDocBrowse: {
      bool chosen = false;
      browse_for_field(scrap, &chosen);
      if (chosen) {
        console::push_key(key::kF6);
        *leave = true;
      }
      return true;
    }
    case library::kDocComplete:
      if (scrap) return true;
      editor::redraw_full();
      console::push_key(key::kF6);
      *leave = true;
      return true;
    default:
      return false;
  }
}

// Auto-overflow: a character typed past the field's end goes on into the
// field's addendum section when that section holds no text of its own.
bool overflow_into_section(char ch, bool restricted) {
  EditorState& ed = editor_state();
  if (ed.line_mode || restricted || !can_open_field_section()) return false;
  if (!platform::host().attached() || platform::host().byte(platform::hb::kTypeIntoAddendum) == 0)
    return false;
  const int section = section_of_code(ed.field_code);
  if (section < 0 || section_has_user_text(section)) return false;
  if (insert_mode()) {
    insert_char(ch, text_state().cur.pos);
  } else {
    overtype_char(ch, text_state().cur.pos);
  }
  open_field_section(section);
  return true;
}

void type_ruler_key(char ch) {
  const char upper = console::to_upper(static_cast<unsigned char>(ch));
  if (upper != 'L' && upper != 'D' && upper != 'R') return;
  if (text_state().cur.entry >= text_state().end_entry) return;  // past the line's last column
  if (overtype_char(upper, text_state().cur.pos) == 0) return;
  editor::redraw_from(text_state().cur.pos);
  cursor_next();
}

// Right-aligned typing at a tab stop: the run grows to the left.
bool type_aligned(char ch) {
  EditorState& ed = editor_state();
  char* buf = work_buffer();
  const int pos = text_state().cur.pos;
  const int first = pos - ed.align;
  if (first < 0 || buf[first] != ' ' || (ch == '.' && ed.decimal)) {
    ed.align = -1;
    return false;
  }
  delete_at(first);
  insert_char(ch, pos - 1);
  ++ed.align;
  editor::redraw_from(first);
  return true;
}

void type_normal(char ch) {
  TextBufferState& s = text_state();
  if (s.cur.entry >= s.end_entry) {
    // Past the field's last position: kept in the text, not shown.
    const int done = insert_mode() ? insert_char(ch, s.cur.pos) : overtype_char(ch, s.cur.pos);
    if (done != 0) ++s.cur.pos;
    return;
  }
  const int done = insert_mode() ? insert_char(ch, s.cur.pos) : overtype_char(ch, s.cur.pos);
  if (done == 0) return;
  editor::redraw_from(s.cur.pos);
  cursor_next();
}

// Types one character; true when the editor returns (the addendum line is full).
bool type_key(char ch, bool restricted) {
  EditorState& ed = editor_state();
  TextBufferState& s = text_state();
  if (s.cur.entry >= s.end_entry && overflow_into_section(ch, restricted)) return false;
  if (ed.line_mode && ed.ruler_line >= 0) {
    type_ruler_key(ch);
    return false;
  }
  if (ed.align > 0 && type_aligned(ch)) return false;
  ed.full_from = s.cur.pos;
  type_normal(ch);
  if (ed.line_mode && text_length() >= kAddendumLineCapacity) {
    ed.line_full = true;
    return true;
  }
  return false;
}

}  // namespace

char* edit_text(int start, bool restricted) {
  EditorState& ed = editor_state();
  ed.line_full = false;
  console::put_text(kModeRow, kModeCol, insert_mode() ? " INSERT  " : "OVERTYPE ",
                    colour::kCaption);
  editor::advance_to(start);
  show_text_cursor();
  for (;;) {
    if (ed.line_mode) {
      show_column();
      if (ed.ruler_line >= 0) refresh_ruler();
    }
    KeyCode key = console::get_key();
    if (!ed.line_mode && !restricted && (is_document_key(key) || library::doc_command_active())) {
      bool leave = false;
      if (document_step(&key, &leave)) {
        if (leave) return work_buffer();
        continue;
      }
    }
    if (is_character(key)) {
      if (type_key(static_cast<char>(key), restricted)) return work_buffer();
      continue;
    }
    editor::clamp_to_capacity();
    ed.key_length = text_length();
    ed.key_pos = text_state().cur.pos;
    const Outcome outcome = editor::command_key(key, restricted);
    if (outcome == Outcome::kLineFull) {
      ed.line_full = true;
      return work_buffer();
    }
    if (outcome == Outcome::kLeave) {
      editor::redraw_if_stale();
      console::push_key(key);
      return work_buffer();
    }
  }
}

}  // namespace addendum
