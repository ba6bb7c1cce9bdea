// The get_buf arena: blocks taken from the bottom up, released in reverse order, reset, and
// the overflow that ends the program with exit code 8 (the save before it: arena_overflow_test).
#include "form/scratch_arena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "form/screen_tables.h"
#include "support/console_fixture.h"

namespace {

using namespace form;

using ScratchArena = console_test::ConsoleFixture;

TEST_F(ScratchArena, BlocksComeFromTheBottomUpWithAZeroFirstByte) {
  std::memset(arena_base(), 'x', kArenaSize);
  char* a = get_buf(10);
  char* b = get_buf(20);
  EXPECT_EQ(a, arena_base());
  EXPECT_EQ(b, arena_base() + 10);
  EXPECT_EQ(a[0], '\0');
  EXPECT_EQ(b[0], '\0');
  EXPECT_EQ(b[1], 'x');
  EXPECT_EQ(buf_free(), kArenaSize - 30);
}

TEST_F(ScratchArena, ReleaseGoesBackToTheBlockAndDropsLaterOnes) {
  get_buf(10);
  char* b = get_buf(20);
  get_buf(30);
  release_buf(b);
  EXPECT_EQ(buf_free(), kArenaSize - 10);
  EXPECT_EQ(get_buf(5), b);
}

TEST_F(ScratchArena, ReleaseOfAPointerOutsideTheUsedPartChangesNothing) {
  get_buf(100);
  char elsewhere[8];
  release_buf(elsewhere);
  release_buf(nullptr);
  release_buf(arena_base() + 101);  // inside the buffer but above the top
  release_buf(arena_base() + kArenaSize);
  EXPECT_EQ(buf_free(), kArenaSize - 100);
  release_buf(arena_base() + 100);  // the top itself
  EXPECT_EQ(buf_free(), kArenaSize - 100);
}

TEST_F(ScratchArena, ResetEmptiesTheArena) {
  get_buf(1000);
  get_buf(1000);
  reset_buf();
  EXPECT_EQ(buf_free(), kArenaSize);
  EXPECT_EQ(get_buf(1), arena_base());
}

TEST_F(ScratchArena, TheWholeArenaFitsOnce) {
  EXPECT_EQ(get_buf(kArenaSize), arena_base());
  EXPECT_EQ(buf_free(), 0u);
  get_buf(0);  // an empty block at the very end writes nothing
  EXPECT_EQ(buf_free(), 0u);
}

TEST_F(ScratchArena, OverflowEndsWithCode8) {
  get_buf(kArenaSize);
  app::ProgramExit exit = expect_exit([] { get_buf(1); });
  EXPECT_EQ(exit.code, 8);
  EXPECT_EQ(exit.message, "\a\r\nBuffer allocation error.\r\nget_buf()=0, size=1\n");
}

TEST_F(ScratchArena, OverflowMessageGivesTheFreeBytesAndTheSize) {
  get_buf(4000);
  app::ProgramExit exit = expect_exit([] { get_buf(200); });
  EXPECT_EQ(exit.code, 8);
  EXPECT_EQ(exit.message, "\a\r\nBuffer allocation error.\r\nget_buf()=96, size=200\n");
}

}  // namespace
