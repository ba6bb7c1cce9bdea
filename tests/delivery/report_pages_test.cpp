// Which pages a printed report has and in which order: the form pages that hold values, then
// the addendum sections with lines to print, and their text copy.
#include "delivery/report_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addendum/sections.h"
#include "delivery/text_copy.h"
#include "delivery_fixture.h"

namespace {

using delivery::PageChoice;
using delivery::PrintedPage;

class ReportPages : public delivery_test::DeliveryFixture {};

// Finds a row by stepping over `row` line ends in the page's text. The row must exist: after a
// failed search npos + 1 is 0, and the count would start again from the top of the page.
std::string row_text(const PrintedPage& page, int row) {
  std::string text = delivery::page_text(page);
  std::size_t start = 0;
  for (int r = 0; r < row; ++r) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

// The page titles (row 1 of a form page, the section title of an addendum page), trimmed.
std::vector<std::string> titles(const std::vector<PrintedPage>& pages) {
  std::vector<std::string> out;
  for (const PrintedPage& p : pages) {
    // The two kinds of page are told apart by their number of rows alone, so a form page must
    // never have kAddendumPageRows rows.
    std::string t = row_text(p, p.rows.size() == delivery::kAddendumPageRows ? 3 : 1);
    // Only leading blanks are cut here. The exact comparisons in the tests also need page_text to
    // leave no blanks at the end of a row.
    t.erase(0, t.find_first_not_of(' '));
    out.push_back(t);
  }
  return out;
}

// With nothing filled in, the default choice gives no page, while PageChoice{true} gives every
// form page, blank or not. The indexes checked below fix the order as well as the count.
TEST_F(ReportPages, AnEmptyReportHasNoPagesUnlessAllAreAsked) {
  EXPECT_TRUE(delivery::report_pages(PageChoice{}).empty());
  const std::vector<PrintedPage> all = delivery::form_pages(PageChoice{true});
  ASSERT_EQ(all.size(), 25u);  // one page per value table: E-H and O-Q print once
  EXPECT_EQ(titles(all)[0], "**** SUBJECT ****");
  EXPECT_EQ(titles(all)[7], "**** SALES COMPARISON ANALYSIS ****");
  EXPECT_EQ(titles(all)[8], "**** COMMENTS ON SALES COMPARISON ****");
  EXPECT_EQ(titles(all)[24], "*** CUSTOM ***");
}

// The values are set in the order K, F, A, O, but the pages come out as A, F, K, so the form
// decides the order and not the entry. F-1-13 brings in the shared E-H page, and the value in
// O-1-1 brings in none, because a computed column does not count as filled in.
TEST_F(ReportPages, PagesWithValuesInScreenOrder) {
  delivery_test::set_value("K-1-1", "Lender text");
  delivery_test::set_value("F-1-13", "1502 Oak Ridge");  // a comparable of the E-H grid
  delivery_test::set_value("A-1-1", "F-1");
  delivery_test::set_value("O-1-1", "copied");  // the subject column of O-Q is computed
  const std::vector<PrintedPage> pages = delivery::report_pages(PageChoice{});
  EXPECT_EQ(titles(pages),
            (std::vector<std::string>{"**** SUBJECT ****", "**** SALES COMPARISON ANALYSIS ****",
                                      "**** COMMENTS ****"}));
  EXPECT_NE(delivery::page_text(pages[1]).find("1502 Oak Ridge"), std::string::npos);
}

// One form page comes first, so the sections are at indexes 1 and 2. Neither shares a sheet with
// the other, although each has very little text. A section whose only line is blank gets no page
// at all.
TEST_F(ReportPages, AddendumSectionsFollowTheFormEachOnItsOwnSheets) {
  delivery_test::set_value("A-1-1", "F-1");
  const int legal = addendum::section_of_code("A-1-8");
  const int ending = addendum::section_of_code("2");
  // A ruler and two blank lines surround the text, to show that the ruler takes up no row: the
  // first text row must already hold "Lot 14, Block 3,".
  add_lines(legal, {{std::string(78, 'r'), addendum::LINE_RULER},
                    {"Lot 14, Block 3,", 0},
                    {"Meadowbrook Estates.", addendum::LINE_PARA_END},
                    {"", 0},
                    {"", 0}});
  add_lines(ending, {{"Signed.", addendum::LINE_PARA_END}});
  add_lines(addendum::section_of_code("R-1-1"), {{"", 0}});  // nothing to print
  const std::vector<PrintedPage> pages = delivery::report_pages(PageChoice{});
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(titles(pages)[1], "A. Legal Description");
  EXPECT_EQ(titles(pages)[2], "2. <Ending Addenda>");
  const int first = delivery::kAddendumFirstTextRow;
  EXPECT_EQ(row_text(pages[1], first), " Lot 14, Block 3,");  // the ruler is not printed
  EXPECT_EQ(row_text(pages[1], first + 1), " Meadowbrook Estates.");
  EXPECT_EQ(row_text(pages[1], first + 2), "");
  EXPECT_EQ(row_text(pages[2], first), " Signed.");
  // Column 0 is the blank margin seen in the row texts above, so column 1 is the first cell with
  // text from the section, and it must have the ink of a value.
  EXPECT_EQ(pages[1].rows[first][1].ink, delivery::Ink::value);
  EXPECT_EQ(row_text(pages[1], 0).substr(29),
            "Land Appraisal Report                         SMITH");
}

// Sixty numbered lines need two sheets, and the numbers show where the break falls. The last text
// row of the first sheet holds line kAddendumLinesPerPage and the first of the second sheet holds
// the next one, so no line is lost or printed twice at the break. The title of the second sheet
// says that it is continued.
TEST_F(ReportPages, LongSectionGoesOnToMoreSheets) {
  std::vector<std::pair<std::string, std::uint8_t>> lines;
  for (int i = 1; i <= 60; ++i) lines.push_back({"line " + std::to_string(i), 0});
  add_lines(addendum::section_of_code("R-1-1"), lines);
  const std::vector<PrintedPage> pages = delivery::addendum_pages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(titles(pages)[1], "R. Additional Comments (continued)");
  const int last = delivery::kAddendumFirstTextRow + delivery::kAddendumLinesPerPage - 1;
  EXPECT_EQ(row_text(pages[0], last), " line " + std::to_string(delivery::kAddendumLinesPerPage));
  EXPECT_EQ(row_text(pages[1], delivery::kAddendumFirstTextRow),
            " line " + std::to_string(delivery::kAddendumLinesPerPage + 1));
}

// Values on two form pages give two pages with one form feed, so the feed separates pages and does
// not follow the last one. It stands directly before the heading of the second page, without a
// line end of its own, which is why the count of line ends stays at 25 for each page.
TEST_F(ReportPages, TextCopyHasAFormFeedBetweenPagesAndUnicodeLines) {
  delivery_test::set_value("A-1-1", "F-1");
  delivery_test::set_value("B-3-1", "Quiet street.");
  const std::string text = delivery::report_text(delivery::report_pages(PageChoice{}));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  const std::string second = text.substr(text.find('\f') + 1);
  // rfind with position 0 can match only at the start, so this tests that the second page begins
  // with its centred heading.
  EXPECT_EQ(second.rfind("                             Land Appraisal Report", 0), 0u);
  EXPECT_NE(text.find("┌───"), std::string::npos);
  EXPECT_EQ(text.find('_'), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 50);  // two pages of 25 rows
}

}  // namespace
