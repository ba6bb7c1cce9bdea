// build_path: the default pair, the current drive and directory, directories
// used as they stand, and paths that would not fit the 80-byte buffer.
#include "addendum/build_path.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "addendum/work_buffers.h"
#include "app_fixture.h"
#include "platform/dos_files.h"

namespace app_test {
namespace {

// Adds a default pair and a D:\WORK directory to the app fixture. path() copies the shared path
// buffer into a string, so a result that was kept does not change with the next build.
class BuildPathTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // E: is not among the drives the fixture maps, so a result beginning with E: shows that the
    // default drive was used.
    set_pair(platform::hb::kDefaultDrive, "E:", "\\DEF\\");
    std::filesystem::create_directories(d() + "/WORK");
  }
  static std::string path() { return addendum::path_buffer(); }
};

TEST_F(BuildPathTest, BuildsFromEveryKindOfField) {
  struct Case {
    const char* what;
    const char* drive;
    const char* dir;
    const char* default_drive;
    const char* current_d;  // current directory of D:, null: root
    const char* expected;
  } cases[] = {
      {"both fields 0:", "0:", "0:", "E:", nullptr, "E:\\DEF\\SMITH.LND"},
      {"explicit pair", "C:", "\\DATA\\", "E:", nullptr, "C:\\DATA\\SMITH.LND"},
      {"empty dir, root current", "D:", "", "E:", nullptr, "D:\\SMITH.LND"},
      {"empty dir, \\WORK current", "D:", "", "E:", "\\WORK", "D:\\WORK\\SMITH.LND"},
      {"lower-case drive letter", "d:", "", "E:", "\\WORK", "d:\\WORK\\SMITH.LND"},
      {"dir without backslash used unchanged", "C:", "REPORTS", "E:", nullptr,
       "C:REPORTSSMITH.LND"},
      {"empty drive takes the current drive", "", "\\X\\", "E:", nullptr, "C:\\X\\SMITH.LND"},
      {"0: drive with an empty default", "0:", "\\X\\", "", nullptr, "C:\\X\\SMITH.LND"},
      {"0: test is exact", "0:", "0:\\", "E:", nullptr, "E:0:\\SMITH.LND"},
  };
  // A field of exactly "0:" takes its default, so "0:" and "0:" give E: and \DEF\. The directory
  // "0:\" is not an exact match and is used as it stands, giving E:0:\SMITH.LND. Only the default
  // drive changes between cases; the default directory stays \DEF\.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_host_text(platform::hb::kDefaultDrive, c.default_drive);
    // D: is made current just to set its directory, going back to the root when the case names
    // none, so that \WORK does not carry over from the case before. C: is then current again, so
    // an empty directory with D: must find D:'s own directory, and an empty drive must give C:.
    ASSERT_EQ(platform::dos_set_current_drive('D'), 0);
    ASSERT_EQ(platform::dos_change_dir(c.current_d ? c.current_d : "\\"), 0);
    ASSERT_EQ(platform::dos_set_current_drive('C'), 0);
    set_pair(platform::hb::kDataDrive, c.drive, c.dir);
    EXPECT_TRUE(
        addendum::build_host_path(platform::hb::kDataDrive, platform::hb::kDataDir, "SMITH.LND"));
    EXPECT_EQ(path(), c.expected);
    EXPECT_EQ(platform::dos_current_drive(), 'C');  // the current drive is left as it was
  }
}

TEST_F(BuildPathTest, RefusesAPathThatDoesNotFitTheBuffer) {
  const std::string dir = "\\" + std::string(61, 'D') + "\\";  // 63 characters
  set_pair(platform::hb::kDataDrive, "C:", dir.c_str());
  // 2 + 63 + 14 = 79 characters: the longest path that fits with its zero.
  EXPECT_TRUE(addendum::build_host_path(platform::hb::kDataDrive, platform::hb::kDataDir,
                                        "ABCDEFGH.LNDXY"));
  EXPECT_EQ(path().size(), 79u);
  // One more character makes 80, which with the zero needs 81 bytes. The path is refused and the
  // buffer left empty, so no shortened path can be taken for a real one.
  EXPECT_FALSE(addendum::build_host_path(platform::hb::kDataDrive, platform::hb::kDataDir,
                                         "ABCDEFGH.LNDXYZ"));
  EXPECT_EQ(path(), "");
  const std::string long_name(500, 'N');
  EXPECT_FALSE(addendum::build_path("C:", "\\", long_name.c_str()));
  EXPECT_EQ(path(), "");
}

TEST_F(BuildPathTest, FieldsWithoutTheirZeroByteStopAtTheFieldSize) {
  // Neither array ends in a zero, so the reads must stop at 3 and 64 bytes. The result has 3 + 64
  // + 1 = 68 characters and still fits the buffer.
  char drive[3] = {'C', ':', 'X'};
  char dir[64];
  std::memset(dir, 'Q', sizeof dir);
  EXPECT_TRUE(addendum::build_path(drive, dir, "N"));
  EXPECT_EQ(path(), "C:X" + std::string(64, 'Q') + "N");
}

TEST_F(BuildPathTest, AcceptsAFileNameTakenFromThePathBuffer) {
  // Source and target are the same memory here. Writing "C:" to the buffer before the name was
  // saved would destroy the "SM" of SMITH.LND.
  std::strcpy(addendum::path_buffer(), "SMITH.LND");
  EXPECT_TRUE(addendum::build_path("C:", "\\DATA\\", addendum::path_buffer()));
  EXPECT_EQ(path(), "C:\\DATA\\SMITH.LND");
}

}  // namespace
}  // namespace app_test
