// The loader puts the help file built with the programs into the module's
// current directory.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "loader/workspace.h"
#include "support/module_fixture.h"
#include "support/scratch_drive.h"

namespace {

namespace fs = std::filesystem;

using test_support::read_host_file;
using test_support::write_host_file;

// Each test gets a directory tree of its own under the host's temporary directory: a source
// FORM.HLP holding "new help", and a workspace ws whose PROGRAM directory starts empty. A test
// puts what it needs at target(), calls the installer, then reads the bytes back from the host.
class HelpInstallTest : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The process id and the test name keep runs side by side apart; remove_all clears what an
    // earlier process with the same id may have left.
    root = fs::temp_directory_path() /
           ("helpinst-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "ws" / "PROGRAM");
    source = root / "FORM.HLP";
    write_host_file(source, "new help");
    settings = loader::default_settings();
  }
  void TearDown() override {
    fs::remove_all(root);
    ModuleFixture::TearDown();
  }
  fs::path target() const { return root / "ws" / "PROGRAM" / "FORM.HLP"; }

  fs::path root, source;
  loader::Settings settings;
};

TEST_F(HelpInstallTest, CopiesTheFileWhenTheWorkspaceHasNone) {
  EXPECT_TRUE(loader::install_help_file(source, (root / "ws").string(), settings));
  EXPECT_EQ(read_host_file(target()), "new help");
  EXPECT_FALSE(fs::exists(root / "ws" / "PROGRAM" / "FORM.HL~"));
}

TEST_F(HelpInstallTest, ReplacesAnOlderCopyAndKeepsANewerOne) {
  write_host_file(target(), "old help");
  // The age is set from the source's own time, since two files written moments apart could carry
  // equal times.
  fs::last_write_time(target(), fs::last_write_time(source) - std::chrono::hours(1));
  EXPECT_TRUE(loader::install_help_file(source, (root / "ws").string(), settings));
  EXPECT_EQ(read_host_file(target()), "new help");

  write_host_file(target(), "user's own help");
  fs::last_write_time(target(), fs::last_write_time(source) + std::chrono::hours(1));
  // Keeping the newer copy is a success too: the result is true although the bytes stay.
  EXPECT_TRUE(loader::install_help_file(source, (root / "ws").string(), settings));
  EXPECT_EQ(read_host_file(target()), "user's own help");
}

// Links planted at the help file's name or beside it are never written
// through: the name itself is replaced and the files they point to keep
// their bytes.
TEST_F(HelpInstallTest, PlantedLinksAreReplacedNotFollowed) {
  const fs::path outside = root / "outside.txt";
  write_host_file(outside, "not yours");
  // Dated through the real file before the links exist: the installer must not take the link for a
  // newer copy and keep it.
  fs::last_write_time(outside, fs::last_write_time(source) - std::chrono::hours(1));
  fs::create_symlink(outside, target());
  // FORM.HL~ is the neighbouring name that the first test expects to be gone after an install.
  fs::create_symlink(outside, root / "ws" / "PROGRAM" / "FORM.HL~");
  EXPECT_TRUE(loader::install_help_file(source, (root / "ws").string(), settings));
  EXPECT_EQ(read_host_file(outside), "not yours");
  EXPECT_FALSE(fs::is_symlink(target()));
  EXPECT_EQ(read_host_file(target()), "new help");
}

TEST_F(HelpInstallTest, AMissingSourceChangesNothing) {
  EXPECT_FALSE(loader::install_help_file(root / "none.hlp", (root / "ws").string(), settings));
  EXPECT_FALSE(fs::exists(target()));
}

}  // namespace
