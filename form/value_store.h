// The values of the form, apart from its constant tables: one text of width + 1 bytes for each
// entry of the 25 value tables, reached through one slot per entry (so that two comparables
// exchange their values by exchanging slots), and the heading each screen draws highlighted.
#pragma once
#include <cstdint>

namespace form {

// Every entry of every value table gets its text, in value-table order, empty (alloc_mem ends
// the program when memory runs out); free_values releases them all.
void alloc_values();
void free_values();

// The slots of value table t (0 to 24) and of the value table that screen row `row` shows:
// slots[f] is the text of field f of its layout.  Null for no such table.  The slots are the
// same for the lifetime of the program; what they point at is allocated by alloc_values.
char** table_values(int table);
char** row_values(int row);

// A field's value by screen row and field index, and by field code ("F-1-5"); null when there
// is no such field or no value yet.
char* value_at(int row, int field);
char* value_by_code(const char* code);

// The comparables of the grid: 1 to 3 in the columns 2 to 4 of table E-H, 4 to 6 in those of
// table O-Q, 24 fields each.
constexpr int kComparableCount = 6;
constexpr int kComparableFields = 24;
// The subject field that shares each row of a comparable column, or -1: the row's value when a
// comparable column takes the subject's.
constexpr int kRowMap[kComparableFields] = {0, 1,  -1, 2,  3, 4,  -1, -1, -1, -1, 5,  -1,
                                            6, -1, 7,  -1, 8, -1, 9,  -1, 10, -1, 11, -1};
// Exchanges the value slots of comparables a and b (1 to 6), field by field; the texts
// themselves stay where they are.  Nothing happens for a number outside 1 to 6.
void swap_comparables(int a, int b);

// A computed number (FIELD_CALC_NUMBER) becomes the formatted zero, every other value empty:
// for one value table (nothing for an index outside 0 to 24), or for all 25 in their order.
void clear_value_table(int table);
void clear_all_values();

// The size of the report file a save writes: 128 + 1 + the sum of (length + 1) of all values.
std::uint32_t value_bytes_needed();

// The static label of screen row `row` that is drawn in the highlight colour instead of its
// own (the heading of the current grid column), -1 for none.
int highlighted_label(int row);
void set_highlighted_label(int row, int label);

// No value allocated and no label highlighted, as before start-up.
void reset_value_store();

}  // namespace form
