// The value store: the slots of all values in value-table order, their allocation, clearing and
// size, the exchange of two comparables, and the highlighted headings.
#include "form/value_store.h"

#include <array>
#include <cstring>
#include <utility>

#include "console/exit.h"
#include "console/number_text.h"
#include "form/screen_tables.h"

namespace form {

namespace {

// One flat array holds the slots of all tables back to back, so a table is just an offset into it.
// Slots start null, meaning no text is allocated yet.
struct ValueStore {
  std::array<char*, kValueCount> slots{};
  std::array<int, kScreenCount> highlighted{};  // label index, -1 none
  // Zero is a valid label index, so "none" has to be filled in explicitly.
  ValueStore() { highlighted.fill(-1); }
};

ValueStore& store() {
  static ValueStore s;
  return s;
}

// The slot index of the first field of each value table.
const std::array<int, kValueTableCount + 1>& first_slots() {
  // Running sum of the field counts, built on first use: tables of 30 and 12 fields would give 0,
  // 30, 42. The extra last entry is the total.
  static const std::array<int, kValueTableCount + 1> first = [] {
    std::array<int, kValueTableCount + 1> a{};
    for (int t = 0; t < kValueTableCount; ++t)
      a[t + 1] = a[t] + field_count(value_tables[t].fields);
    return a;
  }();
  return first;
}

// The table and first field of a comparable's column.
struct ComparableColumn {
  int table;
  int first;
};
// Expects n from 1 to 6, which the caller checks. For n = 5 the table is that of page O and the
// column is 2 + 4 % 3 = 3.
ComparableColumn comparable_column(int n) {
  const int table = value_table_of_row(screen_row(n <= 3 ? 'E' : 'O', 0));
  return {table, kGridFirstField[2 + (n - 1) % 3]};
}

}  // namespace

void alloc_values() {
  for (int t = 0; t < kValueTableCount; ++t) {
    const FieldEntry* fields = value_tables[t].fields;
    char** slots = table_values(t);
    for (int f = 0; !fields[f].is_end(); ++f) {
      // Releasing the old text first lets a repeated call replace the values without leaking them.
      app::free_mem(&slots[f]);
      slots[f] = static_cast<char*>(app::alloc_mem(std::size_t{fields[f].width} + 1));
      slots[f][0] = '\0';
    }
  }
}

void free_values() {
  for (char*& slot : store().slots) app::free_mem(&slot);
}

char** table_values(int table) {
  if (table < 0 || table >= kValueTableCount) return nullptr;
  return store().slots.data() + first_slots()[table];
}

char** row_values(int row) { return table_values(value_table_of_row(row)); }

char* value_at(int row, int field) {
  // This test must come first: it rejects a bad row or field before the slot array is indexed.
  if (field_at(row, field) == nullptr) return nullptr;
  return row_values(row)[field];
}

char* value_by_code(const char* code) {
  int row = -1, field = -1;
  return parse_field_code(code, &row, &field) ? value_at(row, field) : nullptr;
}

void swap_comparables(int a, int b) {
  if (a < 1 || a > kComparableCount || b < 1 || b > kComparableCount || a == b) return;
  const ComparableColumn x = comparable_column(a), y = comparable_column(b);
  char** xs = table_values(x.table);
  char** ys = table_values(y.table);
  // Each buffer keeps its allocated size when it moves, so field i needs the same width in both
  // columns. A text pointer fetched earlier now belongs to the other comparable.
  for (int i = 0; i < kComparableFields; ++i) std::swap(xs[x.first + i], ys[y.first + i]);
}

void clear_value_table(int table) {
  char** slots = table_values(table);
  // Also keeps a bad index from reaching value_tables below.
  if (slots == nullptr) return;
  const FieldEntry* fields = value_tables[table].fields;
  for (int f = 0; !fields[f].is_end(); ++f) {
    char* value = slots[f];
    if (value == nullptr) continue;
    const FieldEntry& field = fields[f];
    if (field.type() == FIELD_CALC_NUMBER)
      console::number_to_text(0.0, value, field.width, field.format, field.kind);
    else
      value[0] = '\0';
  }
}

void clear_all_values() {
  for (int t = 0; t < kValueTableCount; ++t) clear_value_table(t);
}

// Values "abc" and "" add 4 and 1 to the initial 129. An unallocated slot counts as an empty text,
// and no length counts beyond the field's width.
std::uint32_t value_bytes_needed() {
  std::uint32_t total = 128 + 1;
  for (int t = 0; t < kValueTableCount; ++t) {
    const FieldEntry* fields = value_tables[t].fields;
    char** slots = table_values(t);
    for (int f = 0; !fields[f].is_end(); ++f) {
      const std::size_t length = slots[f] != nullptr ? strnlen(slots[f], fields[f].width) : 0;
      total += static_cast<std::uint32_t>(length) + 1;
    }
  }
  return total;
}

int highlighted_label(int row) {
  return row >= 0 && row < kScreenCount ? store().highlighted[row] : -1;
}

// Only the row is checked; the label is stored as given.
void set_highlighted_label(int row, int label) {
  if (row >= 0 && row < kScreenCount) store().highlighted[row] = label;
}

// The slot array itself stays, so alloc_values can fill it again.
void reset_value_store() {
  free_values();
  store().highlighted.fill(-1);
}

}  // namespace form
