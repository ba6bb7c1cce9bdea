// Teletype output into the screen memory and the bell count.
#include "platform/teletype.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen_memory.h"
#include "support/module_fixture.h"

namespace platform {
namespace {

// Sends text through the teletype calls and checks the characters, attributes and cursor they
// leave in the shared screen memory, along with the bell count. Each test places the cursor first,
// where its position matters, because output starts there and moves it on. The cases cover the
// edges: wrapping, scrolling at the bottom row and a cursor that starts outside the screen.
class TeletypeTest : public test_support::ModuleFixture {
 protected:
  static ScreenMemory& screen() { return screen_memory(); }
  static std::string row_text(int row, int from, int n) {
    std::string s;
    for (int c = from; c < from + n; ++c) s += static_cast<char>(screen().ch(row, c));
    return s;
  }
  void at(int row, int col) {
    screen().cursor_row = row;
    screen().cursor_col = col;
  }
};

TEST_F(TeletypeTest, WritesAtTheCursorKeepingTheCellAttribute) {
  at(3, 5);
  // Two different attributes show that each cell keeps its own, rather than the first one being
  // carried along.
  screen().attr(3, 5) = 0x1E;
  screen().attr(3, 6) = 0x4F;
  tty_puts("ab");
  EXPECT_EQ(row_text(3, 5, 2), "ab");
  EXPECT_EQ(screen().attr(3, 5), 0x1E);
  EXPECT_EQ(screen().attr(3, 6), 0x4F);
  EXPECT_EQ(screen().cursor_col, 7);
}

struct MoveCase {
  const char* name;
  int row, col;
  const char* text;
  int want_row, want_col;
};

TEST_F(TeletypeTest, CursorMoves) {
  const MoveCase cases[] = {
      {"cr", 4, 30, "\r", 4, 0},
      {"lf keeps column", 4, 30, "\n", 5, 30},
      {"crlf", 4, 30, "\r\n", 5, 0},
      {"bs", 4, 30, "\b", 4, 29},
      {"bs at column 0 stays", 4, 0, "\b", 4, 0},
      {"wrap at the end of a row", 4, 79, "x", 5, 0},
      {"bell does not move", 4, 30, "\a", 4, 30},
  };
  for (const MoveCase& c : cases) {
    at(c.row, c.col);
    tty_puts(c.text);
    EXPECT_EQ(screen().cursor_row, c.want_row) << c.name;
    EXPECT_EQ(screen().cursor_col, c.want_col) << c.name;
  }
}

TEST_F(TeletypeTest, BackspaceDoesNotErase) {
  at(0, 0);
  // After "ab" the cursor is at column 2; the backspace moves it to 1, where c replaces b.
  tty_puts("ab\bc");
  EXPECT_EQ(row_text(0, 0, 2), "ac");
}

TEST_F(TeletypeTest, LineFeedOnTheBottomRowScrollsTheScreen) {
  screen().ch(0, 0) = 'T';
  screen().ch(1, 0) = 'S';
  screen().ch(24, 3) = 'B';
  screen().attr(24, 3) = 0x1E;
  at(24, 5);
  // Characters and attributes move up together, from row 24 to 23, while the new bottom row gets
  // blanks in 0x07, not the 0x1E that stood there.
  tty_puts("\n");
  EXPECT_EQ(screen().ch(0, 0), 'S');
  EXPECT_EQ(screen().ch(23, 3), 'B');
  EXPECT_EQ(screen().attr(23, 3), 0x1E);
  for (int c = 0; c < kScreenCols; ++c) {
    ASSERT_EQ(screen().ch(24, c), ' ');
    ASSERT_EQ(screen().attr(24, c), 0x07);
  }
  EXPECT_EQ(screen().cursor_row, 24);
  EXPECT_EQ(screen().cursor_col, 5);
}

TEST_F(TeletypeTest, WritingTheLastCellScrolls) {
  at(24, 79);
  screen().ch(24, 0) = 'L';
  // The character is stored at row 24 before the wrap scrolls, so it ends up in row 23.
  tty_puts("z");
  EXPECT_EQ(screen().ch(23, 79), 'z');
  EXPECT_EQ(screen().ch(23, 0), 'L');
  EXPECT_EQ(screen().cursor_row, 24);
  EXPECT_EQ(screen().cursor_col, 0);
}

TEST_F(TeletypeTest, CursorOutsideTheScreenIsBroughtInFirst) {
  // Row 40 is brought to 24 and column -3 to 0 before the character is stored.
  at(40, -3);
  tty_puts("q");
  EXPECT_EQ(screen().ch(24, 0), 'q');
}

TEST_F(TeletypeTest, BellIsCountedAndSentOnce) {
  // Two bells in the text and one direct call count as three, but what waits to be sent is a
  // single flag that the first take clears.
  tty_write("\a\a", 2);
  ring_bell();
  EXPECT_EQ(bells_rung(), 3u);
  EXPECT_TRUE(take_pending_bell());
  EXPECT_FALSE(take_pending_bell());
}

TEST_F(TeletypeTest, ControlAndHighBytesAreWrittenAsGlyphs) {
  at(0, 0);
  // The length is passed explicitly because the zero byte is part of the text. The tab fills one
  // cell like the others, so four bytes end at column 4.
  const char text[] = {'\t', '\x1b', '\xb3', '\0'};
  tty_write(text, 4);
  EXPECT_EQ(screen().ch(0, 0), '\t');
  EXPECT_EQ(screen().ch(0, 1), 0x1B);
  EXPECT_EQ(screen().ch(0, 2), 0xB3);
  EXPECT_EQ(screen().ch(0, 3), 0);
  EXPECT_EQ(screen().cursor_col, 4);
}

}  // namespace
}  // namespace platform
