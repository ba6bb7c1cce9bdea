// The column commands of the grid pages: exchanging the current comparable with another,
// emptying the current column, and jumping to a comparable's page.
#include "calc/field_helpers.h"
#include "calc/grid.h"
#include "calc/grid_layout.h"
#include "console/keyboard.h"
#include "form/grid_columns.h"
#include "form/module_state.h"
#include "form/value_store.h"

namespace calc {

namespace {

void redraw_column(GridTable table, int column) {
  for (int i = kGridFirstField[column]; i <= kGridLastField[column]; ++i)
    redraw_unless_hidden(grid_field(table, i));
}

}  // namespace

void swap_columns(KeyCode key) {
  const form::ModuleState& st = form::state();
  const int page = st.current_page;
  if (!is_table_b_page(page) && !(is_table_a_page(page) && page != 'E')) {
    console::beep();
    return;
  }
  const int column = st.grid_column;
  if (!key::is_column_swap(key) || column < 2 || column > kLastColumn) return;
  const int n = (key - key::kFirstColumnSwap) / key::scan(1) + 1;  // Alt-1 .. Alt-6 -> 1 .. 6
  const GridTable table = table_of_page(page);
  const int current = comparable_of_column(table, column);
  if (n == current) return;
  // The value store exchanges the two columns' slots; the texts stay where they are.
  form::swap_comparables(current, n);
  const GridTable target = table_of_comparable(n);
  redraw_column(table, column);
  if (target == table) redraw_column(table, column_of_comparable(n));
  const bool on_a = table == GridTable::A;
  if (on_a || target == GridTable::A) recalc_half_a(kForced, on_a ? 1 : 0);
  if (!on_a || target == GridTable::B) recalc_half_b(kForced, on_a ? 0 : 1);
}

void clear_column() {
  const form::ModuleState& st = form::state();
  const int page = st.current_page;
  const int column = st.grid_column;
  if ((!is_table_a_page(page) && !is_table_b_page(page)) || column < kSubjectColumn ||
      column > kLastColumn)
    return;
  const GridTable table = table_of_page(page);
  for (int i = kGridFirstField[column]; i <= kGridLastField[column]; ++i) {
    const FieldCode f = grid_field(table, i);
    if (field_entry(f).type() == form::FIELD_CALC_NUMBER)
      put_field_number(f, 0.0);
    else
      put_field_text(f, "");
  }
  if (column == kSubjectColumn) {
    put_field_number(grid_field(table, kSubjectBase), 0.0);
    put_field_number(comments_field(kCommentsSubjectBase), 0.0);
  }
}

int jump_to_comparable(KeyCode key) {
  constexpr char kLetters[form::kComparableCount + 1] = {0, 'F', 'G', 'H', 'O', 'P', 'Q'};
  if (!key::is_comparable_jump(key)) return 0;
  const int n = (key - key::kFirstComparableJump) / key::scan(1) + 1;  // Ctrl-F1 .. -> 1 .. 6
  const char letter = kLetters[n];
  const int page = form::state().current_page;
  console::push_key(static_cast<KeyCode>(letter));
  // The other half is reached through the menu page: F1 comes out first.
  const bool other_half = table_of_comparable(n) == GridTable::A ? page >= 'O' : page < 'O';
  if (other_half) console::push_key(key::kF1);
  return letter;
}

}  // namespace calc
