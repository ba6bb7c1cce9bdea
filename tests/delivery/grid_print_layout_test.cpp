// The grid pages and page I as they print: the item captions of page D beside the grid's rows,
// the adjustment percentages only where "Print Adjustment Percentages" says Y, and where they
// print, the indicated values on a row of their own so that no two figures touch.
#include "delivery/grid_print_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery/report_pages.h"
#include "delivery/text_copy.h"
#include "delivery_fixture.h"
#include "platform/cp437.h"

namespace {

using delivery::Ink;
using delivery::kGridCaptionColumns;
using delivery::PageChoice;
using delivery::PrintedPage;

constexpr int kCaptionLine = kGridCaptionColumns - 1;  // the column of the line after them

// The printed page whose title row holds `title`.
PrintedPage page_titled(const std::string& title) {
  for (const PrintedPage& p : delivery::form_pages(PageChoice{}))
    if (delivery::page_text(p).find(title) != std::string::npos) return p;
  ADD_FAILURE() << "no page " << title;
  return {};
}
PrintedPage grid_page() { return page_titled("SALES COMPARISON ANALYSIS"); }
PrintedPage comments_page() { return page_titled("COMMENTS ON SALES COMPARISON"); }

// The printed text of `count` columns of a row from `col` on (UTF-8, blanks kept).
std::string text(const PrintedPage& page, int row, int col, int count) {
  std::string out;
  if (row >= static_cast<int>(page.rows.size())) return out;
  for (int c = col; c < col + count && c < page.width(); ++c)
    out += platform::cp437_to_utf8(delivery::printed_char(page.rows[row][c]));
  return out;
}
std::string row_text(const PrintedPage& page, int row) { return text(page, row, 0, page.width()); }
// The caption column of a row, trailing blanks cut.
std::string caption(const PrintedPage& page, int row) {
  std::string t = text(page, row, 0, kCaptionLine);
  return t.erase(t.find_last_not_of(' ') + 1);
}
// Page column of screen column `col` of the grid.
constexpr int at(int col) { return kGridCaptionColumns + col; }

class GridPrintLayout : public delivery_test::DeliveryFixture {
 protected:
  // Comparable 1 of the grid: sales price 100000, adjustments -5000, 10 % and 12000, so net
  // 17000, gross 27000 (27.00 % and 17.00 %) and an indicated value of 117000.
  static void fill_comparable_1() {
    delivery_test::set_value("E-1-13", "1502 Oak Ridge");
    delivery_test::set_value("E-1-16", "100000");
    delivery_test::set_value("E-1-24", "-5000");
    delivery_test::set_value("E-1-26", "10%");
    delivery_test::set_value("E-1-28", "12000");
  }
};

// Every row of the grid carries the caption of page D's item column, the unit of the price
// per unit and the four rows the appraiser names included, in the grey of labels; the grid
// itself stands after the caption line as on the screen.
TEST_F(GridPrintLayout, EachRowCarriesItsCaption) {
  delivery_test::set_value("D-1-1", "Sq.Ft.");
  delivery_test::set_value("D-1-2", "Topography");
  delivery_test::set_value("D-1-3", "Utilities");
  delivery_test::set_value("D-1-4", "Zoning");
  delivery_test::set_value("D-1-5", "Frontage");
  delivery_test::set_value("E-1-17", "4.44");
  delivery_test::set_value("E-1-9", "Level");
  delivery_test::set_value("E-1-35", "100 ft");
  fill_comparable_1();
  const PrintedPage page = grid_page();
  ASSERT_EQ(page.width(), delivery::kWidestPageColumns);
  struct Case {
    int row;
    const char* caption;
    int col;  // screen column of a value on the row, -1 none
    const char* value;
  };
  const Case cases[] = {
      {3, "         ITEM", 3, "SUBJECT"},
      {4, " Address", 14, "1502 Oak Ridge"},
      {6, " Proximity to Subject", 0, "N/A"},
      {7, " Sales Price", 24, "$100000"},
      {8, " Price/ Sq.Ft.", 14, "4.44"},
      {9, " Data Source", -1, ""},
      {10, " Sales or Financing", 0, "N/A"},
      {11, " Concessions", 0, "N/A"},
      {12, " Date of Sale/Time", 28, "-5000"},
      {13, " Location", 30, "10000"},  // the 10 % as an amount
      {14, " Site/View", 28, "12000"},
      {15, " Topography", 0, "Level"},
      {16, " Utilities", -1, ""},
      {17, " Zoning", -1, ""},
      {18, " Frontage", 14, "100 ft"},
      {20, " Net Adj.(total)", 26, "$   17000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(caption(page, c.row), c.caption) << row_text(page, c.row);
    EXPECT_EQ(text(page, c.row, kCaptionLine, 1), "\u2502") << c.row;
    if (c.col >= 0) {
      EXPECT_EQ(text(page, c.row, at(c.col), static_cast<int>(std::string(c.value).size())),
                c.value)
          << row_text(page, c.row);
    }
  }
  EXPECT_EQ(page.rows[15][1].ink, Ink::label);  // a value of page D, a caption here
  EXPECT_EQ(page.rows[8][8].ink, Ink::label);
  EXPECT_EQ(caption(page, 5), "");  // the address's second line
  EXPECT_EQ(caption(page, 19), "");
  // Nothing is cut at the right edge: comparable 3's column still ends with its line.
  EXPECT_EQ(text(page, 19, at(79), 1), "\u2510");
}

// The line after the captions runs on as the left edge of the totals' box, so the captions of
// the totals stand before it too; the titles stay centred on the wider page and the report
// name at its right edge.
TEST_F(GridPrintLayout, CaptionLineIsTheLeftEdgeOfTheTotals) {
  fill_comparable_1();
  for (const char* print : {"Y", "N"}) {
    delivery_test::set_value("T-1-6", print);
    const PrintedPage page = grid_page();
    const int bottom = static_cast<int>(page.rows.size()) - 3;  // 23 with the row added, else 22
    EXPECT_EQ(text(page, 19, kCaptionLine, 3), "\u251c\u2500\u2500") << print;
    for (int r = 20; r < bottom; ++r)
      EXPECT_EQ(text(page, r, kCaptionLine, 1), "\u2502") << print << " row " << r;
    EXPECT_EQ(text(page, bottom, kCaptionLine, 3), "\u2514\u2500\u2500") << print;
    EXPECT_EQ(caption(page, bottom), " of Subject") << print;
    EXPECT_EQ(caption(page, bottom - 1), " Indicated Value") << print;
    const std::string title = row_text(page, 0);
    EXPECT_EQ(title.find("Land Appraisal Report"), 29u + kGridCaptionColumns / 2) << title;
    EXPECT_EQ(title.substr(title.size() - 6), " SMITH") << title;
    EXPECT_EQ(row_text(page, 1).find("**** SALES COMPARISON ANALYSIS ****"),
              22u + kGridCaptionColumns / 2);
  }
}

// Only Y or y prints the percentages; N, n, an empty option and any other answer leave them
// out, "%" and the "GROSS" heading with them, and the indicated value stays on its row.
TEST_F(GridPrintLayout, PercentagesPrintOnlyWhenTheOptionSaysY) {
  fill_comparable_1();
  const struct {
    const char* option;
    bool printed;
  } cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"n", false}, {"", false}, {"X", false}};
  for (const auto& c : cases) {
    delivery_test::set_value("T-1-6", c.option);
    const PrintedPage page = grid_page();
    const std::string totals = row_text(page, 20) + row_text(page, 21) + row_text(page, 22);
    if (c.printed) {
      ASSERT_EQ(page.rows.size(), 26u) << c.option;
      EXPECT_EQ(text(page, 20, at(14), 21), " GROSS  NET $   17000") << c.option;
      EXPECT_EQ(text(page, 21, at(14), 21), "27.00% 17.00%        ") << c.option;
      EXPECT_EQ(text(page, 22, at(14), 21), "            $  117000") << c.option;
    } else {
      ASSERT_EQ(page.rows.size(), 25u) << c.option;
      EXPECT_EQ(text(page, 20, at(14), 21), "        NET $   17000") << c.option;
      EXPECT_EQ(text(page, 21, at(14), 21), "            $  117000") << c.option;
      EXPECT_EQ(totals.find('%'), std::string::npos) << c.option << totals;
      EXPECT_EQ(totals.find("GROSS"), std::string::npos) << c.option;
      EXPECT_EQ(totals.find("27.00"), std::string::npos) << c.option;
    }
  }
}

// The subject's value stands on the row of the indicated values, beside "Indicated Value":
// where the percentages print it goes down with the comparables' values, on the grid and on
// page I, and the box's edge that its "$" covered on the percentages' row is drawn again.
TEST_F(GridPrintLayout, SubjectValueStaysWithTheIndicatedValues) {
  fill_comparable_1();
  delivery_test::set_value("E-1-3", "85000");
  delivery_test::set_value("I-1-1", "The comparables bracket the subject.");
  const struct {
    const char* option;
    int percentages_row, value_row;
  } cases[] = {{"Y", 21, 22}, {"N", -1, 21}};
  for (const auto& c : cases) {
    delivery_test::set_value("T-1-6", c.option);
    const PrintedPage grid = grid_page();
    EXPECT_EQ(caption(grid, c.value_row), " Indicated Value") << c.option;
    EXPECT_EQ(text(grid, c.value_row, at(0), 13), "$       85000") << c.option;
    EXPECT_EQ(text(grid, c.value_row, at(14), 21), "            $  117000") << c.option;
    const PrintedPage comments = comments_page();
    EXPECT_EQ(text(comments, c.value_row - 15, 0, 13), "$       85000") << c.option;
    EXPECT_EQ(text(comments, c.value_row - 15, 14, 21), "            $  117000") << c.option;
    if (c.percentages_row < 0) continue;
    EXPECT_EQ(text(grid, c.percentages_row, 0, at(14)),
              std::string(kCaptionLine, ' ') + "\u2502" + std::string(13, ' ') + "\u2502")
        << row_text(grid, c.percentages_row);
    EXPECT_EQ(text(comments, c.percentages_row - 15, 0, 14), "\u2502            \u2502")
        << row_text(comments, c.percentages_row - 15);
  }
}

// Table B's grid (comparables 4 to 6) prints the same way.
TEST_F(GridPrintLayout, TheSecondHalfOfTheGridToo) {
  delivery_test::set_value("D-1-2", "Topography");
  delivery_test::set_value("O-1-29", "Rolling");
  delivery_test::set_value("O-1-16", "90000");
  delivery_test::set_value("O-1-30", "-4500");
  delivery_test::set_value("T-1-6", "Y");
  const std::vector<PrintedPage> pages = delivery::form_pages(PageChoice{});
  ASSERT_EQ(pages.size(), 3u);  // D, the grid of O to Q, T
  const PrintedPage& page = pages[1];
  EXPECT_NE(row_text(page, 3).find("COMPARABLE NO. 4"), std::string::npos);
  EXPECT_EQ(caption(page, 15), " Topography");
  EXPECT_EQ(text(page, 15, at(14), 7), "Rolling");
  EXPECT_EQ(text(page, 21, at(14), 13), " 5.00% -5.00%");
  EXPECT_EQ(text(page, 22, at(26), 9), "$   85500");
}

// Page I repeats the totals; they follow the same option and, printed, stand apart the same
// way, the box's upright lines running through the added row.
TEST_F(GridPrintLayout, CommentsPageTotalsFollowTheOption) {
  fill_comparable_1();
  delivery_test::set_value("I-1-1", "The comparables bracket the subject.");
  delivery_test::set_value("T-1-6", "Y");
  PrintedPage page = comments_page();
  ASSERT_EQ(page.width(), delivery::kPageColumns);
  EXPECT_EQ(text(page, 6, 14, 21), "27.00% 17.00%        ");
  EXPECT_EQ(text(page, 7, 14, 21), "            $  117000");
  // The subject's "$" covers the left edge on the row of the values, as on the screen.
  for (int col : {13, 35, 57, 79}) EXPECT_EQ(text(page, 7, col, 1), "\u2502") << col;
  EXPECT_EQ(text(page, 7, 0, 1), "$");
  EXPECT_NE(row_text(page, 10).find("Comments on Sales Comparison:"), std::string::npos);
  delivery_test::set_value("T-1-6", "N");
  page = comments_page();
  EXPECT_EQ(text(page, 5, 14, 21), "        NET $   17000");
  EXPECT_EQ(text(page, 6, 14, 21), "            $  117000");
  EXPECT_NE(row_text(page, 9).find("Comments on Sales Comparison:"), std::string::npos);
}

// Other pages print as the screen shows them.
TEST_F(GridPrintLayout, OtherPagesAreLeftAsTheyAre) {
  delivery_test::set_value("A-1-1", "F-1");
  delivery_test::set_value("T-1-6", "Y");
  const PrintedPage a = page_titled("**** SUBJECT ****");
  EXPECT_EQ(a.width(), delivery::kPageColumns);
  EXPECT_EQ(a.rows.size(), 25u);
  EXPECT_EQ(row_text(a, 0).find("Land Appraisal Report"), 29u);
}

}  // namespace
