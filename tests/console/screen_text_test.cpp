// Text and character output: where the cells go, with which attribute, and
// what happens at the edges of the screen.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "platform/host_block.h"
#include "platform/screen_memory.h"
#include "support/console_fixture.h"

namespace {

using console_test::attribute_of;

class ScreenText : public console_test::ConsoleFixture {};

// The landing place is stored apart from the requested one because the two differ when a row or
// column exceeds a byte.
struct PutTextCase {
  const char* name;
  int row, col;
  std::string text;
  int expect_row, expect_col;  // where the first character lands
  std::string expect;          // the cells from there on
};

class PutTextCases : public ScreenText, public ::testing::WithParamInterface<PutTextCase> {};

TEST_P(PutTextCases, WritesCharactersAndAttribute) {
  const PutTextCase& c = GetParam();
  console::put_text(c.row, c.col, c.text.c_str(), 7);
  EXPECT_EQ(text_at(c.expect_row, c.expect_col, static_cast<int>(c.expect.size())), c.expect);
  for (int i = 0; i < static_cast<int>(c.expect.size()); ++i) {
    // Counting cells across rows lets the check follow text over the right edge. In PastColumn79
    // the sixth character is cell 75 + 5 = 80, which is row 1, column 0.
    const int cell = c.expect_row * 80 + c.expect_col + i;
    EXPECT_EQ(attr_at(cell / 80, cell % 80), attribute_of(7)) << "cell " << i;
  }
}

// In the last case 258 and 260 keep only their low bytes, 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, PutTextCases,
    ::testing::Values(PutTextCase{"Plain", 3, 10, "Hello", 3, 10, "Hello"},
                      PutTextCase{"PastColumn79", 0, 75, "ABCDEFGH", 0, 75, "ABCDEFGH"},
                      PutTextCase{"ControlCharacterIsStored", 5, 0, std::string("a\tb"), 5, 0,
                                  std::string("a\tb")},
                      PutTextCase{"HighCharacter", 6, 0, "\xDB\xB0", 6, 0, "\xDB\xB0"},
                      PutTextCase{"RowAndColumnAreBytes", 256 + 2, 256 + 4, "X", 2, 4, "X"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenText, TextPastColumn79ContinuesOnTheNextRow) {
  console::put_text(0, 75, "ABCDEFGH", 1);
  EXPECT_EQ(text_at(0, 75, 5), "ABCDE");
  EXPECT_EQ(text_at(1, 0, 3), "FGH");
  EXPECT_EQ(attr_at(1, 2), attribute_of(1));
  EXPECT_EQ(text_at(1, 3, 1), " ");
}

TEST_F(ScreenText, TextStopsAtTheEndOfScreenMemory) {
  const std::string before = screen_bytes();
  // Cells 1998 and 1999 are the last two, so only "WX" fits.
  console::put_text(24, 78, "WXYZ", 1);
  EXPECT_EQ(text_at(24, 78, 2), "WX");
  // Nothing else changed (in particular nothing wrapped to the top).
  std::string after = screen_bytes();
  // A cell is two bytes, character and attribute, so the last four bytes are the two cells just
  // written. Putting their old contents back must make the whole screen equal again.
  after.replace(after.size() - 4, 4, before.substr(before.size() - 4));
  EXPECT_EQ(after, before);
  // Row 25 starts at cell 2000, one past the last, so even the first character is dropped.
  console::put_text(25, 0, "off", 1);
  console::put_text(255, 255, "off", 1);
  EXPECT_EQ(screen_bytes().substr(0, 3996), before.substr(0, 3996));
}

TEST_F(ScreenText, LineFeedGoesToStandardOutputAndSkipsItsCell) {
  console::put_text(4, 10, "x", 1);
  // The line feed falls on column 10, where the "x" already stands, so a skipped cell can be told
  // from one overwritten with a blank. "B" still lands at column 11.
  console::put_text(4, 9, "A\nB", 2);
  EXPECT_EQ(text_at(4, 9, 3), "AxB");
  EXPECT_EQ(attr_at(4, 10), attribute_of(1));  // the skipped cell kept its attribute
  EXPECT_EQ(attr_at(4, 11), attribute_of(2));
  // The teletype took the line feed: its cursor went one row down.
  EXPECT_EQ(platform::screen_memory().cursor_row, 1);
}

TEST_F(ScreenText, CarriageReturnSkipsItsCell) {
  console::put_text(2, 0, "A\rB", 2);
  EXPECT_EQ(text_at(2, 0, 3), "A B");
}

TEST_F(ScreenText, EmptyOrNullTextDrawsNothing) {
  const std::string before = screen_bytes();
  console::put_text(0, 0, "", 1);
  // A null pointer counts as an empty string, and a NUL passed to put_char_at draws no cell
  // either.
  console::put_text(0, 0, nullptr, 1);
  console::put_text_centred(0, nullptr, 1);
  console::put_char_at(0, 0, '\0', 1);
  EXPECT_EQ(screen_bytes(), before);
}

TEST_F(ScreenText, ColourIndexUsesOnlyItsLowFourBits) {
  // 21 is 0x15, whose low four bits are 5.
  console::put_text(0, 0, "Q", 16 + 5);
  EXPECT_EQ(attr_at(0, 0), attribute_of(5));
}

TEST_F(ScreenText, WithoutHostSegmentTextIsLightGreyOnBlack) {
  // The colour table is reached through the host segment; once detached, every index tried here
  // gives the fixed attribute 0x07.
  platform::host().detach();
  console::put_text(0, 0, "Q", 5);
  EXPECT_EQ(attr_at(0, 0), 0x07);
  EXPECT_EQ(console::colour_attribute(9), 0x07);
}

TEST_F(ScreenText, TextDoesNotMoveCursorOrPosition) {
  console::set_cursor(3, 4);
  // This must follow set_cursor, which sets the position as well and would overwrite 5, 6.
  console::set_position(5, 6);
  console::put_text(10, 10, "abc", 1);
  int row = -1, col = -1;
  console::get_position(&row, &col);
  EXPECT_EQ(row, 5);
  EXPECT_EQ(col, 6);
  EXPECT_EQ(platform::screen_memory().cursor_row, 3);
  EXPECT_EQ(platform::screen_memory().cursor_col, 4);
}

// The expected column is (80 - length) / 2 in whole numbers: 5 characters leave 75, so they start
// at 37, the same as 6 characters.
struct CentredCase {
  int length;
  int expect_col;
};

class CentredCases : public ScreenText, public ::testing::WithParamInterface<CentredCase> {};

TEST_P(CentredCases, StartsAtHalfTheRemainingWidth) {
  const std::string text(static_cast<std::size_t>(GetParam().length), 'c');
  console::put_text_centred(7, text.c_str(), 3);
  const int col = GetParam().expect_col;
  // A start at column 0 has no cell to its left in the row.
  if (col > 0) {
    EXPECT_EQ(text_at(7, col - 1, 1), " ");
  }
  EXPECT_EQ(text_at(7, col, 1), "c");
  EXPECT_EQ(attr_at(7, col), attribute_of(3));
}

// 81 characters give (80 - 81) / 2 = 0, the division truncating toward zero.
INSTANTIATE_TEST_SUITE_P(Cases, CentredCases,
                         ::testing::Values(CentredCase{5, 37}, CentredCase{6, 37},
                                           CentredCase{1, 39}, CentredCase{80, 0},
                                           CentredCase{81, 0}, CentredCase{79, 0}));

TEST_F(ScreenText, PutCharAtWritesOneCell) {
  console::put_char_at(9, 79, 'Z', 4);
  // The second cell read is row 10, column 0; its blank shows that nothing spilled over.
  EXPECT_EQ(text_at(9, 79, 2), "Z ");
  EXPECT_EQ(attr_at(9, 79), attribute_of(4));
}

TEST_F(ScreenText, PutTextMaxWritesAtMostNAndLeavesTheTextAlone) {
  char text[] = "abcdef";
  console::put_text_max(1, 1, text, 2, 3);
  EXPECT_EQ(text_at(1, 1, 4), "abc ");
  EXPECT_STREQ(text, "abcdef");
  // A limit above the length stops at the terminating NUL, so the six characters are drawn and no
  // more.
  console::put_text_max(2, 1, text, 2, 10);
  EXPECT_EQ(text_at(2, 1, 7), "abcdef ");
  console::put_text_max(3, 1, text, 2, 0);
  EXPECT_EQ(text_at(3, 1, 1), " ");
}

struct FillCase {
  int n;
  int expect_written;
};

class FillCases : public ScreenText, public ::testing::WithParamInterface<FillCase> {};

// 256 therefore draws nothing and 257 draws one character. The position is the start of the run
// and stays there afterwards, unlike with put_char.
TEST_P(FillCases, CountIsTakenModulo256) {
  console::set_position(10, 0);
  console::fill_chars(GetParam().n, '*', 6);
  const int written = GetParam().expect_written;
  const int total = 10 * 80;
  for (int i = 0; i < written; ++i) {
    ASSERT_EQ(text_at(10, i, 1), "*") << i;
    // The run crosses rows: character 80 is cell 880, which is row 11, column 0.
    ASSERT_EQ(attr_at((total + i) / 80, (total + i) % 80), attribute_of(6));
  }
  // The cell just after the run shows that the count was not exceeded.
  EXPECT_NE(text_at(10, written, 1), "*");
  int row, col;
  console::get_position(&row, &col);
  EXPECT_EQ(row, 10);
  EXPECT_EQ(col, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FillCases,
                         ::testing::Values(FillCase{0, 0}, FillCase{1, 1}, FillCase{200, 200},
                                           FillCase{255, 255}, FillCase{256, 0}, FillCase{257, 1}));

TEST_F(ScreenText, FillStopsAtTheEndOfScreenMemory) {
  console::set_position(24, 70);
  // The run starts at cell 24 * 80 + 70 = 1990, so ten cells remain of the 255 asked for.
  console::fill_chars(255, '#', 1);
  EXPECT_EQ(text_at(24, 70, 10), std::string(10, '#'));
  EXPECT_EQ(text_at(0, 0, 1), " ");
}

TEST_F(ScreenText, PutCharAdvancesTheColumnOnly) {
  // The cursor is set before the position because set_cursor changes both.
  console::set_cursor(0, 0);
  console::set_position(12, 78);
  console::put_char('a', 1);
  console::put_char('b', 2);
  console::put_char('c', 3);
  EXPECT_EQ(text_at(12, 78, 2), "ab");
  EXPECT_EQ(text_at(13, 0, 1), "c");  // column 80 is the next row's first cell
  EXPECT_EQ(attr_at(13, 0), attribute_of(3));
  int row, col;
  console::get_position(&row, &col);
  EXPECT_EQ(row, 12);
  // The column goes 78, 79, 80, 81 without carrying into the row. Only the cell address, row * 80
  // + column, makes the third character appear on row 13.
  EXPECT_EQ(col, 81);
  EXPECT_EQ(platform::screen_memory().cursor_col, 0);
}

TEST_F(ScreenText, PutCharOffTheScreenWritesNothing) {
  const std::string before = screen_bytes();
  console::set_position(25, 0);
  console::put_char('a', 1);
  EXPECT_EQ(screen_bytes(), before);
}

TEST_F(ScreenText, UnderlineAndMarkersUseColour6) {
  console::set_position(2, 5);
  console::put_underline(3);
  EXPECT_EQ(text_at(2, 5, 4), "___ ");
  EXPECT_EQ(attr_at(2, 7), attribute_of(6));
  console::set_position(2, 20);
  // Zero and negative lengths draw nothing and leave the position at column 20, which is where the
  // "-" marker lands below. Each marker then moves on one column, so the "+" follows it.
  console::put_underline(0);
  console::put_underline(-4);
  EXPECT_EQ(text_at(2, 20, 1), " ");
  console::put_minus_marker();
  console::put_plus_marker();
  EXPECT_EQ(text_at(2, 20, 2), "-+");
  EXPECT_EQ(attr_at(2, 21), attribute_of(6));
}

TEST_F(ScreenText, CursorAndPosition) {
  auto& screen = platform::screen_memory();
  console::set_cursor(7, 8);
  EXPECT_EQ(screen.cursor_row, 7);
  EXPECT_EQ(screen.cursor_col, 8);
  int row, col;
  console::get_position(&row, &col);
  EXPECT_EQ(row, 7);
  EXPECT_EQ(col, 8);

  console::set_position(1, 2);
  EXPECT_EQ(screen.cursor_row, 7);

  // Changing the screen's cursor directly stands for a move made outside the console functions.
  // The stored position learns of it through read_cursor, which returns the place and also keeps
  // it.
  screen.cursor_row = 20;
  screen.cursor_col = 30;
  console::read_cursor(&row, &col);
  EXPECT_EQ(row, 20);
  EXPECT_EQ(col, 30);
  console::get_position(&row, &col);
  EXPECT_EQ(row, 20);
  EXPECT_EQ(col, 30);

  // A start value of 0x20 hides the cursor; an ordinary pair such as 6 and 7 is stored as given.
  console::set_cursor_shape(0x20, 0);
  EXPECT_TRUE(screen.cursor_hidden());
  console::set_cursor_shape(6, 7);
  EXPECT_EQ(screen.cursor_start, 6);
  EXPECT_EQ(screen.cursor_end, 7);
}

TEST_F(ScreenText, ResetScreenStateForgetsThePosition) {
  // A position other than 0, 0 is needed here, or the check could not tell a reset from no change.
  console::set_position(9, 9);
  console::reset_screen_state();
  int row, col;
  console::get_position(&row, &col);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 0);
}

}  // namespace
