// The field editor's page loop: the start field, entering a field (field code, highlighted
// label, type word, the edit its type needs), the exit step with the triggers, and the hand-over
// to the end-of-page prompt.
#include "form/field_editor.h"

#include <cstdio>
#include <cstring>

#include "addendum/addendum_writer.h"
#include "addendum/documents.h"
#include "addendum/help.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "console/screen.h"
#include "form/field_editor_internal.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/recalc.h"
#include "form/report_commands.h"
#include "form/screen_tables.h"

namespace form {

using namespace editor;

FieldEditorState& field_editor_state() {
  static FieldEditorState s;
  return s;
}

void reset_field_editor_state() { field_editor_state().reset(); }

const char* type_word(int type) {
  switch (type) {
    case FIELD_TEXT:
      return " TEXT ";
    case FIELD_NUMBER:
      return "NUMBER";
    case FIELD_ADJUST:
      return "ADJUST";
    case FIELD_CODE:
      return " CODE ";
    case FIELD_RTEXT:
      return " RTEXT";
    default:
      return "CHECK ";
  }
}

namespace {

bool ends_text_edit(int k) { return k == key::kReturn || k == key::kTab || k == key::kShiftTab; }

// A number parsed cleanly and ended by Enter, Tab or Shift-Tab is written back formatted.
void format_number(const FieldEntry& field, char* t, int k) {
  double x = console::text_to_grouped_number(t, field.width);
  if (!console::number_flags().number_valid && x == 0.0) console::is_zero_text(t, field.kind);
  if (!console::number_flags().number_valid || !ends_text_edit(k)) return;
  console::apply_field_sign_style(field.type() == FIELD_ADJUST);
  console::number_to_text(x, t, field.width, field.format, field.kind);
  console::set_cursor(field.row, field.col);
  console::set_position(field.row, field.col);
  console::put_underline(field.width);
  console::put_text(field.row, field.col, t, colour::kText);
}

// A right-aligned text ended by Enter, Tab or Shift-Tab is moved to end at the field's width
// (at most what the work buffer t holds).
void align_right(const FieldEntry& field, char* t, std::size_t width, int k) {
  if (t[std::strspn(t, " ")] == '\0' || !ends_text_edit(k)) return;
  std::size_t len = std::strlen(t);
  while (len > 0 && t[len - 1] == ' ') --len;
  if (len > width) len = width;
  std::memmove(t + (width - len), t, len);
  std::memset(t, ' ', width - len);
  t[width] = '\0';
  console::put_text(field.row, field.col, t, colour::kText);
}

// Text, numbers, adjustments and right-aligned text: through the text editor, then stored.
void edit_text_field(const FieldEntry& field, char* value, const TextGeometry* geometries) {
  FieldEditorState& es = field_editor_state();
  addendum::screen_convert(field_geometry(field, geometries));
  addendum::init_text(value);
  char* t = addendum::edit_text(es.text_start, false);
  es.text_start = 0;
  const std::size_t width =
      field.width < addendum::kWorkBufferSize ? field.width : addendum::kWorkBufferSize - 1;
  if (std::strlen(t) > width) t[width] = '\0';
  put_blanks(kStatusRow, kModeWordCol, kModeWordBlanks, colour::kBackground);
  const int k = console::peek_key();
  if (field.type() == FIELD_NUMBER || field.type() == FIELD_ADJUST)
    format_number(field, t, k);
  else if (field.type() == FIELD_RTEXT)
    align_right(field, t, width, k);
  std::snprintf(value, static_cast<std::size_t>(field.width) + 1, "%s", t);
}

// One-character fields and groups: the cursor as a block on the field, or a type 3 head's free
// text drawn over the group.
void show_box_field(const FieldEntry& field, const char* value) {
  FieldEditorState& es = field_editor_state();
  if (field.type() == FIELD_GROUP_TEXT && std::strlen(value) > 1) {
    const TextGeometry g = one_line_shape(field);
    draw_text_blank(g);
    addendum::screen_convert(g);
    addendum::init_text(value);
    es.group_text_shown = true;
  } else {
    console::set_cursor_shape(0, 7);
  }
  console::set_cursor(field.row, field.col);
}

void show_field_code(const FieldEntry& field, char* value, int f) {
  const ModuleState& st = state();
  FieldEditorState& es = field_editor_state();
  std::snprintf(es.field_code, sizeof es.field_code, "%c-%u-%u", st.current_page,
                static_cast<unsigned char>(st.current_subscreen + 1),
                static_cast<unsigned short>(f + 1));
  static_assert(addendum::kFieldCodeSize == kEditorCodeSize, "one field code for both editors");
  addendum::set_edited_field(es.field_code, field.is_end() ? nullptr : value, field.width,
                             on_grid() ? kHelpPageGrid : kHelpPageFields);
  put_blanks(kCodeRow, kCodeCol, kCodeBlanks, colour::kLabel);
  console::put_text(kCodeRow, kCodeCol, es.field_code, colour::kLabel);
}

// Enters field f (after its entry triggers), edits it and acts on the key that follows.
Step enter_and_act(const FieldEntry* fields, const TextGeometry* geometries, char** values, int f,
                   int& key, bool menu_flag) {
  ModuleState& st = state();
  FieldEditorState& es = field_editor_state();
  const int count = field_count(fields);
  f = calc::run_entry_triggers(f, key);
  if (f == -2) key = -1;
  if (f < 0 || f > count) f = count;  // leaving from an entry trigger goes to the page's end
  show_field_code(fields[f], values[f], f);
  if (fields[f].is_end()) {
    st.current_field = f;
    return {-1, true};
  }
  if (es.group_text_shown) {
    put_blanks(kStatusRow, 0, kStatusLineBlanks, colour::kBackground);
    es.group_text_shown = false;
  }
  snapshot_field(fields, values, f);
  if (f != st.current_field) es.text_start = 0;
  st.current_field = f;
  const FieldEntry& field = fields[f];
  char* value = values[f];
  if (field.label != nullptr && field.label[0] != '\0')
    console::put_text(field.label_row, field.label_col, field.label, colour::kHighlight);

  const int type = field.type();
  const bool editable =
      is_text_like(type) || type == FIELD_CHAR || is_group_head(type) || type == FIELD_CODE;
  if (!editable || value == nullptr) {
    if (value != nullptr && (type == FIELD_BOX || type == FIELD_CALC_NUMBER || type == FIELD_CALC))
      console::put_text(field.row, field.col, value,
                        type == FIELD_BOX ? colour::kText : field.colour());
    return {f + 1, true};
  }
  if (!addendum::show_addendum_word(es.field_code))
    console::put_text(kStatusRow, kTypeWordCol, type_word(type), colour::kCaption);
  if (menu_flag) console::put_text(kStatusRow, kMenuWordCol, "MENU", colour::kCaption);

  if (is_text_like(type) && type != FIELD_CODE)
    edit_text_field(field, value, geometries);
  else
    show_box_field(field, value);
  key = console::get_key();
  return act_on_key(fields, geometries, values, f, key, menu_flag);
}

// The way out of a field: its label back at rest, the exit triggers, the library claims.
void exit_step(const FieldEntry* fields, int& f, int& key) {
  const ModuleState& st = state();
  FieldEditorState& es = field_editor_state();
  const int cur = st.current_field;
  if (cur >= 0 && cur < field_count(fields)) {
    const FieldEntry& field = fields[cur];
    if (field.label != nullptr && field.label[0] != '\0') {
      if (on_grid() && field.type() != FIELD_CALC_NUMBER)
        put_blanks(field.label_row, field.label_col, kGridCaptionBlanks, colour::kBackground);
      else
        console::put_text(field.label_row, field.label_col, field.label, colour::kLabel);
    }
  }
  f = calc::run_exit_triggers(f, key);
  if (f != st.current_field && (es.docs_claimed || es.scraps_claimed)) {
    char path[addendum::kPathBufferSize];
    if (es.docs_claimed && library::library_file_path(es.field_code, false, path, sizeof path))
      library::release_file(path);
    if (es.scraps_claimed && library::library_file_path(es.field_code, true, path, sizeof path))
      library::release_file(path);
    es.docs_claimed = false;
    es.scraps_claimed = false;
  }
  if (f == -2) {
    f = -1;
    key = -1;
  }
  if (f < -1) f = -1;
}

// Keys with which the page is left without the end-of-page prompt.
bool leaves_without_prompt(int k) {
  return k == key::kF1 || k == key::kShiftF1 || k == key::kF4 || k == -1 || k == key::kPgUp ||
         k == key::kPgDn;
}

int start_field() {
  ModuleState& st = state();
  int f = 0;
  if (st.resume_field != -1) {
    f = st.resume_field;
    st.resume_field = -1;
  } else if (st.current_field != -1 && st.return_field != -1) {
    f = st.return_field;
    st.return_field = -1;
  }
  st.current_field = -1;
  return f;
}

}  // namespace

int edit_page(const FieldEntry* fields, const TextGeometry* geometries, char** values,
              bool menu_flag) {
  ModuleState& st = state();
  FieldEditorState& es = field_editor_state();
  es.current_table = fields;
  es.current_geometries = geometries;
  es.current_values = values;
  int key = 0;
  int f = start_field();
  if (fields == nullptr || values == nullptr) f = -1;
  while (f != -1) {
    const int count = field_count(fields);
    if (f < 0) f = 0;
    if (f > count) f = count;
    f = skip_forward(fields, f);
    const Step step = enter_and_act(fields, geometries, values, f, key, menu_flag);
    if (!step.exit_step) {
      f = st.current_field;  // redisplay: the same field again, without the exit step
      continue;
    }
    f = step.next;
    exit_step(fields, f, key);
    if (f != -1 || leaves_without_prompt(key)) continue;
    KeyCode k = static_cast<KeyCode>(key);
    f = end_of_page_prompt(k);
    key = k;
  }
  st.edit_first = 0;
  return key;
}

}  // namespace form
