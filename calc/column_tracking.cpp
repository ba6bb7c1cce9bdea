// Which grid column is edited as the cursor moves: Tab and Shift-Tab across the columns, PgUp
// and PgDn out of the grid, the edit range kept to the column, off its end and up out of it.
#include "calc/column_tracking.h"

#include "calc/field_helpers.h"
#include "calc/grid_layout.h"
#include "console/colours.h"
#include "form/grid_columns.h"
#include "form/module_state.h"
#include "form/screen_tables.h"

namespace calc {

namespace {

// The column, page and screen row that the editor continues in.
void set_column(int column, char letter) {
  form::ModuleState& st = form::state();
  st.grid_column = column;
  st.current_page = letter;
  st.current_screen = form::screen_row(letter, 0);
}

// Heading label of a column of a table's screens, drawn in a colour (its own, or colour 5).
void draw_heading(GridTable table, int column, bool highlighted) {
  if (column < kSubjectColumn || column > kLastColumn) return;
  const int row = form::screen_row(table == GridTable::A ? 'E' : 'O', 0);
  const form::LabelEntry& heading = form::screen_table[row].labels[kGridHeadingLabel[column]];
  put_text_shown(heading.row, heading.col, heading.text,
                 highlighted ? colour::kHighlight : heading.colour);
}

// Tab and Shift-Tab: the column that holds next (a negative next counts as beyond the last).
void follow_tab(GridTable table, int next) {
  form::ModuleState& st = form::state();
  draw_heading(table, st.grid_column, false);
  const auto n = static_cast<unsigned>(next);
  constexpr char kLetters[2][5] = {{0, 'E', 'F', 'G', 'H'}, {0, 0, 'O', 'P', 'Q'}};
  int column = kLastColumn;
  for (int c = table == GridTable::A ? kSubjectColumn : 2; c < kLastColumn; ++c) {
    if (n <= static_cast<unsigned>(kGridLastField[c])) {
      column = c;
      break;
    }
  }
  set_column(column, kLetters[table == GridTable::A ? 0 : 1][column]);
  draw_heading(table, column, true);
}

int track_column(int next, int key, GridTable table) {
  const bool a = table == GridTable::A;
  if (key == key::kPgUp)
    set_column(a ? kSubjectColumn : 2, a ? 'E' : 'O');
  else if (key == key::kPgDn)
    set_column(kLastColumn, a ? 'H' : 'Q');
  else if (key == key::kTab || key == key::kShiftTab)
    follow_tab(table, next);
  return next;
}

bool moves_up(int key) {
  return key == key::kUp || key == key::kF5 || key == key::ctrl('e') || key == -1;
}

bool ends_column(int key) {
  return key == key::kReturn || key == key::kF9 || key == key::kDown || key == key::ctrl('x');
}

}  // namespace

int track_column_a(int next, int key) { return track_column(next, key, GridTable::A); }
int track_column_b(int next, int key) { return track_column(next, key, GridTable::B); }

int keep_column_range(int next, int key) {
  form::ModuleState& st = form::state();
  const int column = st.grid_column;
  if (column < kSubjectColumn || column > kLastColumn) return next;
  const auto first = static_cast<unsigned>(kGridFirstField[column]);
  const auto end = static_cast<unsigned>(kGridLastField[column] + 1);
  const auto n = static_cast<unsigned>(next);
  if (key == key::kF10 || n < first || n > end) {
    st.resume_field = -1;
    st.return_field = -1;
    st.edit_first = kGridFirstField[column];
    st.edit_last = kGridLastField[column] + 1;
  }
  return next;
}

int leave_column_end(int next, int key) {
  keep_column_range(next, key::kF10);
  return ends_column(key) ? kLeavePage : next;
}

int leave_column_start(int next, int key) {
  form::ModuleState& st = form::state();
  const int page = st.current_page;
  int lowest = 0;
  char last = 0, following = 0;
  if (is_table_a_page(page) || (page == 'I' && st.current_subscreen == 0)) {
    lowest = kSubjectColumn;
    last = 'H';
    following = 'I';
  } else if (is_table_b_page(page) || (page == 'R' && st.current_subscreen == 0)) {
    lowest = 2;
    last = 'Q';
    following = 'R';
  } else {
    return next;
  }
  // PgUp from the page after the grid: navigation's PgUp then arrives at the half's first page.
  if (page == following && key == key::kPgUp) {
    if (page == 'I')
      set_column(2, 'F');
    else
      set_column(3, 'P');
    return next;
  }
  const bool at_column_start = st.grid_column >= kSubjectColumn && st.grid_column <= kLastColumn &&
                               st.current_field == kGridFirstField[st.grid_column];
  if (!moves_up(key) || (page != following && !at_column_start)) return next;
  if (st.grid_column > lowest) {
    st.edit_last = kGridLastField[st.grid_column - 1];
    st.grid_column -= 1;
    st.current_page -= 1;
    st.current_screen -= 1;
    return kLeaveDropKey;
  }
  if (st.grid_column == lowest) {
    st.grid_column = 0;
    return kLeaveDropKey;
  }
  if (st.grid_column != 0) return next;
  // Up out of the first field of the page after the grid: the last column's last field.
  if (st.current_field != 0) return next;
  st.edit_last = kGridLastField[kLastColumn];
  st.grid_column = kLastColumn;
  st.current_page = last;
  st.current_screen -= 1;
  return kLeaveDropKey;
}

void page_column_keys(KeyCode key) {
  const form::ModuleState& st = form::state();
  const int page = st.current_page;
  if (is_table_a_page(page))
    track_column_a(-1, key);
  else if ((page == 'I' || page == 'R') && st.current_subscreen == 0)
    leave_column_start(-1, key);
  else if (is_table_b_page(page))
    track_column_b(-1, key);
}

}  // namespace calc
