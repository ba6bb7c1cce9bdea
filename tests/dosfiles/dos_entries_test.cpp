// Existence, attributes (in extended attributes and in the sidecar store),
// delete, rename, replace and kept copies.
#include <sys/stat.h>
#include <sys/xattr.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dosfiles/dos_fixture.h"
#include "platform/dos_faults.h"
#include "platform/dos_files.h"

using namespace platform;

namespace {

using DosEntries = DosDrives;

// The host names are in mixed case and the DOS names in upper case, so both the directory and the
// file must be found without regard to case. A drive that is not mapped and a null path are plain
// "no" answers.
TEST_F(DosEntries, ExistsForFilesAndDirectories) {
  make_dir(c() + "/Dir");
  write_host(c() + "/Dir/file.txt", "x");
  EXPECT_TRUE(dos_exists("C:\\DIR\\FILE.TXT"));
  EXPECT_TRUE(dos_exists("C:\\DIR"));
  EXPECT_FALSE(dos_exists("C:\\DIR\\OTHER.TXT"));
  EXPECT_FALSE(dos_exists("E:\\DIR"));
  EXPECT_FALSE(dos_exists(nullptr));
}

// The host file is found through a name in another case. Deleting it again reports file not found,
// while a directory reports access denied, so a caller can tell the two failures apart by
// dos_last_error.
TEST_F(DosEntries, DeleteRemovesFilesOnly) {
  make_dir(c() + "/DIR");
  write_host(c() + "/GONE.TXT", "x");
  EXPECT_EQ(dos_delete("c:\\gone.txt"), 0);
  EXPECT_FALSE(std::filesystem::exists(c() + "/GONE.TXT"));
  EXPECT_EQ(dos_delete("C:\\GONE.TXT"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrFileNotFound);
  EXPECT_EQ(dos_delete("C:\\DIR"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrAccessDenied);
}

// The file moves into the existing host directory "Data", whose spelling stays as it is, while the
// new file name is made in upper case.
TEST_F(DosEntries, RenameMovesWithinADrive) {
  make_dir(c() + "/Data");
  write_host(c() + "/a.txt", "moved");
  write_host(c() + "/B.TXT", "stays");
  EXPECT_EQ(dos_rename("C:\\A.TXT", "C:\\DATA\\NEW.TXT"), 0);
  EXPECT_EQ(read_host(c() + "/Data/NEW.TXT"), "moved");
  EXPECT_FALSE(dos_exists("C:\\A.TXT"));

  struct Case {
    const char* from;
    const char* to;
    int error;
  } cases[] = {
      {"C:\\MISSING.TXT", "C:\\X.TXT", kDosErrFileNotFound},
      {"C:\\DATA\\NEW.TXT", "C:\\B.TXT", kDosErrAccessDenied},  // target exists
      {"C:\\DATA\\NEW.TXT", "D:\\X.TXT", kDosErrNotSameDevice},
      {"C:\\DATA\\NEW.TXT", "C:\\NODIR\\X.TXT", kDosErrPathNotFound},
  };
  // Each case must fail and leave its source in place, because three of them use the same NEW.TXT
  // that the successful rename above made.
  for (const Case& t : cases) {
    SCOPED_TRACE(t.to);
    EXPECT_EQ(dos_rename(t.from, t.to), -1);
    EXPECT_EQ(dos_last_error(), t.error);
  }
  // Rename never puts a file over another. That is what dos_replace is for.
  EXPECT_EQ(read_host(c() + "/B.TXT"), "stays");
}

TEST_F(DosEntries, ReplacePutsAFileOverAnother) {
  write_host(c() + "/NEW.$$$", "new");
  write_host(c() + "/Report.lnd", "old");
  ASSERT_EQ(dos_replace("C:\\NEW.$$$", "C:\\REPORT.LND"), 0);
  EXPECT_EQ(read_host(c() + "/Report.lnd"), "new");
  EXPECT_FALSE(dos_exists("C:\\NEW.$$$"));
  write_host(c() + "/NEW.$$$", "newer");
  ASSERT_EQ(dos_replace("C:\\NEW.$$$", "C:\\FRESH.LND"), 0);  // no old file
  EXPECT_EQ(read_host(c() + "/FRESH.LND"), "newer");

  // This one source serves the refusals that follow: a read-only target, a target held open, and a
  // target on another drive. The last case names a source that does not exist.
  write_host(c() + "/NEW.$$$", "x");
  ASSERT_EQ(dos_set_attributes("C:\\FRESH.LND", kAttrReadOnly), 0);
  EXPECT_EQ(dos_replace("C:\\NEW.$$$", "C:\\FRESH.LND"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrAccessDenied);
  // An open handle that denies writing to others must also block a replacement, even though the
  // handle itself only reads. The target is read again after the close to show that it still holds
  // the bytes of the first replacement.
  int h = dos_open("C:\\REPORT.LND", kOpenRead | kShareDenyWrite);
  ASSERT_GE(h, 5);
  EXPECT_EQ(dos_replace("C:\\NEW.$$$", "C:\\REPORT.LND"), -1);
  dos_close(h);
  EXPECT_EQ(read_host(c() + "/Report.lnd"), "new");
  EXPECT_EQ(dos_replace("C:\\NEW.$$$", "D:\\REPORT.LND"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrNotSameDevice);
  EXPECT_EQ(dos_replace("C:\\GONE.$$$", "C:\\REPORT.LND"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrFileNotFound);
}

// A host name for a new file is kept when it spells the DOS name; an existing file keeps its
// own name, and a name that spells another file is not taken.
TEST_F(DosEntries, ReplaceGivesANewFileTheHostNameAskedFor) {
  // "Cb3.Lnd" spells CB3.LND apart from case and is used as given. "other.lnd" does not spell
  // CB4.LND, so the DOS name is used, as it is for a null host name. REPORT.LND exists as
  // "Report.lnd", and that spelling wins over the one asked for.
  const struct {
    const char* to;
    const char* host_name;
    const char* made;
  } cases[] = {
      {"C:\\cb2.lnd", "cb2.lnd", "cb2.lnd"},          {"C:\\CB3.LND", "Cb3.Lnd", "Cb3.Lnd"},
      {"C:\\CB4.LND", "other.lnd", "CB4.LND"},        {"C:\\CB5.LND", nullptr, "CB5.LND"},
      {"C:\\report.lnd", "report.lnd", "Report.lnd"},  // it exists
  };
  write_host(c() + "/Report.lnd", "old");
  for (const auto& t : cases) {
    SCOPED_TRACE(t.to);
    write_host(c() + "/NEW.$$$", "new");
    ASSERT_EQ(dos_replace("C:\\NEW.$$$", t.to, t.host_name), 0);
    EXPECT_EQ(read_host(c() + "/" + t.made), "new");
  }
  // The existing report must have been replaced under its own name, not joined by a second file
  // that differs only in case. No file may appear under the rejected host name either.
  EXPECT_FALSE(std::filesystem::exists(c() + "/REPORT.LND"));
  EXPECT_FALSE(std::filesystem::exists(c() + "/other.lnd"));
}

// A kept copy, by hard link or by a written copy: `from` stays as it was, `to` gets its
// bytes in one step, and the refusals leave both alone.
class DosKeepCopy : public DosDrives, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter true makes hard links unavailable, which forces the written copy. Each test
  // below therefore runs once for each way and must give the same result, apart from the inode.
  void SetUp() override {
    DosDrives::SetUp();
    dos_faults().no_hard_links = GetParam();
  }
};

// The target already holds an older backup, so this covers replacing a copy as well as making a
// first one. In both ways the copy has the permission bits of the original.
TEST_P(DosKeepCopy, CopiesWithoutTouchingTheOriginal) {
  write_host(c() + "/smith.lnd", "report");
  write_host(c() + "/SMITH.LNK", "an older backup");
  ASSERT_EQ(dos_keep_copy("C:\\SMITH.LND", "C:\\SMITH.LNK"), 0);
  EXPECT_EQ(read_host(c() + "/smith.lnd"), "report");
  EXPECT_EQ(read_host(c() + "/SMITH.LNK"), "report");
  struct stat a, b;
  ASSERT_EQ(stat((c() + "/smith.lnd").c_str(), &a), 0);
  ASSERT_EQ(stat((c() + "/SMITH.LNK").c_str(), &b), 0);
  EXPECT_EQ(a.st_ino == b.st_ino, !GetParam());  // a link, or a file of its own
  EXPECT_EQ(b.st_mode & 0777, a.st_mode & 0777);
  ASSERT_EQ(dos_keep_copy("C:\\SMITH.LND", "C:\\NEW.LNK"), 0);  // no old copy
  EXPECT_EQ(read_host(c() + "/NEW.LNK"), "report");
  // Nothing is left under the name the copy was made under.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(c()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  // The exact list also shows that the original kept its lower-case host name.
  EXPECT_EQ(names, (std::vector<std::string>{"NEW.LNK", "SMITH.LNK", "smith.lnd"}));

  // A report replaced afterwards leaves the copy as it was.
  write_host(c() + "/NEW.$$$", "newer");
  // When the copy is a hard link, both names share one inode. The replacement must therefore put a
  // new file under the report's name: writing into the old one would change the backup too.
  ASSERT_EQ(dos_replace("C:\\NEW.$$$", "C:\\SMITH.LND"), 0);
  EXPECT_EQ(read_host(c() + "/SMITH.LNK"), "report");
}

// A target that is a directory, read-only or held open is refused, and so is a source that is a
// directory or missing, or a copy to another drive. The contents are read back, because a refusal
// that came after the target was emptied would return the same -1.
TEST_P(DosKeepCopy, RefusalsLeaveBothFilesAlone) {
  write_host(c() + "/SMITH.LND", "report");
  make_dir(c() + "/DIR.LNK");
  EXPECT_EQ(dos_keep_copy("C:\\SMITH.LND", "C:\\DIR.LNK"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrAccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(c() + "/DIR.LNK"));
  EXPECT_EQ(dos_keep_copy("C:\\DIR.LNK", "C:\\COPY.LNK"), -1);  // a directory is not copied
  EXPECT_FALSE(std::filesystem::exists(c() + "/COPY.LNK"));
  EXPECT_EQ(dos_keep_copy("C:\\GONE.LND", "C:\\COPY.LNK"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrFileNotFound);
  EXPECT_EQ(dos_keep_copy("C:\\SMITH.LND", "D:\\SMITH.LNK"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrNotSameDevice);

  write_host(c() + "/RO.LNK", "kept");
  ASSERT_EQ(dos_set_attributes("C:\\RO.LNK", kAttrReadOnly), 0);
  EXPECT_EQ(dos_keep_copy("C:\\SMITH.LND", "C:\\RO.LNK"), -1);
  EXPECT_EQ(read_host(c() + "/RO.LNK"), "kept");
  write_host(c() + "/HELD.LNK", "held");
  int h = dos_open("C:\\HELD.LNK", kOpenRead | kShareDenyWrite);
  ASSERT_GE(h, 5);
  EXPECT_EQ(dos_keep_copy("C:\\SMITH.LND", "C:\\HELD.LNK"), -1);
  dos_close(h);
  EXPECT_EQ(read_host(c() + "/HELD.LNK"), "held");
  EXPECT_EQ(read_host(c() + "/SMITH.LND"), "report");
}

INSTANTIATE_TEST_SUITE_P(Way, DosKeepCopy, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Copy" : "Link"; });

// Both ways of keeping hidden, system and archive bits.
class DosAttributes : public DosDrives, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter true makes extended attributes unavailable, so the bits have to go to the
  // sidecar file. The tests expect the same DOS attributes from either store.
  void SetUp() override {
    DosDrives::SetUp();
    dos_faults().no_xattrs = GetParam();
  }
  // The stored value is exactly one byte. With a buffer of one byte, getxattr returns 1 only for
  // such a value: a missing attribute and a longer value both give -1.
  bool has_xattr(const std::string& path) {
    char v;
    return getxattr(path.c_str(), "user.dosattr", &v, 1) == 1;
  }
};

// Follows one file through create, set, rename, clear, copy and delete. The bits must go with the
// file at every step, and in sidecar mode no sidecar may stay behind under a name that is no
// longer in use.
TEST_P(DosAttributes, BitsSurviveAndTravelWithTheFile) {
  int h = dos_create("C:\\F.TXT");
  ASSERT_GE(h, 5);
  dos_close(h);
  EXPECT_EQ(dos_get_attributes("C:\\F.TXT"), kAttrArchive);  // new files are marked changed

  // Setting replaces the whole set of bits, so the archive bit from the creation is gone when the
  // attributes are read back.
  ASSERT_EQ(dos_set_attributes("C:\\F.TXT", kAttrHidden | kAttrSystem), 0);
  EXPECT_EQ(dos_get_attributes("C:\\F.TXT"), kAttrHidden | kAttrSystem);
  // The sidecar lies beside the file and is named with a dot, the file's host name and ".dosattr".
  // Just one of the two stores may be in use, as the two checks below show.
  const std::string side = c() + "/.F.TXT.dosattr";
  EXPECT_EQ(std::filesystem::exists(side), GetParam());
  EXPECT_EQ(has_xattr(c() + "/F.TXT"), !GetParam());

  ASSERT_EQ(dos_rename("C:\\F.TXT", "C:\\G.TXT"), 0);
  EXPECT_EQ(dos_get_attributes("C:\\G.TXT"), kAttrHidden | kAttrSystem);
  // In sidecar mode the rename has to move the sidecar too. One left behind would give its bits to
  // the next file called F.TXT.
  EXPECT_FALSE(std::filesystem::exists(side));

  ASSERT_EQ(dos_set_attributes("C:\\G.TXT", kAttrReadOnly | kAttrHidden), 0);
  EXPECT_EQ(dos_get_attributes("C:\\G.TXT"), kAttrReadOnly | kAttrHidden);
  struct stat st;
  ASSERT_EQ(stat((c() + "/G.TXT").c_str(), &st), 0);
  // Read-only is kept in the host permissions and not only in the store: no write bit may remain
  // for owner, group or others.
  EXPECT_EQ(st.st_mode & 0222, 0u);

  // Clearing everything gives the owner write permission back and leaves no sidecar, so a file
  // without one reads as having no bits set.
  ASSERT_EQ(dos_set_attributes("C:\\G.TXT", 0), 0);
  EXPECT_EQ(dos_get_attributes("C:\\G.TXT"), 0);
  ASSERT_EQ(stat((c() + "/G.TXT").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IWUSR, 0u);
  EXPECT_FALSE(std::filesystem::exists(c() + "/.G.TXT.dosattr"));

  ASSERT_EQ(dos_set_attributes("C:\\G.TXT", kAttrHidden), 0);
  ASSERT_EQ(dos_keep_copy("C:\\G.TXT", "C:\\H.TXT"), 0);  // a kept copy keeps the bits
  EXPECT_EQ(dos_get_attributes("C:\\H.TXT"), kAttrHidden);
  // The sidecar must go with its file, or a new G.TXT would start out hidden.
  ASSERT_EQ(dos_delete("C:\\G.TXT"), 0);
  EXPECT_FALSE(std::filesystem::exists(c() + "/.G.TXT.dosattr"));
}

// A directory accepts its own directory bit together with others, but a file cannot be turned into
// a directory by setting that bit. A missing file gives -1, which a caller must keep apart from 0,
// the answer for a file with no bits set.
TEST_P(DosAttributes, DirectoriesAndRefusals) {
  make_dir(c() + "/DIR");
  EXPECT_EQ(dos_get_attributes("C:\\DIR"), kAttrDirectory);
  ASSERT_EQ(dos_set_attributes("C:\\DIR", kAttrDirectory | kAttrHidden), 0);
  EXPECT_EQ(dos_get_attributes("C:\\DIR"), kAttrDirectory | kAttrHidden);
  write_host(c() + "/F.TXT", "");
  EXPECT_EQ(dos_set_attributes("C:\\F.TXT", kAttrDirectory), -1);
  EXPECT_EQ(dos_last_error(), kDosErrAccessDenied);
  EXPECT_EQ(dos_get_attributes("C:\\NONE.TXT"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrFileNotFound);
  EXPECT_EQ(dos_set_attributes("C:\\NONE.TXT", 0), -1);
}

INSTANTIATE_TEST_SUITE_P(Store, DosAttributes, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sidecar" : "Xattr"; });

}  // namespace
