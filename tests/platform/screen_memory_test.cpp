// Screen memory: what a reset leaves and how cells are laid out.
#include "platform/screen_memory.h"

#include <gtest/gtest.h>

TEST(ScreenMemory, ResetBlanksEveryCellAndHomesTheCursor) {
  platform::ScreenMemory m;
  m.ch(24, 79) = 'X';
  m.attr(24, 79) = 0x1E;
  m.cursor_row = 5;
  m.reset();
  EXPECT_EQ(m.ch(24, 79), ' ');
  EXPECT_EQ(m.attr(24, 79), 0x07);
  EXPECT_EQ(m.cursor_row, 0);
  EXPECT_FALSE(m.cursor_hidden());
}

TEST(ScreenMemory, CellsAreCharacterThenAttribute) {
  platform::ScreenMemory m;
  m.reset();
  m.ch(1, 2) = 'A';
  m.attr(1, 2) = 0x4F;
  EXPECT_EQ(m.cells[(1 * 80 + 2) * 2], 'A');
  EXPECT_EQ(m.cells[(1 * 80 + 2) * 2 + 1], 0x4F);
}
