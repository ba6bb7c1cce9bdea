// Field values read and written through the value store, by value table and field index.
#include "delivery/field_values.h"

#include <cstring>

#include "form/screen_tables.h"
#include "form/value_store.h"

namespace delivery {

namespace {

// The layout of the field and its value slot; both null for no such field.
struct Field {
  const form::FieldEntry* entry = nullptr;
  char* value = nullptr;
};

Field field(int table, int index) {
  if (table < 0 || table >= form::kValueTableCount || index < 0) return {};
  const form::FieldEntry* fields = form::value_tables[table].fields;
  char** values = form::table_values(table);
  if (values == nullptr || index >= form::field_count(fields)) return {};
  return {&fields[index], values[index]};
}

}  // namespace

const char* field_value(int table, int index) {
  const Field f = field(table, index);
  return f.value != nullptr ? f.value : "";
}

bool set_field_value(int table, int index, std::string_view text) {
  const Field f = field(table, index);
  if (f.entry == nullptr || f.value == nullptr || text.size() > f.entry->width) return false;
  std::memcpy(f.value, text.data(), text.size());
  f.value[text.size()] = '\0';
  return true;
}

bool table_holds_value(int table) {
  if (table < 0 || table >= form::kValueTableCount) return false;
  const form::FieldEntry* fields = form::value_tables[table].fields;
  for (int i = 0; !fields[i].is_end(); ++i) {
    const int type = fields[i].type();
    if (!form::is_computed(type) && type != form::FIELD_HIDDEN && field_value(table, i)[0] != '\0')
      return true;
  }
  return false;
}

}  // namespace delivery
