// The window stack: saving and restoring rectangles and the cursor, four
// slots deep, and the exit on a fifth.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "platform/screen_memory.h"
#include "support/console_fixture.h"

namespace {

using console_test::attribute_of;

class WindowStack : public console_test::ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    for (int r = 0; r < 25; ++r) {
      std::string line;
      for (int c = 0; c < 80; ++c) line += static_cast<char>('A' + (r + c) % 26);
      console::put_text(r, 0, line.c_str(), r % 16);
    }
  }
  // The screen as `before`, no window saved, the hardware cursor at (row, col).
  static void expect_given_back(const std::string& before, int row, int col) {
    EXPECT_EQ(screen_bytes(), before);
    EXPECT_EQ(console::window_depth(), -1);
    EXPECT_EQ(platform::screen_memory().cursor_row, row);
    EXPECT_EQ(platform::screen_memory().cursor_col, col);
  }
};

TEST_F(WindowStack, RestoreGivesBackTheRectangleAndTheCursor) {
  const std::string before = screen_bytes();
  console::set_cursor(3, 7);
  console::save_window(6, 13, 19, 67);
  EXPECT_EQ(console::window_depth(), 0);
  console::draw_box(13, 6, 66, 18, "Title", 10);
  console::set_cursor(10, 10);
  console::restore_window(6, 13, 19, 67);
  expect_given_back(before, 3, 7);
  int row, col;
  console::get_position(&row, &col);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(col, 7);
}

TEST_F(WindowStack, SlotsHoldTheirOwnRectanglesLastInFirstOut) {
  const std::string before = screen_bytes();
  console::save_window(0, 0, 24, 79);  // a whole screen fills one slot exactly
  console::clear_screen(11);
  const std::string cleared = screen_bytes();
  console::set_cursor(2, 2);
  console::save_window(1, 1, 3, 3);
  console::put_text(2, 2, "X", 5);
  console::restore_window(1, 1, 3, 3);
  EXPECT_EQ(screen_bytes(), cleared);
  EXPECT_EQ(platform::screen_memory().cursor_row, 2);
  console::restore_window(0, 0, 24, 79);
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(platform::screen_memory().cursor_row, 0);
}

TEST_F(WindowStack, OneRowRectangleRestoresOnlyThatRow) {
  console::save_window(24, 0, 24, 79);
  console::put_text(24, 0, std::string(80, '-').c_str(), 9);
  console::put_text(23, 0, "changed", 9);
  console::restore_window(24, 0, 24, 79);
  EXPECT_EQ(text_at(24, 0, 3), "YZA");
  EXPECT_EQ(attr_at(24, 0), attribute_of(24 % 16));
  EXPECT_EQ(text_at(23, 0, 7), "changed");
}

TEST_F(WindowStack, FourWindowsFitAndTheFifthEndsTheProgram) {
  for (int i = 0; i < console::kWindowSlots; ++i) {
    console::save_window(i, i, i + 2, i + 2);
    EXPECT_EQ(console::window_depth(), i);
  }
  const app::ProgramExit exit = expect_exit([] { console::save_window(10, 10, 12, 12); });
  EXPECT_EQ(exit.code, 1);
  EXPECT_EQ(exit.message, "Window Buffer Exceeded");
  EXPECT_EQ(console::window_depth(), 3);
}

TEST_F(WindowStack, RestoreWithTheStackEmptyChangesNothing) {
  const std::string before = screen_bytes();
  console::set_cursor(4, 5);
  console::restore_window(0, 0, 24, 79);
  expect_given_back(before, 4, 5);
}

TEST_F(WindowStack, RectanglePastTheScreenStaysInBounds) {
  // A box on the last column saved with its shadow's room: column 80 is the
  // first cell of the next row in screen memory; nothing past the last cell.
  const std::string before = screen_bytes();
  console::save_window(20, 60, 25, 80);
  console::clear_area(11, 20, 60, 24, 79);
  console::restore_window(20, 60, 25, 80);
  EXPECT_EQ(screen_bytes(), before);
  // A rectangle of far more cells than a slot holds fills the slot and stops.
  console::save_window(0, 0, 255, 255);
  console::put_text(0, 0, "changed", 9);
  console::restore_window(0, 0, 255, 255);
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(console::window_depth(), -1);
}

TEST_F(WindowStack, SavedWindowRestoresWhenItsScopeEnds) {
  const std::string before = screen_bytes();
  {
    console::SavedWindow window(5, 5, 8, 20);
    console::put_text(6, 6, "pop-up", 10);
    EXPECT_EQ(console::window_depth(), 0);
  }
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(console::window_depth(), -1);
  try {
    console::SavedWindow window(5, 5, 8, 20);
    console::put_text(6, 6, "pop-up", 10);
    throw std::runtime_error("way out");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(console::window_depth(), -1);
}

TEST_F(WindowStack, ResetEmptiesTheStack) {
  console::save_window(0, 0, 1, 1);
  console::save_window(0, 0, 1, 1);
  console::reset_screen_state();
  EXPECT_EQ(console::window_depth(), -1);
}

}  // namespace
