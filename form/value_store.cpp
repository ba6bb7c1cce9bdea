// The field values: one buffer of width + 1 bytes per entry of the 25 value tables, allocated
// and released in value-table order, cleared for a new report, and sized for a save.
#include <cstring>

#include "console/exit.h"
#include "console/number_text.h"
#include "form/screen_tables.h"

namespace form {

namespace {

// A computed number shows the formatted zero (or its class's zero text) when cleared.
void write_zero_number(FieldEntry& field) {
  console::number_to_text(0.0, field.value, field.width, field.format, field.kind);
}

}  // namespace

void alloc_values() {
  for (const ValueTable& table : value_tables) {
    for (FieldEntry* f = table.fields; !f->is_end(); ++f) {
      if (f->value != nullptr) app::free_mem(&f->value);
      f->value = static_cast<char*>(app::alloc_mem(std::size_t{f->width} + 1));
      f->value[0] = '\0';
    }
  }
}

void free_values() {
  for (const ValueTable& table : value_tables)
    for (FieldEntry* f = table.fields; !f->is_end(); ++f) app::free_mem(&f->value);
}

void clear_value_table(FieldEntry* fields) {
  if (fields == nullptr) return;
  for (FieldEntry* f = fields; !f->is_end(); ++f) {
    if (f->value == nullptr) continue;
    if (f->type() == FIELD_CALC_NUMBER)
      write_zero_number(*f);
    else
      f->value[0] = '\0';
  }
}

void clear_all_values() {
  for (const ValueTable& table : value_tables) clear_value_table(table.fields);
}

std::uint32_t value_bytes_needed() {
  std::uint32_t total = 128 + 1;
  for (const ValueTable& table : value_tables) {
    for (const FieldEntry* f = table.fields; !f->is_end(); ++f) {
      std::size_t length = f->value != nullptr ? strnlen(f->value, f->width) : 0;
      total += static_cast<std::uint32_t>(length) + 1;
    }
  }
  return total;
}

}  // namespace form
