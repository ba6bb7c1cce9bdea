// The app fixture's shared parts (built with the tests of this folder).
#include "app_fixture.h"

#include <stdlib.h>

#include <cstring>
#include <filesystem>

#include "addendum/work_buffers.h"
#include "app/host_words.h"
#include "app/logon.h"
#include "app/report_lock.h"
#include "form/module_state.h"
#include "form/release_version.h"
#include "platform/dos_files.h"
#include "support/scratch_drive.h"

namespace app_test {
namespace {
// This store outlives the single test. SetUp copies over all of it, so nothing written by one test
// is seen by the next.
std::uint8_t segment_store[platform::kHostSegmentSize];

// Stands in for mapping a real file: the one known name gives the store, and with any other name
// the caller gets null.
std::uint8_t* map_by_name(const char* path) {
  return std::strcmp(path, kSegmentName) == 0 ? segment_store : nullptr;
}
}  // namespace

std::uint8_t* fixture_segment() { return segment_store; }

void AppFixture::SetUp() {
  ConsoleFixture::SetUp();
  std::memcpy(segment_store, segment_, sizeof segment_store);
  segment_store[platform::hdr::kSignature] = app::kHostSignature;
  segment_store[platform::hdr::kModuleId] = app::kModuleIdentifier;
  platform::host().attach(segment_store);
  app::set_segment_mapper(&map_by_name);
  // This is the same name that map_by_name compares with, so a lookup through the environment ends
  // at segment_store, the memory the host is attached to.
  set_words(kSegmentName, nullptr);
  // Module state, report locks and release version are reached through globals, so they are reset
  // here to keep a test from depending on the one before it.
  form::state().reset();
  app::report_locks().reset();
  form::reset_release_version();

  base_ = test_support::make_scratch_dir("apptest-");
  // A failed directory stops the set-up here, before c() turns an empty base into "/c".
  ASSERT_FALSE(base_.empty());
  test_support::map_drives_c_and_d(base_);
  std::filesystem::create_directories(c() + "/DATA");
  addendum::alloc_work_buffers();
}

void AppFixture::TearDown() {
  // The order is roughly that of SetUp backwards: the buffers go first, the DOS layer is reset
  // before the directory its drives lie in is removed, and the console fixture, on which the rest
  // was built, goes last.
  addendum::free_work_buffers();
  platform::dos_reset();
  test_support::remove_scratch_dir(base_);
  app::set_segment_mapper(nullptr);
  unsetenv(app::kSegmentVariable);
  unsetenv(app::kOffsetVariable);
  ConsoleFixture::TearDown();
}

void AppFixture::set_words(const char* segment, const char* offset) {
  if (segment)
    setenv(app::kSegmentVariable, segment, 1);
  else
    unsetenv(app::kSegmentVariable);
  if (offset)
    setenv(app::kOffsetVariable, offset, 1);
  else
    unsetenv(app::kOffsetVariable);
}

void AppFixture::write_file(const std::string& path, const std::string& bytes) {
  // Missing parent directories are made first, so a test can write to a path such as c() +
  // "/NEW/FILE" without preparing it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  test_support::write_host_file(path, bytes);
}

std::string AppFixture::read_file(const std::string& path) {
  return test_support::read_host_file(path);
}

bool AppFixture::exists(const std::string& path) { return std::filesystem::exists(path); }

std::string AppFixture::row_text(int row, int n) { return text_at(row, 0, n); }

std::string AppFixture::slot(std::size_t offset) {
  // A full slot may have no zero byte, so the search for one ends at the slot size.
  const char* p = reinterpret_cast<const char*>(segment_store + offset);
  return std::string(p, strnlen(p, platform::hdr::kCommandSlotSize));
}

}  // namespace app_test
