// Laying out the grid pages and page I for paper: the caption column taken from page D, and
// the totals spread over one more row or without their percentages.
#include "delivery/grid_print_layout.h"

#include <algorithm>

#include "calc/grid_layout.h"
#include "delivery/box_chars.h"
#include "delivery/field_values.h"
#include "delivery/form_page_capture.h"
#include "form/screen_tables.h"

namespace delivery {

namespace {

constexpr char kPrintPercentages[] = "T-1-6";

// Page D ("SALES COMPARISON ITEM LABELS") draws the item column of the grid inside its frame;
// those cells are the captions, the column after them holds the line that closes them off.
constexpr char kItemPage = 'D';
constexpr int kItemColumn = 29;
constexpr int kCaptionWidth = kGridCaptionColumns - 1;
constexpr int kCaptionLineColumn = kCaptionWidth;
static_assert(kItemColumn + kCaptionWidth <= kPageColumns);

// Which row of page D gives the caption of which row of the grid: "ITEM" over the headings,
// each item beside its row (two rows for the concessions and for the indicated value, as on
// page D).  "VALUE ADJUSTMENTS" heads no row of the grid and does not print there.
struct CaptionRow {
  int item_row, grid_row;
};
constexpr int kHeadingRow = 3;  // the grid's column headings, the first row with a caption
constexpr CaptionRow kCaptionRows[] = {
    {3, kHeadingRow}, {5, 4},   {6, 6},   {7, 7},   {8, 8},   {9, 9},
    {11, 10},         {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15},
    {17, 16},         {18, 17}, {19, 18}, {20, 20}, {21, 21}, {22, 22},
};

bool is_blank(const PrintedCell& cell) { return printed_char(cell) == ' ' || cell.ch == 0; }

// Moves `count` cells from `first` on of one row to the same columns of another; what is left
// behind is blank.
void move_cells(PrintedRow& from, PrintedRow& to, int first, int count, int width) {
  for (int c = std::max(first, 0); c < first + count && c < width; ++c) {
    to[c] = from[c];
    from[c] = PrintedCell{};
  }
}

void blank_cells(PrintedRow& row, int first, int count, int width, bool labels_only) {
  for (int c = std::max(first, 0); c < first + count && c < width; ++c)
    if (!labels_only || row[c].ink == Ink::label) row[c] = PrintedCell{};
}

// Moves `count` cells from `first` on one column to the right, when the cell they move into
// is blank.
void shift_right(PrintedRow& row, int first, int count, int width) {
  const int last = first + count - 1;
  if (first < 0 || last + 1 >= width || !is_blank(row[last + 1])) return;
  for (int c = last; c >= first; --c) row[c + 1] = row[c];
  row[first] = PrintedCell{};
}

// A new row after row r, blank but for the lines that run down through it: under each cell of
// the row below that has an arm upward, an upright line of the same kind.
void insert_row_after(PrintedPage& page, int r) {
  PrintedRow fresh{};
  if (r + 1 < static_cast<int>(page.rows.size())) {
    const PrintedRow& below = page.rows[r + 1];
    for (int c = 0; c < page.width(); ++c) {
      const Arms arms = box_arms(below[c].ch);
      if (arms.up != 0 && below[c].ink != Ink::blank)
        fresh[c] = PrintedCell{box_char({arms.up, 0, arms.up, 0}), below[c].ink};
    }
  }
  page.rows.insert(page.rows.begin() + r + 1, fresh);
}

// Cell (r, c), left blank, takes the upright line of the cell above it when that one runs down.
void continue_upright(PrintedPage& page, int r, int c) {
  if (r < 1 || c < 0 || c >= page.width()) return;
  const PrintedCell& above = page.rows[r - 1][c];
  const Arms arms = box_arms(above.ch);
  if (arms.down != 0 && above.ink != Ink::blank)
    page.rows[r][c] = PrintedCell{box_char({arms.down, 0, arms.down, 0}), above.ink};
}

// Where the run of text that ends at the screen's right edge (the report name on the title
// row) begins, single blanks inside it included; screen_width when no text ends there.
int right_run_start(const PrintedRow& row, int screen_width) {
  int c = screen_width;
  while (c > 0) {
    const bool inner_blank = c < screen_width && c >= 2 && !is_blank(row[c - 2]);
    if (!is_blank(row[c - 1]) || inner_blank) {
      --c;
      continue;
    }
    break;
  }
  return c;
}

// Moves every cell right by kGridCaptionColumns.  On the title rows above the headings only
// the text at the right edge moves that far; the centred titles move half as much, so that
// they stay centred on the wider page.
void make_room_for_captions(PrintedPage& page, int heading_row) {
  const int screen_width = page.width();
  page.columns = screen_width + kGridCaptionColumns;
  for (int r = 0; r < static_cast<int>(page.rows.size()); ++r) {
    PrintedRow& row = page.rows[r];
    const int right_run = r < heading_row ? right_run_start(row, screen_width) : 0;
    PrintedRow moved{};
    for (int c = 0; c < screen_width; ++c) {
      const int by = c >= right_run ? kGridCaptionColumns : kGridCaptionColumns / 2;
      if (c + by < page.width()) moved[c + by] = row[c];
    }
    row = moved;
  }
}

void put_captions(PrintedPage& page, const PrintedPage& items) {
  const int rows = static_cast<int>(page.rows.size());
  for (const CaptionRow& cr : kCaptionRows) {
    if (cr.item_row >= static_cast<int>(items.rows.size()) || cr.grid_row >= rows) continue;
    for (int c = 0; c < kCaptionWidth; ++c) {
      PrintedCell cell = items.rows[cr.item_row][kItemColumn + c];
      if (cell.ink != Ink::blank) cell.ink = Ink::label;  // page D's values are captions here
      page.rows[cr.grid_row][c] = cell;
    }
  }
}

// The line after the captions: it runs down from the headings, and from the top of the
// totals' box on it takes the place of the box's left edge, so that the captions of the totals
// stand before the line as the others do.  Without a box below, it ends above box_top.
void draw_caption_line(PrintedPage& page, int heading_row, int box_top) {
  const int rows = static_cast<int>(page.rows.size());
  if (box_top >= rows) return;
  // The box's left edge stands one column further on, from its top corner down to its bottom
  // corner (the subject's "$" covers it on one row).
  const Arms top = box_arms(page.rows[box_top][kGridCaptionColumns].ch);
  int bottom = -1;
  for (int r = box_top + 1; r < rows && bottom < 0 && top.right != 0 && top.down != 0; ++r) {
    const Arms a = box_arms(page.rows[r][kGridCaptionColumns].ch);
    if (a.up != 0 && a.down == 0) bottom = r;
  }
  const int last = bottom < 0 ? box_top - 1 : bottom;
  for (int r = heading_row; r <= last; ++r) {
    PrintedCell& edge = page.rows[r][kGridCaptionColumns];
    const Arms a = box_arms(edge.ch);
    const bool in_box = bottom >= 0 && r >= box_top;
    const std::uint8_t across = in_box ? a.right : 0;
    // Upright all the way, as the grid's own lines are from the headings on; turning into the
    // box's bottom edge on its last row.
    const std::uint8_t down = r < last || bottom < 0 ? 1 : 0;
    page.rows[r][kCaptionLineColumn] = PrintedCell{box_char({1, across, down, 0}), Ink::label};
    // The box's own edge gives way: its corners become the top and bottom lines.
    if (in_box && is_box_char(edge.ch))
      edge = across != 0 ? PrintedCell{box_char({0, across, 0, across}), edge.ink} : PrintedCell{};
  }
}

// The totals of the three comparables, fields first_total + 4k on: net adjustment, gross and
// net percentages (each followed by "%") and the indicated value (after "$").  Screen column
// c stands in page column c + offset; the cells before the offset (the captions) go with the
// indicated values when they move.
void lay_out_totals(PrintedPage& page, int table, int first_total, int offset) {
  const form::FieldEntry* fields = form::value_tables[table].fields;
  const int count = form::field_count(fields);
  const int width = page.width();
  const int last_total = first_total + 3 + (calc::kTotalsPerColumn * 2);
  if (last_total >= count) return;
  const int row = fields[first_total + 1].row;
  if (row < 1 || row + 1 >= static_cast<int>(page.rows.size())) return;
  const bool percentages = prints_adjustment_percentages();
  if (percentages) {
    insert_row_after(page, row);
    move_cells(page.rows[row], page.rows[row + 1], 0, offset, width);
    // The subject's value, with its "$" over the box's left edge, stands with the indicated
    // values; the edge it covered on the percentages' row is drawn again.
    const form::FieldEntry& subject = fields[first_total - 1];
    if (subject.row == row && subject.col > 0) {
      const int dollar = subject.col - 1 + offset;
      move_cells(page.rows[row], page.rows[row + 1], dollar, subject.width + 1, width);
      continue_upright(page, row, dollar);
    }
  }
  for (int k = 0; k < 3; ++k) {
    const int net = first_total + calc::kTotalsPerColumn * k;
    const form::FieldEntry& gross_pct = fields[net + 1];
    const form::FieldEntry& net_pct = fields[net + 2];
    const form::FieldEntry& value = fields[net + 3];
    if (percentages) {
      // "$" and the value down a row, then the net percentage and its "%" one column on.
      move_cells(page.rows[row], page.rows[row + 1], value.col - 1 + offset, value.width + 1,
                 width);
      shift_right(page.rows[row], net_pct.col + offset, net_pct.width + 1, width);
    } else {
      // Both percentages with their "%", and the "GROSS" over the first.
      blank_cells(page.rows[row], gross_pct.col + offset,
                  net_pct.col + net_pct.width + 1 - gross_pct.col, width, false);
      blank_cells(page.rows[row - 1], gross_pct.col + offset, gross_pct.width + 1, width, true);
    }
  }
}

}  // namespace

bool prints_adjustment_percentages() {
  int row = -1, index = -1;
  if (!form::parse_field_code(kPrintPercentages, &row, &index)) return false;
  const char answer = field_value(form::value_table_of_row(row), index)[0];
  return answer == 'Y' || answer == 'y';
}

void lay_out_grid_for_print(PrintedPage& page, int row) {
  if (row < 0 || row >= form::kScreenCount) return;
  const form::ScreenEntry& screen = form::screen_table[row];
  const int table = form::value_table_of_row(row);
  if (calc::is_table_a_page(screen.letter) || calc::is_table_b_page(screen.letter)) {
    if (screen.frame == nullptr) return;
    const PrintedPage items = capture_form_page(form::screen_row(kItemPage, 0));
    make_room_for_captions(page, kHeadingRow);
    put_captions(page, items);
    lay_out_totals(page, table, calc::kFirstTotal, kGridCaptionColumns);
    draw_caption_line(page, kHeadingRow, screen.frame->top);
  } else if (screen.letter == 'I') {
    lay_out_totals(page, table, calc::kCommentsFirstTotal, 0);
  }
}

}  // namespace delivery
