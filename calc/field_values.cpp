// Where the computing handlers find a field's layout and its text: the screen tables and the
// value store, reached in this one file.
#include "calc/field_helpers.h"
#include "form/screen_tables.h"
#include "form/value_store.h"

namespace calc {

namespace {

// What a code that names no field resolves to: width 0, an empty text.
char no_text[1] = "";
constexpr form::FieldEntry kNoField = {0, 0, "", form::FIELD_HIDDEN, 0, 0, 0, 0, 0};

char* value_of(FieldCode f) { return form::value_at(form::screen_row(f.letter, f.sub), f.index); }

}  // namespace

const form::FieldEntry& field_entry(FieldCode f) {
  const int row = form::screen_row(f.letter, f.sub);
  const form::FieldEntry* entry = form::field_at(row, f.index);
  return entry != nullptr && form::value_at(row, f.index) != nullptr ? *entry : kNoField;
}

char* field_text(FieldCode f) {
  if (char* value = value_of(f)) return value;
  no_text[0] = '\0';
  return no_text;
}

}  // namespace calc
