// The loader puts this build's release version file beside the module: the module reads the
// release back from it, an older one of menuhost's own is brought up to date, and a file
// that menuhost did not write is left alone.
#include "loader/release_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "form/release_version.h"
#include "platform/host_block.h"
#include "support/module_fixture.h"
#include "support/scratch_drive.h"

namespace {

namespace fs = std::filesystem;

using test_support::read_host_file;
using test_support::write_host_file;

// Each test works in a root directory of its own with an empty PROGRAM in it, and with default
// settings whose form extension gives the file's name. install() runs the loader's side, and
// release_in() reads the bytes back with the module's own parser, so writer and reader are checked
// against each other.
class ReleaseFileTest : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    root = fs::temp_directory_path() /
           ("relfile-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "PROGRAM");
    settings = loader::default_settings();
  }
  void TearDown() override {
    fs::remove_all(root);
    ModuleFixture::TearDown();
  }
  bool install() { return loader::install_release_file(root.string(), settings); }
  fs::path target() const { return root / "PROGRAM" / "LND_MAP.FMI"; }
  void set_form_ext(const char* ext) {
    // The extension lies in the block behind the segment's header. All four bytes are cleared
    // first, so the three characters the tests pass end with a zero.
    char* at = reinterpret_cast<char*>(settings.segment.data()) + platform::kHostHeaderSize +
               platform::hb::kFormExt;
    std::memset(at, 0, 4);
    std::memcpy(at, ext, std::strlen(ext));
  }
  // The release the module finds in the bytes.
  static std::string release_in(const std::string& bytes) {
    // A parse that writes nothing gives "none", not unset bytes.
    char out[form::kReleaseVersionSize] = "none";
    form::parse_release_version(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                out);
    return out;
  }

  fs::path root;
  loader::Settings settings;
};

TEST_F(ReleaseFileTest, TheModuleReadsThisBuildsRelease) {
  EXPECT_STRNE(loader::this_release(), "");
  ASSERT_TRUE(install());
  EXPECT_EQ(release_in(read_host_file(target())), loader::this_release());
  // One entry in PROGRAM means no temporary file stayed behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "PROGRAM"), fs::directory_iterator()), 1);
}

TEST_F(ReleaseFileTest, AnOlderFileOfMenuhostsIsBroughtUpToDate) {
  write_host_file(target(), loader::release_file_text("1.62.9"));
  ASSERT_TRUE(install());
  EXPECT_EQ(release_in(read_host_file(target())), loader::this_release());
}

TEST_F(ReleaseFileTest, AFileOfAnotherOriginIsLeftAlone) {
  // The literal is split after \x1A because a hex escape takes in the hex digits that follow it,
  // and the "1" would become part of it.
  const std::string suite =
      "Maintenance\r\n\x1A"
      "1\r\n\r\n\r\n\r\n\r\n\r\n\r\n1.70.03\r\n";
  write_host_file(root / "PROGRAM" / "lnd_map.fmi", suite);  // found whatever its case
  ASSERT_TRUE(install());
  EXPECT_EQ(read_host_file(root / "PROGRAM" / "lnd_map.fmi"), suite);
  // Where the host tells case apart, a second file in capitals could appear beside the first; none
  // may.
  EXPECT_FALSE(fs::exists(target()));
}

TEST_F(ReleaseFileTest, TheNameFollowsTheFormExtension) {
  // Small letters are raised to capitals; an extension with a slash in it gives no name at all.
  const struct {
    const char* ext;
    const char* name;
  } cases[] = {{"LND", "LND_MAP.FMI"}, {"xyz", "XYZ_MAP.FMI"}, {"../", ""}, {"A/B", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ext);
    set_form_ext(c.ext);
    EXPECT_EQ(loader::release_file_name(settings), c.name);
  }
  // The loop ended with "A/B", so the extension is set again. PROGRAM/../_MAP.FMI would land in
  // root itself, hence the count there: PROGRAM alone.
  set_form_ext("../");
  EXPECT_FALSE(install());
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

}  // namespace
