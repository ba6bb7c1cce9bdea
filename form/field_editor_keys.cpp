// The key table of the field editor: what each key does once a field has been entered, with
// the saving key F2 and the keys that the features built on the editor answer.
#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/calculator_popup.h"
#include "addendum/documents.h"
#include "addendum/extract.h"
#include "addendum/text_buffer.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/command_keys.h"
#include "console/keyboard.h"
#include "form/field_editor.h"
#include "form/field_editor_internal.h"
#include "form/grid_columns.h"
#include "form/grid_options.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/report_commands.h"
#include "form/report_file.h"
#include "form/saving.h"
#include "form/screen_tables.h"

namespace form::editor {

namespace {

bool is_box_type(int type) {
  return type == FIELD_CHAR || is_group_head(type) || type == FIELD_BOX;
}

int group_boxes(const FieldEntry* fields, int f) {
  return is_group_head(fields[f].type()) ? group_size(fields, f) : 0;
}

// After a move forward: past the entries the editor does not stand on; the end leaves.
Step forward_to(const FieldEntry* fields, int f) {
  f = skip_forward(fields, f);
  return {fields[f].is_end() ? -1 : f, true};
}

Step move_next(const FieldEntry* fields, const TextGeometry* geometries, char** values, int f,
               int key) {
  if (on_grid()) calc::quick_entry(fields[f], values[f], field_geometry(fields[f], geometries));
  if (is_box_type(fields[f].type()))
    f = edit_box(fields, values, f, key, group_boxes(fields, f)) + 1;
  else
    f = f + 1;
  return forward_to(fields, f);
}

Step move_previous(const FieldEntry* fields, int f, int& key) {
  if (f <= 0) {
    key = kMovedUp;
    return {-1, true};
  }
  --f;
  while (f > 0 && is_passed_over(fields[f].type())) --f;
  const int type = fields[f].type();
  if (type == FIELD_CALC_NUMBER || type == FIELD_CALC || type == FIELD_HIDDEN) {
    key = kMovedUp;
    return {-1, true};
  }
  return {f, true};
}

// Alt-=: the calculator's total goes into the field's text at the cursor (replacing the text
// at its start) and the result is drawn into the field; the text edit resumes after it.  A
// total that does not fit the room left in the field is refused by the calculator.
void calculate(const FieldEntry& field, char* value, const TextGeometry* geometries) {
  FieldEditorState& es = field_editor_state();
  // The text editor left on Alt-= with its cursor where the appraiser had it.
  if (is_text_like(field.type())) es.text_start = addendum::text_state().cur.pos;
  if (!addendum::calculator_popup(es.text_start, field.width)) return;
  const char* result = addendum::work_buffer();
  if (value == nullptr || result == nullptr) return;
  const std::size_t len = strnlen(result, field.width);
  std::memcpy(value, result, len);
  value[len] = '\0';
  const TextGeometry g = field_geometry(field, geometries);
  addendum::screen_convert(g);
  draw_text_blank(g);
  addendum::init_text(value);
}

// Keys that leave the document status line as it is.
bool keeps_doc_status(int k) {
  return console::has_property(static_cast<KeyCode>(k), console::kKeepsDocStatus);
}

bool gate_key(int k, FormGate& gate) {
  switch (k) {
    case key::kAltC:
    case key::kAltE:
      gate = FormGate::comparables_transfer;
      return true;
    case key::kAltI:
      gate = FormGate::scan;
      return true;
    case key::kAltR:
      gate = FormGate::review;
      return true;
    default:
      return false;
  }
}

}  // namespace

Step act_on_key(const FieldEntry* fields, const TextGeometry* geometries, char** values, int f,
                int& key, bool menu_flag) {
  ModuleState& st = state();
  FieldEditorState& es = field_editor_state();
  if (!keeps_doc_status(key)) library::clear_doc_status();
  const Step stay{f, true};
  const Step redisplay{f, false};
  const Step leave{-1, true};
  FormGate gate{};

  switch (key) {
    case key::kReturn:
    case key::ctrl('x'):
    case key::kDown:
    case key::kF9:
      return move_next(fields, geometries, values, f, key);
    case key::kUp:
    case key::kF5:
    case key::ctrl('e'):
      return move_previous(fields, f, key);
    case key::kTab:
      return {next_on_row(fields), true};
    case key::kShiftTab:
      return {prev_on_row(fields), true};
    case key::kRight:
    case key::kF8:
    case key::ctrl('d'):
      es.text_start = addendum::text_state().cur.pos;
      return stay;
    case key::kF6:
      return {library::import_documents(f), true};
    case key::kAltEquals:
      calculate(fields[f], values[f], geometries);
      return stay;
    case key::kF2:
      save_report_and_addendum();
      return stay;
    case key::kF4:
      return menu_flag ? leave : stay;
    case key::kEsc:
      st.save_on_exit = false;
      key = key::kF3;
      return leave;
    case key::kF1:
    case key::kShiftF1:
    case key::kF3:
    case key::kF10:
    case key::kPgUp:
    case key::kPgDn:
    case key::kAltZ:
      return leave;
    case key::kAltM:
      if (!on_grid() || !gate_open(FormGate::data_service, kReportFormCode)) return stay;
      st.save_on_exit = true;
      library::reset_doc_command();
      return leave;
    case key::kAltO:
      calc::grid_options();
      return redisplay;
    case key::kAltX:
      if (on_grid())
        extract_comps();
      else
        extract_section();
      return redisplay;
    default:
      break;
  }
  if (gate_key(key, gate)) return stay;  // no feature of this form answers these keys
  if (key::is_column_swap(key)) {
    if (on_grid()) calc::swap_columns(static_cast<KeyCode>(key));
    return redisplay;
  }
  if (key::is_comparable_jump(key)) {
    if (!on_grid()) return stay;
    return calc::jump_to_comparable(static_cast<KeyCode>(key)) != 0 ? leave : redisplay;
  }
  const int type = fields[f].type();
  if (is_box_type(type)) {
    f = edit_box(fields, values, f, key, group_boxes(fields, f));
    if (printable(key)) key = 0;
    return forward_to(fields, f);
  }
  return stay;  // the code field's key hook, and text fields, keep the field
}

}  // namespace form::editor
