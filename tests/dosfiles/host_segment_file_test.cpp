// The shared host segment file and the two variables that name it.
#include "platform/host_segment_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "app/host_block.h"
#include "support/scratch_drive.h"

using namespace platform;

namespace {

class HostSegmentFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::make_scratch_dir("hostseg-");
    ASSERT_FALSE(dir_.empty());
    path_ = dir_ + "/HOST.SEG";
  }
  void TearDown() override {
    unsetenv(kHostSegmentVariable);
    unsetenv(kHostOffsetVariable);
    test_support::remove_scratch_dir(dir_);
  }
  std::string dir_, path_;
};

TEST_F(HostSegmentFile, TwoMappingsSeeEachOthersWrites) {
  std::vector<std::uint8_t> contents(app::kHostSegmentSize, 0);
  contents[app::hdr::kSignature] = 0xA5;
  contents[app::kHostSegmentSize - 1] = 0x5A;
  std::string error;
  ASSERT_TRUE(create_host_segment_file(path_, contents.data(), &error)) << error;
  EXPECT_EQ(std::filesystem::file_size(path_), app::kHostSegmentSize);

  std::uint8_t* loader = map_host_segment(path_, &error);
  ASSERT_NE(loader, nullptr) << error;
  std::uint8_t* module = map_host_segment(path_, &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(module[app::hdr::kSignature], 0xA5);
  EXPECT_EQ(module[app::kHostSegmentSize - 1], 0x5A);
  module[app::hdr::kNextCommand] = 'P';
  EXPECT_EQ(loader[app::hdr::kNextCommand], 'P');
  unmap_host_segment(module);
  unmap_host_segment(loader);

  // The writes reached the file itself.
  std::uint8_t* again = map_host_segment(path_, &error);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again[app::hdr::kNextCommand], 'P');
  unmap_host_segment(again);
}

TEST_F(HostSegmentFile, WrongSizedOrMissingFilesAreRefused) {
  std::string error;
  EXPECT_EQ(map_host_segment(dir_ + "/NONE", &error), nullptr);
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(create_host_segment_file(path_, nullptr, &error));
  std::filesystem::resize_file(path_, app::kHostSegmentSize - 1);
  error.clear();
  EXPECT_EQ(map_host_segment(path_, &error), nullptr);
  EXPECT_NE(error.find("bytes"), std::string::npos);
  std::filesystem::resize_file(path_, app::kHostSegmentSize + 1);
  EXPECT_EQ(map_host_segment(path_, &error), nullptr);
  EXPECT_FALSE(create_host_segment_file(dir_ + "/no/such/dir", nullptr, &error));
}

TEST_F(HostSegmentFile, WordsComeFromTheEnvironment) {
  struct Case {
    const char* segment;  // nullptr: unset
    const char* offset;
    std::string path;
    unsigned value;
  } cases[] = {
      {nullptr, nullptr, "", 0},
      {"/x/HOST.SEG", nullptr, "/x/HOST.SEG", 0},
      {"", "", "", 0},
      {"/x/HOST.SEG", "0", "/x/HOST.SEG", 0},
      {"/x/HOST.SEG", "16", "/x/HOST.SEG", 16},
      {"/x/HOST.SEG", "0x0010", "/x/HOST.SEG", 16},
      {"/x/HOST.SEG", "zero", "/x/HOST.SEG", 0xFFFF},
      {"/x/HOST.SEG", "65536", "/x/HOST.SEG", 0xFFFF},  // never wraps round to 0
      {"/x/HOST.SEG", "-1", "/x/HOST.SEG", 0xFFFF},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.offset ? t.offset : "(unset)");
    if (t.segment)
      setenv(kHostSegmentVariable, t.segment, 1);
    else
      unsetenv(kHostSegmentVariable);
    if (t.offset)
      setenv(kHostOffsetVariable, t.offset, 1);
    else
      unsetenv(kHostOffsetVariable);
    HostSegmentWords w = read_host_segment_words();
    EXPECT_EQ(w.path, t.path);
    EXPECT_EQ(w.offset, t.value);
  }
  setenv(kHostOffsetVariable, "7", 1);
  set_host_segment_words("/y/HOST.SEG");
  HostSegmentWords w = read_host_segment_words();
  EXPECT_EQ(w.path, "/y/HOST.SEG");
  EXPECT_EQ(w.offset, 0u);
}

}  // namespace
