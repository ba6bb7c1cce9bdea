// The three trigger tables against the rows of the form's description: count, order, pages,
// ranges and handlers (the grid blocks rebuilt from their rule, c = 12, 36, 60), every range
// inside its page's field table, and field codes read at compile time.
#include "calc/trigger_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/carry_forward.h"
#include "calc/column_tracking.h"
#include "calc/forward_skips.h"
#include "calc/grid.h"
#include "calc/invoice_totals.h"
#include "calc/neighbourhood_checks.h"
#include "calc/options_page.h"
#include "calc/site_area.h"
#include "form/grid_columns.h"
#include "form/screen_tables.h"

namespace calc_test {
namespace {

using calc::code;

// A code such as F-1-19 counts its page part and its field from 1, while the parsed result counts
// both from 0, so F-1-19 becomes sub 0, index 18. A misread code fails the build here, before the
// tables below can be compared.
static_assert(code("F-1-19").letter == 'F' && code("F-1-19").sub == 0 &&
              code("F-1-19").index == 18);
static_assert(code("R-6-1").sub == 5 && code("R-6-1").index == 0);
// A code without a field part names a whole page and gives index -1. PAGE_ROW relies on this form
// and takes only letter and sub from it.
static_assert(code("B-2").sub == 1 && code("B-2").index == -1);
static_assert(code("E-1-97").index == 96);

// One expected row of the exit or entry table. Sub, first and last count from 0 and last is
// inclusive. The name only labels failure messages; the handler pointer is what gets compared.
struct Row {
  char letter;
  int sub, first, last;
  calc::FieldHandler handler;
  const char* name;
};
struct PageRow {
  char letter;
  int sub;
  calc::PageHandler handler;
  const char* name;
};

// Letter and sub come from first_code alone; last_code gives nothing but its index, so both codes
// must name the same page. The handler is written without calc::, because the macro adds the
// namespace and also turns the bare word into the row's name.
#define FIELD_ROW(first_code, last_code, handler)                                                 \
  Row {                                                                                           \
    code(first_code).letter, code(first_code).sub, code(first_code).index, code(last_code).index, \
        calc::handler, #handler                                                                   \
  }
#define PAGE_ROW(page_code, handler) \
  PageRow { code(page_code).letter, code(page_code).sub, calc::handler, #handler }

// The 14 rows of a grid page whose comparable column starts at c (fields counted from 0).
void grid_block(std::vector<Row>& rows, char page, int c, bool table_a) {
  // The two tables share one layout and differ in these three handlers; the column-range handlers
  // further down are the same for both.
  const auto sign = table_a ? calc::auto_sign_a : calc::auto_sign_b;
  const auto recalc = table_a ? calc::recalc_column_a : calc::recalc_column_b;
  const auto track = table_a ? calc::track_column_a : calc::track_column_b;
  // Every second field from c + 6 to c + 22 has a row of its own, nine in all. With c = 12 these
  // are indexes 18, 20 ... 34, which are F-1-19, F-1-21 ... F-1-35.
  for (int i = c + 6; i <= c + 22; i += 2) rows.push_back({page, 0, i, i, sign, "auto_sign"});
  rows.push_back({page, 0, c + 3, c + 23, recalc, "recalc_column"});
  // This range does not depend on c: it covers all three columns and the subject's fields before
  // them. The last column, c = 60, ends at 60 + 23 = 83 as well.
  rows.push_back({page, 0, 0, 83, track, "track_column"});
  rows.push_back({page, 0, c, c + 23, calc::keep_column_range, "keep_column_range"});
  rows.push_back({page, 0, c + 23, c + 23, calc::leave_column_end, "leave_column_end"});
  rows.push_back({page, 0, c, c, calc::leave_column_start, "leave_column_start"});
}

// The list is compared position by position, so rows with the same range, such as the three for
// B-1-19 ... B-1-24, must keep their order too. The count comes to 20 rows here, 14 for each of
// six grid pages and 15 others: 119.
std::vector<Row> expected_exit_rows() {
  std::vector<Row> rows = {
      FIELD_ROW("A-1-3", "A-1-4", carry_address),
      FIELD_ROW("A-1-11", "A-1-11", carry_sale_price),
      FIELD_ROW("A-1-12", "A-1-12", carry_sale_date),
      FIELD_ROW("B-1-1", "B-1-1", carry_location),
      FIELD_ROW("B-1-19", "B-1-24", total_land_use),
      FIELD_ROW("B-1-19", "B-1-24", skip_full_land_use),
      FIELD_ROW("B-1-19", "B-1-24", check_land_use_total),
      FIELD_ROW("B-1-26", "B-1-26", skip_change_lines),
      FIELD_ROW("B-1-37", "B-1-42", check_predominant),
      FIELD_ROW("B-2-1", "B-2-49", mark_rating_row),
      FIELD_ROW("B-2-45", "B-2-45", carry_location),
      FIELD_ROW("C-1-1", "C-1-1", recalc_site_area),
      FIELD_ROW("C-1-2", "C-1-2", carry_site_view),
      FIELD_ROW("C-1-8", "C-1-16", skip_utility_other),
      FIELD_ROW("C-2-5", "C-2-5", carry_site_view),
      FIELD_ROW("E-1-3", "E-1-4", show_subject_base),
      FIELD_ROW("E-1-1", "E-1-84", track_column_a),
      FIELD_ROW("E-1-1", "E-1-12", keep_column_range),
      FIELD_ROW("E-1-12", "E-1-12", leave_column_end),
      FIELD_ROW("E-1-1", "E-1-1", leave_column_start),
  };
  // Each column is 24 fields wide, so the starts 12, 36 and 60 give 12-35, 36-59 and 60-83 without
  // gap or overlap. Page E has only the 12 fields 0-11 as its column and no sign or recalc rows,
  // so its rows are written out above.
  grid_block(rows, 'F', 12, true);
  grid_block(rows, 'G', 36, true);
  grid_block(rows, 'H', 60, true);
  rows.push_back(FIELD_ROW("I-1-1", "I-1-3", leave_column_start));
  // The five amounts L-1-8 ... L-1-16, then the five descriptions L-1-7 ... L-1-15, one row each.
  for (int number : {8, 10, 12, 14, 16})
    rows.push_back({'L', 0, number - 1, number - 1, calc::total_invoice, "total_invoice"});
  for (int number : {7, 9, 11, 13, 15})
    rows.push_back(
        {'L', 0, number - 1, number - 1, calc::skip_empty_invoice_line, "skip_empty_invoice_line"});
  // L-1-17 and L-1-18 lie in this range and the next, and the tax row stands before the amount
  // due, which includes the tax. L-1-19 lies only in the next one, so a tax typed by hand is not
  // computed over.
  rows.push_back(FIELD_ROW("L-1-17", "L-1-18", compute_tax));
  rows.push_back(FIELD_ROW("L-1-16", "L-1-20", compute_amount_due));
  rows.push_back(FIELD_ROW("M-1-3", "M-1-6", carry_client));
  grid_block(rows, 'O', 12, false);
  grid_block(rows, 'P', 36, false);
  grid_block(rows, 'Q', 60, false);
  rows.push_back(FIELD_ROW("R-1-1", "R-1-3", leave_column_start));
  return rows;
}

std::vector<Row> expected_entry_rows() {
  std::vector<Row> rows = {FIELD_ROW("B-1-1", "B-1-42", highlight_range_headers)};
  // The std::string matters: looping over the bare literal would also visit its closing null
  // character and add a row for a page that does not exist.
  for (char page : std::string("EFGH"))
    rows.push_back({page, 0, 0, 83, calc::show_row_caption, "show_row_caption"});
  rows.push_back(FIELD_ROW("M-1-4", "M-1-6", note_client_address));
  for (char page : std::string("OPQ"))
    rows.push_back({page, 0, 0, 83, calc::show_row_caption, "show_row_caption"});
  return rows;
}

std::vector<PageRow> expected_draw_rows() {
  std::vector<PageRow> rows = {PAGE_ROW("B-2", mark_rating_rows),
                               PAGE_ROW("B-3", note_land_use_under),
                               PAGE_ROW("B-3", note_analysis_exceptions)};
  for (char page : std::string("EFGH"))
    rows.push_back({page, 0, calc::recalc_half_a, "recalc_half_a"});
  rows.push_back(PAGE_ROW("I-1", show_comment_totals));
  rows.push_back(PAGE_ROW("I-1", note_guidelines));
  // Two loops, not one: all three copy rows come before the first recalc row. Merging them would
  // alternate the handlers and no longer match the table's order.
  for (char page : std::string("OPQ"))
    rows.push_back({page, 0, calc::copy_subject_column, "copy_subject_column"});
  for (char page : std::string("OPQ"))
    rows.push_back({page, 0, calc::recalc_half_b, "recalc_half_b"});
  rows.push_back(PAGE_ROW("T-1", show_price_basis_label));
  return rows;
}

void expect_field_table(const calc::FieldTrigger* table, const std::vector<Row>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const calc::FieldTrigger& row = table[i];
    const Row& want = expected[i];
    const std::string where = "row " + std::to_string(i + 1) + " (" + want.name + ")";
    // Stops at an end marker that comes too early, so a short table is never read past its end.
    // ASSERT leaves only this helper, not the calling test.
    ASSERT_FALSE(row.is_end()) << where;
    EXPECT_EQ(row.letter, want.letter) << where;
    EXPECT_EQ(row.sub, want.sub) << where;
    EXPECT_EQ(row.first, want.first) << where;
    EXPECT_EQ(row.last, want.last) << where;
    EXPECT_EQ(row.handler, want.handler) << where;
  }
  const calc::FieldTrigger& end = table[expected.size()];
  EXPECT_TRUE(end.is_end());
  EXPECT_EQ(end.handler, calc::no_trigger);
  // The end row still has a callable handler, which hands back the next field unchanged.
  EXPECT_EQ(end.handler(42, key::kReturn), 42);
}

TEST(TriggerTables, ExitRowsAreTheRowsOfTheTextInOrder) {
  const std::vector<Row> expected = expected_exit_rows();
  // Ties the published row count to the list built here, so adding a trigger means changing the
  // table, the constant and the expected rows together.
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(calc::kExitTriggerRows));
  expect_field_table(calc::exit_triggers, expected);
}

TEST(TriggerTables, EntryRowsAreTheRowsOfTheTextInOrder) {
  const std::vector<Row> expected = expected_entry_rows();
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(calc::kEntryTriggerRows));
  expect_field_table(calc::entry_triggers, expected);
}

TEST(TriggerTables, DrawRowsAreTheRowsOfTheTextInOrder) {
  const std::vector<PageRow> expected = expected_draw_rows();
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(calc::kDrawTriggerRows));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string where = "row " + std::to_string(i + 1) + " (" + expected[i].name + ")";
    EXPECT_EQ(calc::draw_triggers[i].letter, expected[i].letter) << where;
    EXPECT_EQ(calc::draw_triggers[i].sub, expected[i].sub) << where;
    EXPECT_EQ(calc::draw_triggers[i].handler, expected[i].handler) << where;
  }
  EXPECT_TRUE(calc::draw_triggers[expected.size()].is_end());
}

// Every range starts at a field of its page and ends at one, except the two rows that the
// form's description itself gives past the last field: B-2-1 ... B-2-49 (B-2 has 48 fields; 49
// is its end marker) and R-1-1 ... R-1-3 (R-1 has one field).  No field matches there, so
// they run only for the fields that exist.
TEST(TriggerTables, EveryRangeLiesInsideItsPagesFieldTable) {
  struct Reach {
    char letter;
    int sub, last;
  };
  // Kept as indexes: B-2-49 is 48 and R-1-3 is 2.
  const Reach past_the_end[] = {{'B', 1, code("B-2-49").index}, {'R', 0, code("R-1-3").index}};
  for (const calc::FieldTrigger* table : {calc::exit_triggers, calc::entry_triggers}) {
    for (const calc::FieldTrigger* row = table; !row->is_end(); ++row) {
      // Turns the indexes back into a code for the message: letter B, sub 1, last 48 reads B-2-49.
      const std::string where = std::string(1, row->letter) + "-" + std::to_string(row->sub + 1) +
                                "-" + std::to_string(row->last + 1);
      const int screen = form::screen_row(row->letter, row->sub);
      // A page without a screen gives a negative row, which must not be used as an index into
      // screen_table.
      ASSERT_GE(screen, 0) << where;
      const int count = form::field_count(form::screen_table[screen].fields);
      EXPECT_LT(row->first, count) << where;
      bool given_past_the_end = false;
      for (const Reach& r : past_the_end)
        given_past_the_end |= r.letter == row->letter && r.sub == row->sub && r.last == row->last;
      // The listed exceptions must really reach past the end: B-2 has 48 fields and 48 >= 48
      // holds. If such a page gains enough fields, this fails and the exception has to be removed.
      if (given_past_the_end)
        EXPECT_GE(row->last, count) << where;
      else
        EXPECT_LT(row->last, count) << where;
    }
  }
  // Draw rows have no field range, so only the page itself is looked up.
  for (const calc::PageTrigger* row = calc::draw_triggers; !row->is_end(); ++row)
    EXPECT_GE(form::screen_row(row->letter, row->sub), 0) << row->letter << "-" << row->sub + 1;
}

}  // namespace
}  // namespace calc_test
