// Host files written in one step: the new bytes or the old file, never half of one, and no
// temporary file left behind.
#include "platform/host_file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/scratch_drive.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class HostFileReplace : public ::testing::Test {
 protected:
  void SetUp() override { dir = test_support::make_scratch_dir("lf-replace-"); }
  void TearDown() override { test_support::remove_scratch_dir(dir); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
  }
  std::string dir;
};

TEST_F(HostFileReplace, WritesAndReplaces) {
  const std::string path = dir + "/SMITH.pdf";
  std::string error;
  ASSERT_TRUE(replace_host_file(path, "first", &error)) << error;
  ASSERT_TRUE(replace_host_file(path, std::string("second\0bytes", 12), &error)) << error;
  EXPECT_EQ(test_support::read_host_file(path), std::string("second\0bytes", 12));
  EXPECT_EQ(entries(), 1u);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST_F(HostFileReplace, AFailureLeavesNothingNew) {
  std::string error;
  EXPECT_FALSE(replace_host_file(dir + "/missing/SMITH.pdf", "x", &error));
  EXPECT_NE(error.find("cannot create a file beside " + dir + "/missing/SMITH.pdf"),
            std::string::npos)
      << error;
  // The target is a directory: the rename fails, the directory and nothing else stays.
  fs::create_directory(dir + "/OUT");
  EXPECT_FALSE(replace_host_file(dir + "/OUT", "x", &error));
  EXPECT_TRUE(fs::is_directory(dir + "/OUT"));
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace platform
