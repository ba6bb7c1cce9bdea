// Where things stand in the two grid tables (table A behind pages E to H, table B behind pages
// O to Q): the columns, the rows of a comparable column, the totals, and which table and
// comparable a page edits.
#pragma once
#include "calc/field_code.h"
#include "form/screen_tables.h"
#include "form/value_store.h"

namespace calc {

enum class GridTable { A, B };

// Grid columns 1 to 4 (index 0 unused): the first field and the heading label are the screen
// tables' (form::kGridFirstField, form::kGridHeadingLabel), the last field is this one.
using form::kGridFirstField;
using form::kGridHeadingLabel;
constexpr int kGridLastField[5] = {0, 11, 35, 59, 83};
constexpr int kSubjectColumn = 1;
constexpr int kLastColumn = 4;

// Rows of a comparable column (field index - its first field).
constexpr int kComparableRows = form::kComparableFields;
constexpr int kSalesPriceRow = 3;
constexpr int kPricePerUnitRow = 4;
constexpr int kFirstAdjustmentRow = 7;
constexpr int kAdjustmentCount = 9;  // rows 7, 9, ..., 23
constexpr int kFirstUserRow = 16;    // user rows 1-4: description 16, 18, 20, 22

// The subject column: sales price, price per unit, user rows 1-4 at 8-11.
constexpr int kSubjectSalesPrice = 2;
constexpr int kSubjectPricePerUnit = 3;
constexpr int kSubjectFirstUserRow = 8;
constexpr int kSubjectFields = 12;

// Totals: the subject's base value, then per comparable k (0-2) of the table the net
// adjustment, gross and net percentages and the indicated value at 85 + 4k ... 88 + 4k.
constexpr int kSubjectBase = 84;
constexpr int kFirstTotal = 85;
constexpr int kTotalsPerColumn = 4;
constexpr int kLastTotal = 96;

// Page I repeats the totals: its field 2 is the subject's base value, 3-14 the totals of the
// half it shows.
constexpr int kCommentsSubjectBase = 2;
constexpr int kCommentsFirstTotal = 3;

// The subject field that shares each row of a comparable column, or -1 (the value store's).
using form::kRowMap;

// A field of a grid table.
constexpr FieldCode grid_field(GridTable table, int index) {
  return {table == GridTable::A ? 'E' : 'O', 0, index};
}
// A field of page I.
constexpr FieldCode comments_field(int index) { return {'I', 0, index}; }

constexpr bool is_table_a_page(int letter) { return letter >= 'E' && letter <= 'H'; }
constexpr bool is_table_b_page(int letter) { return letter >= 'O' && letter <= 'Q'; }
// Table B for O, P and Q, table A for every other page.
constexpr GridTable table_of_page(int letter) {
  return is_table_b_page(letter) ? GridTable::B : GridTable::A;
}
// The comparable column (0-2) that a page edits: F and O 0, G and P 1, H and Q 2; -1 otherwise.
constexpr int comparable_of_page(int letter) {
  switch (letter) {
    case 'F':
    case 'O':
      return 0;
    case 'G':
    case 'P':
      return 1;
    case 'H':
    case 'Q':
      return 2;
    default:
      return -1;
  }
}
// The first field of comparable k (0-2) of a table.
constexpr int comparable_first(int k) { return kGridFirstField[k + 2]; }

// Comparable n (1-6): 1-3 are grid columns 2-4 of table A, 4-6 the same columns of table B.
constexpr GridTable table_of_comparable(int n) { return n <= 3 ? GridTable::A : GridTable::B; }
constexpr int column_of_comparable(int n) { return 2 + (n - 1) % 3; }
// The comparable (1-6) in grid column 2-4 of a table.
constexpr int comparable_of_column(GridTable table, int column) {
  return (table == GridTable::A ? 0 : 3) + column - 1;
}

}  // namespace calc
