// The work buffers and the line pool at start-up and exit: what is allocated,
// what it starts as, and a pool that cannot be allocated ending the program.
#include "addendum/work_buffers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "addendum/line_pool.h"
#include "console/exit.h"
#include "form/screen_tables.h"
#include "platform/screen_memory.h"
#include "support/console_fixture.h"

namespace addendum_test {
namespace {

using WorkBuffers = console_test::ConsoleFixture;

TEST_F(WorkBuffers, AllocationGivesEmptyBuffersAndTheScreenWidth) {
  // The width is set before the allocation because the last check of this part expects
  // screen_columns() to give back this 40.
  platform::screen_memory().columns = 40;
  addendum::alloc_work_buffers();
  ASSERT_NE(addendum::work_buffer(), nullptr);
  ASSERT_NE(addendum::path_buffer(), nullptr);
  ASSERT_NE(addendum::scratch_buffer(), nullptr);
  ASSERT_NE(addendum::option_text_buffer(), nullptr);
  EXPECT_STREQ(addendum::option_text_buffer(), "");
  for (int i = 0; i < addendum::kOptionFlagCount; ++i) {
    ASSERT_NE(addendum::option_flag_buffer(i), nullptr);
    EXPECT_STREQ(addendum::option_flag_buffer(i), "");
  }
  // Valid indices run from 0 to kOptionFlagCount - 1. One step past either end must give null, so
  // a caller with a bad index gets no pointer to a neighbouring buffer.
  EXPECT_EQ(addendum::option_flag_buffer(addendum::kOptionFlagCount), nullptr);
  EXPECT_EQ(addendum::option_flag_buffer(-1), nullptr);
  EXPECT_EQ(addendum::screen_columns(), 40);

  addendum::free_work_buffers();
  EXPECT_EQ(addendum::work_buffer(), nullptr);
  EXPECT_EQ(addendum::path_buffer(), nullptr);
}

TEST_F(WorkBuffers, PoolThatCannotBeAllocatedEndsTheProgramWithTheMemoryMessage) {
  addendum::alloc_work_buffers();
  addendum::reset_line_pool();
  // Every request to the heap now gets null. The reset above comes first, so the null lines
  // pointer checked at the end cannot be a mix-up with a pool filled earlier.
  app::set_heap_allocator([](std::size_t) -> void* { return nullptr; });
  // The exit comes back as a value instead of ending the test process, so its code, its message
  // and the pool can still be looked at afterwards.
  app::ProgramExit exit = expect_exit([] { addendum::init_line_pool(); });
  EXPECT_EQ(exit.code, app::kExitNoMemory);
  EXPECT_NE(exit.message.find("Memory allocation error."), std::string::npos);
  EXPECT_EQ(addendum::pool_state().lines, nullptr);
}

}  // namespace
}  // namespace addendum_test
