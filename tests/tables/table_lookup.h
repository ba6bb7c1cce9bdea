// Test helper: finds a field or a static label of the screen tables by its field code or
// position, the way the rest of the module names them.
#pragma once
#include <string>

#include "form/screen_tables.h"
#include "form/value_store.h"

namespace tables_test {

// The screen row and field index named by a field code such as "E-1-85"; false when the code
// does not parse or names no field.
inline bool parse_code(const std::string& code, int* row, int* index) {
  return form::parse_field_code(code.c_str(), row, index);
}

inline const form::FieldEntry* field_by_code(const std::string& code) {
  int row = -1, index = -1;
  return parse_code(code, &row, &index) ? form::field_at(row, index) : nullptr;
}

// The value of the field a code names; null for no such field.
inline char* value_by_code(const std::string& code) { return form::value_by_code(code.c_str()); }

inline const form::LabelEntry* label_at(int screen_row, int row, int col) {
  const form::LabelEntry* labels = form::screen_table[screen_row].labels;
  for (int i = 0; i < form::label_count(labels); ++i)
    if (labels[i].row == row && labels[i].col == col) return &labels[i];
  return nullptr;
}

}  // namespace tables_test
