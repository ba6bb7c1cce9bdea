// The whole form as constant data: the 30 screens in their order, the 25 value tables in
// report-file order, the choice strings of box groups and the lookups over them; and the two
// parts that change at run time, the custom page U and the label of T-1-4.  The values are in
// the value store (form/value_store.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "form/page_sets.h"
#include "form/screen_types.h"

namespace form {

constexpr int kScreenCount = 30;
constexpr int kValueTableCount = 25;
constexpr int kFieldCount = 623;
constexpr int kValueCount = kFieldCount;  // one value per entry of the 25 value tables
constexpr int kChoiceStringCount = 12;

// Rows 0..29 of the screen table (A B B B C C D E F G H I J K L M O P Q
// R R R R R R S S S T U), followed by an end entry.
extern const ScreenEntry screen_table[kScreenCount + 1];

struct ValueTable {
  const char* name;  // "A", "K", "B1", ..., "E-H", "O-Q", ..., "U"
  const FieldEntry* fields;
};
// In report-file order: A, K, B1-3, C1-2, D, E-H, I, J, L, M, O-Q, R1-6, S1-3, T, U.  E-H and
// O-Q share one layout but for O-Q's subject column, S1 to S3 share one layout outright.
extern const ValueTable value_tables[kValueTableCount];

extern const char choice_strings[kChoiceStringCount][16];

// Grid screens: the first field index of grid column 1 to 4 and the index of its heading
// label in the grid's label table (index 0 unused).
constexpr int kGridFirstField[5] = {0, 0, 12, 36, 60};
constexpr int kGridHeadingLabel[5] = {0, 8, 13, 17, 21};

// Screen row of a page letter and sub-screen (0 first); -1 if there is none.
int screen_row(char letter, int subscreen);
// Sub-screen index of a screen row (its position among rows of its letter).
int subscreen_of(int row);
// Value-table index (0..24) of a screen row; -1 when the row is not a screen.
int value_table_of_row(int row);
const FieldEntry* field_at(int row, int field_index);
int field_count(const FieldEntry* fields);  // entries before the end marker
int label_count(const LabelEntry* labels);
int group_size(const FieldEntry* fields, int head);  // 1 + following FIELD_BOX entries
// The editable end: the count less the trailing entries of types 4, 6, 7, 11.
int editable_end(const FieldEntry* fields);
// "%c-%d-%d" of the screen row's letter, sub-screen + 1 and field index + 1.
void field_code(int row, int field_index, char* out, std::size_t out_size);
// The screen row and field index a field code names; false when it names no field.
bool parse_field_code(const char* code, int* row, int* field_index);
// The one-line shape of a field: {width, row, col, width, width, 0, 0, 0, 0}.
TextGeometry one_line_shape(const FieldEntry& field);
// The geometry a field is laid out through: for a text-like field its screen's geometry
// `layout` (the one-line shape when layout is 0); any other field's layout byte names no
// geometry, so it gets its one-line shape.
TextGeometry field_geometry(const FieldEntry& field, const TextGeometry* geometries);
// The same by screen row and field index (an empty shape for no field).
TextGeometry field_geometry(int row, int field_index);

// Screen U, the custom page.  custom_fields is U's field table (20 entries and the end
// marker), filled once at start-up from the definition file; entry n's label points at
// custom_label_text[n], an empty 26-byte buffer (at most 25 characters and the zero).  The
// custom page loader may write a label into that buffer or point the entry's label elsewhere,
// and may change kind, width (never above 50, the size of the value) and format.
constexpr int kCustomFieldCount = 20;
constexpr std::size_t kCustomLabelSize = 26;
constexpr std::uint16_t kCustomFieldWidth = 50;
extern FieldEntry custom_fields[kCustomFieldCount + 1];
extern char custom_label_text[kCustomFieldCount][kCustomLabelSize];
// Puts U back as it stands before the definitions are read (all hidden, empty labels).
void reset_custom_page();

// The label of T-1-4: 46 characters and the zero, rebuilt with the price-basis unit while the
// program runs; reset_price_basis_label puts the text back to its first form.
constexpr std::size_t kPriceBasisLabelSize = 47;
extern char price_basis_label[kPriceBasisLabelSize];
void reset_price_basis_label();

// U and the T-1-4 label back to their first form.
void reset_screen_tables();

}  // namespace form
