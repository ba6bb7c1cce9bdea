// A form page read back from screen memory: what prints as a value, as a label and not at all.
#include "delivery/form_page_capture.h"

#include <gtest/gtest.h>

#include <string>

#include "delivery/text_copy.h"
#include "delivery_fixture.h"
#include "platform/host_block.h"
#include "platform/print_screen.h"

namespace {

using delivery::Ink;
using delivery::PrintedPage;

class FormPageCapture : public delivery_test::DeliveryFixture {
 protected:
  static std::string text(const PrintedPage& page, int row, int col, int n) {
    std::string out;
    for (int c = col; c < col + n; ++c)
      out += static_cast<char>(delivery::printed_char(page.rows[row][c]));
    return out;
  }
};

constexpr int kRowA = 0, kRowB3 = 3, kRowE = 7, kRowO = 16;

void fill_page_a() {
  delivery_test::set_value("A-1-1", "F-2024-117");
  delivery_test::set_value("A-1-3", "1417 Meadowbrook Lane");
  delivery_test::set_value("A-1-11", "85,000");
  delivery_test::set_value("A-1-19", "X");
}

// Page A has single-line fields only: its printed text is the screen's text with the
// underscores of the empty places left out.
TEST_F(FormPageCapture, TextIsTheScreenWithoutTheEmptyMarks) {
  fill_page_a();
  const PrintedPage page = delivery::capture_form_page(kRowA);
  std::string expected;
  for (char c : platform::screen_text(platform::screen_memory())) expected += c == '_' ? ' ' : c;
  std::string trimmed;
  for (std::size_t start = 0; start < expected.size();) {
    std::size_t end = expected.find('\n', start);
    std::string line = expected.substr(start, end - start);
    line.erase(line.find_last_not_of(' ') + 1);
    trimmed += line + '\n';
    start = end + 1;
  }
  EXPECT_EQ(delivery::page_text(page), trimmed);
  EXPECT_NE(delivery::page_text(page).find("File Number: F-2024-117"), std::string::npos);
}

TEST_F(FormPageCapture, InksOfLabelsValuesFramesAndEmptyPlaces) {
  fill_page_a();
  const PrintedPage page = delivery::capture_form_page(kRowA);
  struct Case {
    int row, col;
    const char* text;
    Ink ink;
  } cases[] = {
      {0, 75, "SMITH", Ink::label},  // the report name in the header line
      {1, 31, "**** SUBJECT ****", Ink::label},
      {3, 2, "File Number:", Ink::label},  // a field's label
      {3, 15, "F-2024-117", Ink::value},   // its value
      {5, 20, "1417", Ink::value},
      {2, 0, "\xDA", Ink::label},  // the frame
      {19, 62, "X", Ink::value},   // a marked box
      {19, 64, "Fee Simple", Ink::label},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(page, c.row, c.col, static_cast<int>(std::strlen(c.text))), c.text)
        << c.row << "," << c.col;
    EXPECT_EQ(page.rows[c.row][c.col].ink, c.ink) << c.text;
  }
  // Empty places: the underscores of an empty text field and of an unmarked box.
  EXPECT_EQ(platform::screen_memory().ch(3, 65), '_');
  EXPECT_EQ(page.rows[3][65].ink, Ink::blank);
  EXPECT_EQ(platform::screen_memory().ch(20, 62), '_');
  EXPECT_EQ(page.rows[20][62].ink, Ink::blank);
}

TEST_F(FormPageCapture, HostColourTableIsKept) {
  const std::string before(platform::host().text(platform::hb::kColourTable), 16);
  delivery::capture_form_page(kRowA);
  EXPECT_EQ(std::string(platform::host().text(platform::hb::kColourTable), 16), before);
}

// Computed fields draw underscores and value in one colour, 6 (the colour of empty places) on
// the subject column of O to Q: the value prints, the underscores after it do not.  The pages
// are drawn as on the screen, draw triggers included: O to Q show table A's subject column,
// and the subject's base value E-1-85 is its sales price right-aligned.
TEST_F(FormPageCapture, ComputedFieldsPrintTheirValueOnly) {
  delivery_test::set_value("E-1-1", "1417 Meadow");
  delivery_test::set_value("E-1-3", "123");
  PrintedPage o = delivery::capture_form_page(kRowO);
  EXPECT_EQ(text(o, 4, 0, 13), "1417 Meadow  ");
  EXPECT_EQ(o.rows[4][0].ink, Ink::value);
  EXPECT_EQ(o.rows[4][12].ink, Ink::blank);
  PrintedPage e = delivery::capture_form_page(kRowE);
  EXPECT_EQ(text(e, 21, 1, 12), "         123");
  EXPECT_EQ(e.rows[21][12].ink, Ink::value);
  EXPECT_EQ(e.rows[21][1].ink, Ink::blank);
}

// An adjustment beyond the line guideline is drawn in the guideline colour over underscores
// of the same colour: its figure prints, the underscores after it do not, as for any field.
TEST_F(FormPageCapture, FlaggedAdjustmentPrintsItsFigureOnly) {
  platform::host().block()[platform::hb::kLineGuideline] = 10;
  delivery_test::set_value("F-1-16", "100000");
  delivery_test::set_value("F-1-32", "12000");  // beyond 10 % of 100000, not right-aligned
  PrintedPage e = delivery::capture_form_page(kRowE);
  constexpr int kRow = 16, kCol = 28;  // F-1-32, seven wide
  EXPECT_EQ(platform::screen_memory().ch(kRow, kCol + 5), '_');
  EXPECT_EQ(text(e, kRow, kCol, 5), "12000");
  for (int c = kCol; c < kCol + 5; ++c) EXPECT_EQ(e.rows[kRow][c].ink, Ink::value) << c;
  for (int c = kCol + 5; c < kCol + 7; ++c) EXPECT_EQ(e.rows[kRow][c].ink, Ink::blank) << c;
}

// The "-" and "+" line markers of an empty comment field do not print; the hyphen of a word
// broken at the right margin does.
TEST_F(FormPageCapture, LineMarkersGoHyphensOfBrokenWordsStay) {
  PrintedPage empty = delivery::capture_form_page(kRowB3);
  for (int row = 5; row <= 12; ++row) {
    EXPECT_NE(platform::screen_memory().ch(row, 8), ' ') << row;
    EXPECT_EQ(empty.rows[row][8].ink, Ink::blank) << row;
  }
  delivery_test::set_value(
      "B-3-1", std::string(28, 'a') + " " + std::string(40, 'b') + " " + std::string(30, 'c'));
  PrintedPage filled = delivery::capture_form_page(kRowB3);
  int hyphens = 0;
  for (int row = 4; row <= 12; ++row)
    for (int col = 1; col < 80; ++col)
      if (platform::screen_memory().ch(row, col) == '-' && filled.rows[row][col].ink == Ink::value)
        ++hyphens;
  EXPECT_EQ(hyphens, 1) << delivery::page_text(filled);
}

}  // namespace
