// Clearing and scrolling rectangles, and the border colour.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "platform/screen_memory.h"
#include "support/console_fixture.h"

namespace {

using console_test::attribute_of;

class ScreenRect : public console_test::ConsoleFixture {
 protected:
  // Rows 0..9 show "row0".."row9" from column 0, in colour 1.
  void SetUp() override {
    // The base SetUp comes first; the ten rows are drawn on the screen it leaves, so the rest of
    // the screen keeps whatever that setup gave it.
    ConsoleFixture::SetUp();
    for (int r = 0; r < 10; ++r) console::put_text(r, 0, ("row" + std::to_string(r)).c_str(), 1);
  }
};

// A positive count moves the rows up and a negative one moves them down. The name becomes part of
// the test's name, so it must be unique and hold only letters and digits.
struct ScrollCase {
  const char* name;
  int lines;
  // What rows 2..6 show in columns 1..3 afterwards (blank "   " for new lines).
  const char* expect[5];
};

class ScrollCases : public ScreenRect, public ::testing::WithParamInterface<ScrollCase> {};

// The rectangle is columns 1..3 of rows 2..6: column 0 and rows 1 and 7 stay.
TEST_P(ScrollCases, MovesRowsInsideTheRectangleOnly) {
  const ScrollCase& c = GetParam();
  // The arguments run left, top, right, bottom, with columns before rows, unlike put_text. The
  // last one is the attribute for the cells that the scroll empties.
  console::scroll_area(1, 2, 3, 6, c.lines, 0x5A);
  for (int i = 0; i < 5; ++i) {
    const int r = 2 + i;
    EXPECT_EQ(text_at(r, 1, 3), c.expect[i]) << "row " << r;
    EXPECT_EQ(text_at(r, 0, 1), "r") << "row " << r;
    // The expected text also decides the expected attribute: moved rows bring colour 1 along,
    // emptied ones take 0x5A. For Up3, rows 2 and 3 keep colour 1 and rows 4 to 6 are 0x5A.
    const bool blank = std::string(c.expect[i]) == "   ";
    EXPECT_EQ(attr_at(r, 2), blank ? 0x5A : attribute_of(1)) << "row " << r;
  }
  EXPECT_EQ(text_at(1, 0, 4), "row1");
  EXPECT_EQ(text_at(7, 0, 4), "row7");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollCases,
    ::testing::Values(ScrollCase{"Up1", 1, {"ow3", "ow4", "ow5", "ow6", "   "}},
                      ScrollCase{"Up3", 3, {"ow5", "ow6", "   ", "   ", "   "}},
                      ScrollCase{"Down1", -1, {"   ", "ow2", "ow3", "ow4", "ow5"}},
                      ScrollCase{"Down4", -4, {"   ", "   ", "   ", "   ", "ow2"}},
                      ScrollCase{"ZeroClears", 0, {"   ", "   ", "   ", "   ", "   "}},
                      ScrollCase{"HeightClears", 5, {"   ", "   ", "   ", "   ", "   "}},
                      ScrollCase{"MoreThanHeightClears", 40, {"   ", "   ", "   ", "   ", "   "}},
                      ScrollCase{"DownHeightClears", -5, {"   ", "   ", "   ", "   ", "   "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenRect, RectangleIsCutToTheScreen) {
  // The right and bottom edges are cut to column 79 and row 24, and the zero count clears what is
  // left.
  console::scroll_area(70, 20, 200, 200, 0, 0x11);
  EXPECT_EQ(attr_at(24, 79), 0x11);
  EXPECT_EQ(attr_at(20, 70), 0x11);
  EXPECT_EQ(attr_at(19, 79), 0x07);
  EXPECT_EQ(attr_at(20, 69), 0x07);
}

TEST_F(ScreenRect, InvertedRectangleChangesNothing) {
  const std::string before = screen_bytes();
  // Here left 5 lies beyond right 4; in the next call top 5 lies below bottom 4.
  console::scroll_area(5, 5, 4, 9, 0, 0x11);
  console::scroll_area(1, 5, 4, 4, 0, 0x11);
  EXPECT_EQ(screen_bytes(), before);
}

TEST_F(ScreenRect, ClearAreaBlanksInTheColourAndSetsTheBorder) {
  set_colour(12, 0x4E);
  // After the colour come top, left, bottom, right, so this clears columns 0 and 1 of rows 1 and
  // 2. The border takes the background half of the attribute: 0x4E gives 4.
  console::clear_area(12, 1, 0, 2, 1);
  EXPECT_EQ(text_at(1, 0, 4), "  w1");
  EXPECT_EQ(text_at(2, 0, 4), "  w2");
  EXPECT_EQ(attr_at(2, 1), 0x4E);
  EXPECT_EQ(attr_at(2, 2), attribute_of(1));
  EXPECT_EQ(text_at(0, 0, 4), "row0");
  EXPECT_EQ(platform::screen_memory().border, 0x04);
}

TEST_F(ScreenRect, ClearScreenBlanksAllAndHomesTheCursor) {
  console::set_cursor(5, 5);
  console::clear_screen(11);
  for (int r = 0; r < 25; ++r) {
    EXPECT_EQ(text_at(r, 0, 80), std::string(80, ' ')) << r;
    EXPECT_EQ(attr_at(r, 0), attribute_of(11));
    EXPECT_EQ(attr_at(r, 79), attribute_of(11));
  }
  EXPECT_EQ(platform::screen_memory().cursor_row, 0);
  EXPECT_EQ(platform::screen_memory().cursor_col, 0);
  EXPECT_EQ(platform::screen_memory().border, attribute_of(11) >> 4);
}

}  // namespace
