// The field of an addendum section made current when the sections menu opens the section: the
// code becomes the field code of both editors, and the screen and field it names the current
// ones, so that the section's documents and extract follow the field.
#include <cstdio>

#include "addendum/form_commands.h"
#include "addendum/help.h"
#include "addendum/text_editor.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"

namespace form {

void select_section_field(const char* code) {
  int row = -1, field = 0;
  if (!parse_field_code(code, &row, &field)) {
    // The beginning and ending sections belong to no field.
    code = "";
    row = 0;
    field = 0;
  }
  ModuleState& st = state();
  st.current_screen = row;
  st.current_page = screen_table[row].letter;
  st.current_subscreen = subscreen_of(row);
  st.current_field = field;
  st.grid_column = screen_table[row].grid_column;
  FieldEditorState& es = field_editor_state();
  es.current_table = screen_table[row].fields;
  es.current_geometries = screen_table[row].geometries;
  es.current_values = row_values(row);
  std::snprintf(es.field_code, sizeof es.field_code, "%s", code);
  addendum::set_edited_field(code, nullptr, 0, kHelpPageFields);
}

}  // namespace form
