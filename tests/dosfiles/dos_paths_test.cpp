// Path resolution through the drive map, current drive and directories, and
// the whole-drive services.
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>

#include "dosfiles/dos_fixture.h"
#include "platform/dos_files.h"

using namespace platform;

namespace {

// Builds a small tree with mixed-case names on C: and checks how DOS path strings turn into host
// paths, and which calls are refused. The fixture runs the base set-up first, because the tree is
// written below the host directory that c() gives. The current drive and the current directory of
// a drive are state kept between calls, so the steps inside a test build on each other and their
// order matters. Most refusals are checked by the return value, some also by the last error.
class DosPaths : public DosDrives {
 protected:
  void SetUp() override {
    DosDrives::SetUp();
    // The host spellings differ from the usual upper-case DOS names, so a resolved path shows
    // whether it was taken from the disk or from the request.
    make_dir(c() + "/Data/Sub");
    write_host(c() + "/Data/smith.lnd", "x");
    write_host(c() + "/README.TXT", "r");
  }
};

// Rows that succeed carry 0 as their error, and it is not compared.
struct PathCase {
  const char* dos;
  const char* host;  // relative to the base directory; nullptr: refused
  int error;         // expected last error when refused
};

// The current directory is still the root of C:, so names without a drive or a leading backslash
// resolve as full paths do. Parts that exist take their host spelling and a missing last part
// becomes upper case: C:\data\new.txt gives c/Data/NEW.TXT. A missing part before the last one, or
// a file used as a directory, is a path error.
TEST_F(DosPaths, ResolvesFromTheRoot) {
  const PathCase cases[] = {
      {"C:\\DATA\\SMITH.LND", "c/Data/smith.lnd", 0},
      {"c:/data/smith.lnd", "c/Data/smith.lnd", 0},
      {"\\Data\\Smith.Lnd", "c/Data/smith.lnd", 0},
      {"DATA\\SMITH.LND", "c/Data/smith.lnd", 0},
      {"C:\\DATA\\.\\SMITH.LND", "c/Data/smith.lnd", 0},
      {"C:\\\\DATA\\\\SMITH.LND", "c/Data/smith.lnd", 0},
      {"C:\\data\\new.txt", "c/Data/NEW.TXT", 0},
      {"C:\\DATA\\..\\README.TXT", "c/README.TXT", 0},
      {"C:\\..\\..\\README.TXT", "c/README.TXT", 0},  // ".." at the root stays there
      {"C:..\\DATA\\SUB", "c/Data/Sub", 0},
      {"C:\\SMITH.", "c/SMITH", 0},  // a trailing dot is no extension
      {"D:\\FILE", "d/FILE", 0},
      {"C:", "c", 0},
      {"C:\\NOPE\\X.TXT", nullptr, kDosErrPathNotFound},
      {"C:\\DATA\\SMITH.LND\\X", nullptr, kDosErrPathNotFound},
      {"C:\\A*B", nullptr, kDosErrPathNotFound},
      {"C:\\A|B", nullptr, kDosErrPathNotFound},
      {"E:\\X", nullptr, kDosErrInvalidDrive},
      {"1:\\X", nullptr, kDosErrInvalidDrive},
  };
  for (const PathCase& t : cases) {
    SCOPED_TRACE(t.dos);
    std::string host = dos_host_path(t.dos);
    if (t.host == nullptr) {
      // A refusal is an empty string; the reason has to be read before another DOS call can
      // replace it.
      EXPECT_EQ(host, "");
      EXPECT_EQ(dos_last_error(), t.error);
    } else {
      EXPECT_EQ(host, base_ + "/" + t.host);
    }
  }
}

TEST_F(DosPaths, RelativeNamesUseTheCurrentDriveAndDirectory) {
  ASSERT_EQ(dos_change_dir("c:\\data"), 0);
  // The directory is reported in upper case and without its drive, although the host name is Data.
  EXPECT_EQ(dos_current_dir('C'), "\\DATA");
  EXPECT_EQ(dos_host_path("SMITH.LND"), c() + "/Data/smith.lnd");
  EXPECT_EQ(dos_host_path("C:SMITH.LND"), c() + "/Data/smith.lnd");
  EXPECT_EQ(dos_host_path("..\\README.TXT"), c() + "/README.TXT");
  EXPECT_EQ(dos_host_path("\\README.TXT"), c() + "/README.TXT");

  ASSERT_EQ(dos_set_current_drive('d'), 0);
  EXPECT_EQ(dos_current_drive(), 'D');
  // D: is still at its root, so the same short name now lands there, although no such file exists.
  EXPECT_EQ(dos_host_path("SMITH.LND"), d() + "/SMITH.LND");
  EXPECT_EQ(dos_host_path("C:SMITH.LND"), c() + "/Data/smith.lnd");  // C: keeps its directory
  EXPECT_EQ(dos_current_dir('D'), "\\");
}

TEST_F(DosPaths, ChangeDirectoryRefusesFilesAndMissingDirectories) {
  // Going down to \DATA\SUB and up again leaves C: away from its root, so a failed change that
  // reset the directory would show below.
  ASSERT_EQ(dos_change_dir("C:\\DATA\\SUB"), 0);
  ASSERT_EQ(dos_change_dir(".."), 0);
  EXPECT_EQ(dos_current_dir('C'), "\\DATA");
  EXPECT_EQ(dos_change_dir("C:\\README.TXT"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrPathNotFound);
  EXPECT_EQ(dos_change_dir("C:\\NOPE"), -1);
  EXPECT_EQ(dos_current_dir('C'), "\\DATA");
  EXPECT_EQ(dos_set_current_drive('E'), -1);
  EXPECT_EQ(dos_current_drive(), 'C');
}

TEST_F(DosPaths, MakeDirectoryCreatesUpperCaseNamesOnce) {
  ASSERT_EQ(dos_make_dir("C:\\data\\newdir"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(c() + "/Data/NEWDIR"));
  // The parent is matched without regard to case, so this is the same directory again; an existing
  // name is an access error, not a path error.
  EXPECT_EQ(dos_make_dir("C:\\DATA\\NEWDIR"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrAccessDenied);
  EXPECT_EQ(dos_make_dir("C:\\NOPE\\X"), -1);
}

// The request Mix.Txt equals neither host name, but its upper-case form is exactly MIX.TXT, and
// that file is chosen over mix.txt. The host file system must tell case apart, or both writes
// would go to one file.
TEST_F(DosPaths, ExactSpellingWinsOverOtherCases) {
  write_host(c() + "/mix.txt", "lower");
  write_host(c() + "/MIX.TXT", "upper");
  EXPECT_EQ(dos_host_path("C:\\Mix.Txt"), c() + "/MIX.TXT");
}

TEST_F(DosPaths, LinksMayNotLeadOutOfTheDrive) {
  // This directory lies beside the drive directories, so a link to it leaves C:.
  make_dir(base_ + "/outside");
  write_host(base_ + "/outside/secret", "s");
  ASSERT_EQ(symlink((base_ + "/outside").c_str(), (c() + "/OUT").c_str()), 0);
  ASSERT_EQ(symlink((base_ + "/outside/secret").c_str(), (c() + "/SECRET").c_str()), 0);
  // The target does not exist yet: a create that followed the link would make it, which the check
  // for outside/new would reveal.
  ASSERT_EQ(symlink((base_ + "/outside/new").c_str(), (c() + "/DANGLE").c_str()), 0);
  ASSERT_EQ(symlink((c() + "/Data").c_str(), (c() + "/IN").c_str()), 0);

  EXPECT_EQ(dos_host_path("C:\\OUT\\SECRET"), "");
  EXPECT_EQ(dos_host_path("C:\\OUT\\NEW"), "");
  EXPECT_EQ(dos_host_path("C:\\SECRET"), "");
  EXPECT_EQ(dos_open("C:\\SECRET", kOpenRead), -1);
  EXPECT_EQ(dos_create("C:\\DANGLE"), -1);
  EXPECT_FALSE(std::filesystem::exists(base_ + "/outside/new"));
  EXPECT_EQ(dos_change_dir("C:\\OUT"), -1);
  // A link that stays inside the drive works, and the result keeps the link's own name IN instead
  // of its target Data.
  EXPECT_EQ(dos_host_path("C:\\IN\\SMITH.LND"), c() + "/IN/smith.lnd");
}

TEST_F(DosPaths, DiskFreeNeedsAMappedLetter) {
  EXPECT_GT(dos_disk_free('C'), 0);
  EXPECT_GT(dos_disk_free('c'), 0);  // the letter's case does not matter
  EXPECT_EQ(dos_disk_free('E'), -1);
  EXPECT_EQ(dos_disk_free('1'), -1);
  EXPECT_EQ(dos_disk_free('\0'), -1);
}

TEST_F(DosPaths, DiskFreeAtAPathIsThatOfItsDirectory) {
  make_dir(c() + "/DATA");
  struct statvfs v;
  ASSERT_EQ(statvfs((c() + "/DATA").c_str(), &v), 0);
  // Space open to ordinary users is the available block count times the fragment size; both are
  // widened first so that the product is formed in 64 bits.
  const long long expected =
      static_cast<long long>(v.f_bavail) * static_cast<long long>(v.f_frsize);
  const long long free = dos_disk_free_at("C:\\DATA\\SMITH.LND");  // the file need not exist
  EXPECT_GT(free, 0);
  // 64LL << 20 is 67,108,864 bytes, the margin for other programs writing between the two
  // measurements.
  EXPECT_LT(std::llabs(free - expected), 64LL << 20);  // the disk may change a little meanwhile
  EXPECT_EQ(dos_disk_free_at("C:\\NODIR\\SMITH.LND"), -1);
  EXPECT_EQ(dos_disk_free_at("E:\\SMITH.LND"), -1);
  EXPECT_EQ(dos_disk_free_at(nullptr), -1);
}

TEST_F(DosPaths, RemoteComesFromTheDriveMap) {
  // N: shares the host directory of D:, so only the flag given here can make it remote.
  dos_map_drive('N', d(), true);
  EXPECT_TRUE(dos_is_remote('N'));
  EXPECT_TRUE(dos_is_remote('n'));
  EXPECT_FALSE(dos_is_remote('C'));  // a local temporary directory
  EXPECT_FALSE(dos_is_remote('Q'));
}

TEST_F(DosPaths, UnmapAllForgetsDrivesAndDirectories) {
  // Without this step C: would be at its root anyway, and the last check could not tell a
  // forgotten directory from a kept one.
  ASSERT_EQ(dos_change_dir("C:\\DATA"), 0);
  dos_unmap_all();
  EXPECT_EQ(dos_host_path("C:\\README.TXT"), "");
  dos_map_drive('C', c());
  EXPECT_EQ(dos_current_dir('C'), "\\");
}

}  // namespace
