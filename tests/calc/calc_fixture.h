// Fixture for the computing handlers: the field editor's fixture (screen, keys, values, state)
// with helpers that stand on a field as the editor does when it enters it, leave it through
// the exit triggers, and read what a field shows and in which colour.
#pragma once
#include <string>

#include "calc/calc_state.h"
#include "fieldedit/editor_fixture.h"
#include "form/field_editor.h"
#include "form/recalc.h"
#include "form/value_store.h"

namespace calc_test {

using console_test::attribute_of;

class CalcFixture : public fieldedit_test::EditorFixture {
 protected:
  // The page of a field drawn, and the editor standing on the field with its text as the
  // saved text (so the field counts as changed once a test types into it).
  void stand_on(const std::string& code) {
    const int index = open(code);
    const form::FieldEntry* fields = form::screen_table[row_].fields;
    char** values = form::row_values(row_);
    // Entered from elsewhere, so that a group head notes its boxes too.
    form::state().current_field = -1;
    form::snapshot_field(fields, values, index);
    form::state().current_field = index;
    form::FieldEditorState& es = form::field_editor_state();
    es.current_table = fields;
    es.current_values = values;
  }
  // What the editor does before the exit triggers: the typed text stored into the field.
  static void type(const std::string& code, const char* text) { set_value(code, text); }
  // Stands on the field, types the text into it and leaves it forward with Enter; gives the
  // field the triggers send the cursor to.
  int enter(const std::string& code, const char* text) {
    stand_on(code);
    type(code, text);
    return leave_forward();
  }
  // The exit triggers of the field stood on, with the next field and key the editor chose.
  static int leave(int next, int key) { return calc::run_exit_triggers(next, key); }
  static int leave_forward(int key = key::kReturn) {
    return leave(form::state().current_field + 1, key);
  }

  // The cells of a one-line field.
  static std::string shown(const std::string& code) {
    const form::FieldEntry& f = field(code);
    return text_at(f.row, f.col, f.width);
  }
  // Every cell of a one-line field in one colour.
  static bool in_colour(const std::string& code, int colour) {
    const form::FieldEntry& f = field(code);
    for (int i = 0; i < f.width; ++i)
      if (attr_at(f.row, f.col + i) != attribute_of(colour)) return false;
    return true;
  }
  static void set_host_byte(std::size_t offset, int value) {
    platform::host().set_byte(offset, static_cast<std::uint8_t>(value));
  }
};

}  // namespace calc_test
