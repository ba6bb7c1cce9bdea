// Alt-X on a grid page: one comparable of another report (or all six) copied into the grid,
// with or without its adjustments, and both halves of the grid recomputed.
#include <cstring>
#include <iterator>
#include <string>

#include "addendum/extract.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"
#include "form/extract_box.h"
#include "form/extract_source.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/recalc.h"
#include "form/screen_tables.h"
#include "form/value_store.h"

namespace form {

namespace {

// A column of a grid table: the value table and its first field (0 the subject, 12, 36, 60).
struct GridColumn {
  int table;
  int first;
};
constexpr int kSubjectFirst = 0;
// Grid columns: 1 the subject, 2 to 4 the comparables of a table.
constexpr int kSubjectColumn = 1, kFirstComparableColumn = 2, kLastColumn = 4;
constexpr int kComparablesPerTable = 3;
static_assert(std::size(kGridFirstField) == kLastColumn + 1);

bool is_subject(const GridColumn& column) { return column.first == kSubjectFirst; }

// A value into a field: one longer than the field's width is taken from its first non-blank
// character and cut at the width.
void store_value(char* slot, const FieldEntry& field, const std::string& text) {
  const char* from = text.c_str();
  std::size_t length = text.size();
  if (length > field.width) {
    while (*from == ' ') ++from;
    length = strnlen(from, field.width);
  }
  std::memcpy(slot, from, length);
  slot[length] = '\0';
}

// The 24 rows of the target column from the source column (a comparable, or the subject through
// the rows they share); without adjustments the right-aligned rows (the adjustments and the
// price per unit) stay empty.  The fields of the table on the screen are drawn again.
void copy_column(const SourceReport& source, GridColumn from, GridColumn to, bool adjustments) {
  const FieldEntry* fields = value_tables[to.table].fields;
  char** values = table_values(to.table);
  const int row = state().current_screen;
  const bool on_screen = value_table_of_row(row) == to.table;
  for (int j = 0; j < kComparableFields; ++j) {
    const int f = to.first + j;
    std::string text;
    if (!is_subject(from))
      text = source.value(from.table, from.first + j);
    else if (kRowMap[j] >= 0)
      text = source.value(from.table, kRowMap[j]);
    if (!adjustments && fields[f].type() == FIELD_RTEXT) text.clear();
    store_value(values[f], fields[f], text);
    if (on_screen && fields[f].type() != FIELD_HIDDEN)
      draw_field(screen_table[row].fields, row_values(row), f, screen_table[row].geometries);
  }
}

// The source column of comparable number n (0 the subject, 1-3 table E-H, 4-6 table O-Q).
GridColumn source_column(int n) {
  if (n <= kComparablesPerTable)
    return {grid_table_a(), n == 0 ? kSubjectFirst : kGridFirstField[n + kSubjectColumn]};
  return {grid_table_b(), kGridFirstField[n - kComparablesPerTable + kSubjectColumn]};
}

}  // namespace

void extract_comps() {
  const ModuleState& st = state();
  if (st.grid_column > kLastColumn) return;  // no column of the grid
  const bool all = st.grid_column <= kSubjectColumn;
  const char* title = all ? kExtractAllCompsTitle : kExtractCompTitle;
  char path[addendum::kPathBufferSize];
  int number = 0;
  char adjustments = 0;
  {
    ExtractBox box(title);
    if (!box.ask_report_name(path)) return;
    if (!all && (number = box.ask_comparable_number()) < 0) return;
    if ((adjustments = box.ask_letter(kAdjustmentsQuestion, "YN")) == 0) return;
  }
  SourceReport source;
  if (!read_source_report(path, &source)) {
    show_bad_report(title);
    return;
  }
  const bool with_adjustments = adjustments == 'Y';
  if (all) {
    for (const int table : {grid_table_a(), grid_table_b()})
      for (int column = kFirstComparableColumn; column <= kLastColumn; ++column)
        copy_column(source, {table, kGridFirstField[column]}, {table, kGridFirstField[column]},
                    with_adjustments);
  } else {
    const int table = st.current_page >= 'O' ? grid_table_b() : grid_table_a();
    copy_column(source, source_column(number), {table, kGridFirstField[st.grid_column]},
                with_adjustments);
  }
  calc::recalc_half_a(calc::kForced, st.current_page < 'O' ? 1 : 0);
  calc::recalc_half_b(calc::kForced, st.current_page > 'N' ? 1 : 0);
  console::clear_keys();
}

}  // namespace form
