// The loader's settings file on disk: written from the defaults on first use,
// its problems gathered to be shown, and the insert mode kept in it through a
// temporary file, so that no kill leaves half a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "loader/workspace.h"
#include "platform/host_block.h"
#include "support/module_fixture.h"
#include "support/scratch_drive.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_host_file;
using test_support::write_host_file;

class LoaderSettingsFileTest : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    ws_ = test_support::make_scratch_dir("loader-ini-");
    ASSERT_FALSE(ws_.empty());
  }
  void TearDown() override {
    test_support::remove_scratch_dir(ws_);
    ModuleFixture::TearDown();
  }
  std::string ini() const { return ws_ + "/" + loader::kSettingsFileName; }
  // The names in the workspace directory.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(ws_)) all.push_back(e.path().filename());
    return all;
  }
  std::string ws_;
};

TEST_F(LoaderSettingsFileTest, FirstUseWritesTheDefaultsAndBadLinesAreGathered) {
  loader::Settings s;
  std::vector<std::string> problems;
  ASSERT_TRUE(loader::load_workspace_settings(ws_, s, problems));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read_host_file(ini()), loader::format_settings(loader::default_settings()));
  EXPECT_EQ(names(), std::vector<std::string>{loader::kSettingsFileName});

  write_host_file(ini(), "# by hand\ngross_guideline = 200\n");
  ASSERT_TRUE(loader::load_workspace_settings(ws_, s, problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind(ini() + ": line 2: ", 0), 0u) << problems[0];
  EXPECT_EQ(s.segment[platform::kHostHeaderSize + platform::hb::kGrossGuideline], 25);
}

TEST_F(LoaderSettingsFileTest, InsertModeIsKeptThroughAReplacedFile) {
  const std::string target = ws_ + "/elsewhere.ini";
  write_host_file(target, "carry_mode = 2\ninsert_mode = 1\n");
  chmod(target.c_str(), 0640);
  ASSERT_EQ(symlink(target.c_str(), ini().c_str()), 0);  // a settings file kept elsewhere
  loader::Settings s;
  std::vector<std::string> problems;
  ASSERT_TRUE(loader::load_workspace_settings(ws_, s, problems));
  std::vector<std::uint8_t> segment = s.segment;
  segment[platform::kHostHeaderSize + platform::hb::kInsertMode] = 0;
  loader::keep_insert_mode(ws_, s, segment);

  EXPECT_EQ(read_host_file(target), "carry_mode = 2\ninsert_mode = 0\n");
  EXPECT_TRUE(fs::is_symlink(ini()));
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(names().size(), 2u);  // no temporary file left beside them
}

}  // namespace
