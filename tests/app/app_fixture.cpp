// The app fixture's shared parts (built with the tests of this folder).
#include "app_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "addendum/work_buffers.h"
#include "app/host_words.h"
#include "app/logon.h"
#include "app/report_lock.h"
#include "form/module_state.h"
#include "form/release_version.h"
#include "platform/dos_files.h"
#include "platform/host_segment_file.h"
#include "support/scratch_drive.h"

namespace app_test {
namespace {
// Set by SetUp and null again after TearDown. slot() and use_report_places() go through it without
// a null check, so they may be called only in between.
std::uint8_t* mapped_segment = nullptr;
}  // namespace

std::uint8_t* fixture_segment() { return mapped_segment; }

void AppFixture::SetUp() {
  ConsoleFixture::SetUp();

  // This check comes before any directory is made: with an empty base, c() would be "/c" and DATA
  // would be created at the root of the host.
  ASSERT_FALSE(base_.empty());
  test_support::map_drives_c_and_d(base_);
  std::filesystem::create_directories(c() + "/DATA");
  addendum::alloc_work_buffers();

  std::uint8_t contents[platform::kHostSegmentSize];
  std::memcpy(contents, segment_, sizeof contents);
  // These two bytes go in after the copy, which would otherwise overwrite them with those of the
  // console fixture's segment.
  contents[platform::hdr::kSignature] = app::kHostSignature;
  contents[platform::hdr::kModuleId] = app::kModuleIdentifier;
  segment_path_ = base_ + "/menuhost.seg";
  const int fd = platform::create_host_segment_file(segment_path_, contents, nullptr);
  ASSERT_GE(fd, 0);
  // The descriptor is not needed any longer, since the mapping below goes by the file's name.
  close(fd);
  set_words(segment_path_.c_str(), nullptr);
  // The fixture's own view of the file, as the loader has one beside the module's.
  mapped_segment = platform::map_host_segment(segment_path_, nullptr);
  ASSERT_NE(mapped_segment, nullptr);
  platform::host().attach(mapped_segment);
}

void AppFixture::TearDown() {
  // The base class is torn down while the segment is still mapped, because the host is still
  // attached to it and must not be left pointing at unmapped memory during that step.
  ConsoleFixture::TearDown();
  platform::unmap_host_segment(mapped_segment);
  mapped_segment = nullptr;
  unsetenv(app::kSegmentVariable);
  unsetenv(app::kOffsetVariable);
}

void AppFixture::set_words(const char* segment, const char* offset) {
  // Null removes the variable instead of leaving it alone, so a value from an earlier call cannot
  // stay in force.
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
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  test_support::write_host_file(path, bytes);
}

std::string AppFixture::read_file(const std::string& path) {
  return test_support::read_host_file(path);
}

bool AppFixture::exists(const std::string& path) { return std::filesystem::exists(path); }

void AppFixture::use_report_places() {
  set_host_text(platform::hb::kDataDrive, "C:");
  set_host_text(platform::hb::kDataDir, "\\DATA\\");
  set_host_text(platform::hb::kAddendumDrive, "C:");
  set_host_text(platform::hb::kAddendumDir, "\\ADDENDUM\\");
  std::filesystem::create_directories(c() + "/ADDENDUM");
  // The 252 bytes take in the command at offset 0 and the one at 126 (2 x 126), so afterwards
  // slot(126) is empty and slot(0) is PREVIOUS.EXE.
  std::memset(fixture_segment(), 0, 252);
  std::strcpy(reinterpret_cast<char*>(fixture_segment()), "PREVIOUS.EXE");
}

std::string AppFixture::first_value(const std::string& report_bytes) {
  // The first value starts at byte 129, so 129 bytes or fewer hold none. From there the text runs
  // to its zero byte, or to the end of the report if there is none.
  if (report_bytes.size() <= 129) return "(no report)";
  return std::string(report_bytes.c_str() + 129);
}

std::string AppFixture::row_text(int row, int n) { return text_at(row, 0, n); }

std::string AppFixture::slot(std::size_t offset) {
  // The length is limited to the slot size, so a slot filled without a zero byte is not read on
  // into what follows.
  const char* p = reinterpret_cast<const char*>(mapped_segment + offset);
  return std::string(p, strnlen(p, platform::hdr::kCommandSlotSize));
}

}  // namespace app_test
