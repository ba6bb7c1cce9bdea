// The fields of the current screen as the library sees them: the screen's constant tables and
// the value slots of the value store.
#include "library/field_values.h"

#include <algorithm>
#include <cstring>

#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"

namespace library {

namespace {

// The range check stands before the table access; a null here makes the field total 0, so every
// field index is then refused.
const form::ScreenEntry* current_screen() {
  const int row = form::state().current_screen;
  if (row < 0 || row >= form::kScreenCount) return nullptr;
  return &form::screen_table[row];
}

// The field is checked against the table first, so the value store is asked only for fields the
// current screen has.
char* value_of(int field) {
  return field_entry(field) != nullptr ? form::value_at(form::state().current_screen, field)
                                       : nullptr;
}

}  // namespace

const form::FieldEntry* current_fields() {
  const form::ScreenEntry* s = current_screen();
  return s != nullptr ? s->fields : nullptr;
}

const form::TextGeometry* current_geometries() {
  const form::ScreenEntry* s = current_screen();
  return s != nullptr ? s->geometries : nullptr;
}

int field_total() { return current_fields() != nullptr ? form::field_count(current_fields()) : 0; }

int current_field_index() {
  const int f = form::state().current_field;
  return f >= 0 && f < field_total() ? f : -1;
}

const form::FieldEntry* field_entry(int field) {
  return field >= 0 && field < field_total() ? &current_fields()[field] : nullptr;
}

std::string field_text(int field) {
  const char* value = value_of(field);
  if (value == nullptr) return {};
  // The width bounds the read, so a value that fills its field needs no zero within it.
  return std::string(value, strnlen(value, field_entry(field)->width));
}

// The slot must have room for the width plus a zero: 12 characters for a field of width 10 store
// 10 and put the zero at index 10. Text after an embedded zero is dropped.
void set_field_text(int field, const std::string& text) {
  char* value = value_of(field);
  if (value == nullptr) return;
  const std::size_t n =
      std::min<std::size_t>(strnlen(text.c_str(), text.size()), field_entry(field)->width);
  std::memcpy(value, text.data(), n);
  value[n] = '\0';
}

}  // namespace library
