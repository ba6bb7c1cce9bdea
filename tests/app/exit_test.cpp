// exit_with_message and the allocation that ends the program.
#include "console/exit.h"

#include <cstring>
#include <string>

#include "addendum/work_buffers.h"
#include "app_fixture.h"
#include "form/module_state.h"
#include "platform/screen_memory.h"

namespace app_test {
namespace {

using ExitTest = AppFixture;

// Ends the program on purpose and checks the exit code, the message and what is left on the
// screen, keyboard and disk. exit_of hands the end of the program back as a ProgramExit value, so
// a test can go on after it. A nonzero code waits for RETURN, so the tests that end with one queue
// that key first. The allocation tests put no_memory in place of the heap to force the failure and
// take it out again before they check the result.
TEST_F(ExitTest, NonZeroCodeWaitsForReturnOnly) {
  keys.add({'x', key::kEsc, key::kF3, key::kReturn, 'z'});
  app::ProgramExit exit =
      exit_of([] { app::exit_with_message(2, "SCREEN_CONVERT: Text field too large"); });
  EXPECT_EQ(exit.code, 2);
  EXPECT_EQ(exit.message, "SCREEN_CONVERT: Text field too large");
  EXPECT_EQ(keys.pending(), 1u);  // everything up to RETURN was read, nothing after
  EXPECT_EQ(text_at(23, 0, 36), "SCREEN_CONVERT: Text field too large");
  EXPECT_EQ(attr_at(23, 0), console_test::attribute_of(9));
  EXPECT_EQ(text_at(24, 0, 21), "Hit RETURN when ready");
  EXPECT_EQ(attr_at(24, 0), console_test::attribute_of(9));
}

TEST_F(ExitTest, ZeroCodeDoesNotWaitAndEmptyTextShowsNothing) {
  const std::string before = screen_bytes();
  app::ProgramExit exit = exit_of([] { app::exit_with_message(0, ""); });
  EXPECT_EQ(exit.code, 0);
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(platform::screen_memory().cursor_start, 6);
  EXPECT_EQ(platform::screen_memory().cursor_end, 7);
}

TEST_F(ExitTest, TextInTheWorkBufferSurvivesItsRelease) {
  char* work = addendum::work_buffer();
  std::strcpy(work, "INIT_TEXT: String too long");
  keys.add(key::kReturn);
  // The message points into the work buffer itself, so its text has to outlive the buffer to reach
  // the ProgramExit value.
  app::ProgramExit exit = exit_of([&] { app::exit_with_message(2, work); });
  EXPECT_EQ(exit.message, "INIT_TEXT: String too long");
}

void* no_memory(std::size_t) { return nullptr; }

TEST_F(ExitTest, AllocMemEndsWithTheMemoryMessage) {
  void* block = app::alloc_mem(64);
  ASSERT_NE(block, nullptr);
  app::free_mem(&block);
  EXPECT_EQ(block, nullptr);
  app::free_mem(&block);  // a null pointer is left alone

  app::set_heap_allocator(&no_memory);
  keys.add(key::kReturn);
  app::ProgramExit exit = exit_of([] { app::alloc_mem(1234); });
  app::set_heap_allocator(nullptr);
  EXPECT_EQ(exit.code, 8);
  EXPECT_EQ(exit.message, "\a\r\nMemory allocation error.\r\nmalloc()=0, size=1234\n");
}

TEST_F(ExitTest, AllocMemSavesTheOpenReportFirst) {
  set_pair(platform::hb::kDataDrive, "C:", "\\DATA\\");
  std::strcpy(form::state().report_name, "SMITH.LND");
  // Backups are switched on so that the missing .LNK file below is due to this path and not to the
  // setting.
  platform::host().set_byte(platform::hb::kKeepBackup, 1);
  // The known content lets the last checks tell a saved report from one left alone.
  write_file(c() + "/DATA/SMITH.LND", "old");
  form::state().report_open = true;
  app::set_heap_allocator(&no_memory);
  keys.add(key::kReturn);
  app::ProgramExit exit = exit_of([] { app::alloc_mem(10); });
  app::set_heap_allocator(nullptr);
  EXPECT_EQ(exit.code, 8);
  EXPECT_NE(read_file(c() + "/DATA/SMITH.LND"), "old");
  EXPECT_FALSE(exists(c() + "/DATA/SMITH.LNK"));  // no backup on this path
}

}  // namespace
}  // namespace app_test
