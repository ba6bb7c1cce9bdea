// Saving reports: the file replaces the report only after every write
// succeeded, the backup made from the old file, an unreadable file kept, the
// temporary name, the disk-full prompt and the "Saving..." line.
#include <cstring>

#include "form/scratch_arena.h"
#include "platform/dos_faults.h"
#include "platform/key_codes.h"
#include "report_fixture.h"

namespace report_test {
namespace {

using form::save_report;

// Runs save_report on files in the fixture's host directory, then compares the bytes on disk, the
// list of files and the screen. A test usually puts an old report on disk and different values in
// memory, and may set a fault in the shared platform::dos_faults() for the save to meet. Together
// the cases fix the order of a save: write and flush the temporary file, make the backup, then
// rename over the report. save_report returns 1 when it fails, and 0 both when it has saved and
// when the user aborts at the disk-full prompt.
class ReportSave : public ReportFixture {
 protected:
  // An existing report with known bytes, and different values in memory.
  std::string old_report() {
    // Every value but the first stays empty; the marker in value 0 lets a byte comparison tell the
    // old file from one written out of memory.
    std::vector<std::string> values(623);
    values[0] = "old subject";
    std::string bytes = report_bytes(5, values);
    write_file("SMITH.LND", bytes);
    fill_values();
    for (std::size_t i = 443; i <= 448; ++i) {  // a file longer than one stream buffer
      std::memset(all_values()[i], 'r', 800);
      // Ends the string after 800 characters, so each of these six buffers must hold at least 801
      // bytes. Together they add 4800 characters to the saved file.
      all_values()[i][800] = 0;
    }
    return bytes;
  }
};

// The fail_write_at offsets stop the save at different depths, yet each case must end alike:
// result 1, the old bytes, and no SMITH.LN~ in the list. The last-byte case matters because a
// buffered write error may show only when the rest is written out; a save that missed it would
// rename a short file over the report.
TEST_F(ReportSave, FailedSaveKeepsOldReportAndLeavesNoTemporaryFile) {
  struct Case {
    const char* name;
    platform::DosFaults faults;
  } cases[] = {
      {"create refused", {.fail_create = true}},
      {"disk full in the header", {.fail_write_at = 40}},
      {"disk full in the values", {.fail_write_at = 600}},
      {"disk full after the first buffer", {.fail_write_at = 6000}},
      {"disk full at the last byte",
       {.fail_write_at = static_cast<long>(form::value_bytes_needed()) - 1}},
      {"flush to disk fails", {.fail_commit = true}},
      {"rename fails", {.fail_replace = true}},
  };
  for (const Case& c : cases) {
    // Rebuilt for each case, so that a case which damages the report cannot spoil the next one.
    const std::string before = old_report();
    platform::dos_faults() = c.faults;
    EXPECT_EQ(save_report("C:\\SMITH.LND"), 1) << c.name;
    EXPECT_EQ(read_file("SMITH.LND"), before) << c.name;
    EXPECT_EQ(files(), std::vector<std::string>{"SMITH.LND"}) << c.name;
  }
}

TEST_F(ReportSave, SuccessfulSaveReplacesReportAndLeavesNoTemporaryFile) {
  old_report();
  // Taken before the save, so the expected bytes do not depend on what the save leaves in memory.
  std::vector<std::string> values = current_values();
  ASSERT_EQ(save_report("C:\\SMITH.LND"), 0);
  EXPECT_EQ(read_file("SMITH.LND"), report_bytes(5, values, true, 'A', 0, -1));
  EXPECT_EQ(files(), std::vector<std::string>{"SMITH.LND"});
}

// The upper-case DOS path must find the lower-case host file, or two files would differ only in
// case. The old text is not kept, since neither a backup name nor keep_unreadable is set. No
// values are filled here, which gives the 752 bytes.
TEST_F(ReportSave, NewReportAndLowerCaseHostName) {
  write_file("jones.lnd", "not a report");
  ASSERT_EQ(save_report("C:\\JONES.LND"), 0);
  EXPECT_EQ(files(),
            std::vector<std::string>{"jones.lnd"});  // the existing file is replaced in place
  EXPECT_EQ(read_file("jones.lnd").size(), 752u);
  ASSERT_EQ(save_report("C:\\BROWN.LND"), 0);
  EXPECT_EQ(read_file("BROWN.LND").size(), 752u);
}

// A POSIX rename does not look at the permissions of the file it replaces, so the save has to
// honour the attribute itself.
TEST_F(ReportSave, ReadOnlyReportIsNotReplaced) {
  const std::string before = old_report();
  ASSERT_EQ(platform::dos_set_attributes("C:\\SMITH.LND", platform::kAttrReadOnly), 0);
  EXPECT_EQ(save_report("C:\\SMITH.LND"), 1);
  EXPECT_EQ(read_file("SMITH.LND"), before);
}

// The stale file is far longer than the new report, 30000 bytes against 752, so any tail left from
// it would show in the size.
TEST_F(ReportSave, StaleTemporaryFileIsOverwritten) {
  write_file("SMITH.LN~", std::string(30000, 'x'));
  ASSERT_EQ(save_report("C:\\SMITH.LND"), 0);
  EXPECT_EQ(files(), std::vector<std::string>{"SMITH.LND"});
  EXPECT_EQ(read_file("SMITH.LND").size(), 752u);
}

TEST_F(ReportSave, BackupIsMadeFromTheOldReportWhichStaysUntilTheNewOneReplacesIt) {
  write_file("SMITH.LNK", "an older backup");
  const std::string before = old_report();
  const std::vector<std::string> values = current_values();
  ASSERT_EQ(save_report("C:\\SMITH.LND", "C:\\SMITH.LNK"), 0);
  EXPECT_EQ(files(), (std::vector<std::string>{"SMITH.LND", "SMITH.LNK"}));
  EXPECT_EQ(read_file("SMITH.LNK"), before);
  EXPECT_EQ(read_file("SMITH.LND"), report_bytes(5, values));
  // A new report has no old file to keep: an older backup stays as it is.
  ASSERT_EQ(save_report("C:\\BROWN.LND", "C:\\SMITH.LNK"), 0);
  // The backup still holds the bytes kept by the first save, although this save was given the same
  // backup name.
  EXPECT_EQ(read_file("SMITH.LNK"), before);
}

// backup_made shows where the backup stands in the order: failures up to the flush leave the older
// backup alone, and only a failed rename finds it already replaced. In that last case the old
// report exists under both names.
TEST_F(ReportSave, AFailedSaveWithABackupLeavesACompleteReportUnderItsName) {
  struct Case {
    const char* name;
    platform::DosFaults faults;
    bool backup_made;  // the failure came after the backup
  } cases[] = {
      {"create refused", {.fail_create = true}, false},
      {"disk full in the values", {.fail_write_at = 600}, false},
      {"flush to disk fails", {.fail_commit = true}, false},
      {"backup refused", {.fail_keep_copy = true}, false},
      {"rename fails", {.fail_replace = true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("SMITH.LNK", "an older backup");
    const std::string before = old_report();
    platform::dos_faults() = c.faults;
    const int result = save_report("C:\\SMITH.LND", "C:\\SMITH.LNK");
    platform::dos_faults() = {};
    EXPECT_EQ(read_file("SMITH.LNK"), c.backup_made ? before : "an older backup");
    EXPECT_EQ(files(), (std::vector<std::string>{"SMITH.LND", "SMITH.LNK"}));
    if (c.faults.fail_keep_copy) {
      // A backup that cannot be made does not stop the save.
      EXPECT_EQ(result, 0);
      EXPECT_NE(read_file("SMITH.LND"), before);
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(read_file("SMITH.LND"), before);
    }
  }
}

// The report's file could not be read at start: the first save keeps it.
class UnreadableReportSave : public ReportSave {
 protected:
  // Sets the state by hand: the flag asks the next save to keep the file, and the name says where.
  // The name is cut if it does not fit.
  void keep_as(const char* name) {
    form::ReportFileState& st = form::report_file_state();
    st.keep_unreadable = true;
    std::snprintf(st.unreadable_kept_as, sizeof st.unreadable_kept_as, "%s", name);
  }
};

// The kept name comes from the state, not from the backup argument. The flag must drop after the
// first save, or the second would overwrite the kept file with the report just written.
TEST_F(UnreadableReportSave, TheFirstSaveKeepsItWhateverTheBackupSetting) {
  write_file("SMITH.LND", "another program's file");
  write_file("SMITH.LNK", "an older backup");
  keep_as("C:\\SMITH.LNK");
  ASSERT_EQ(save_report("C:\\SMITH.LND"), 0);  // no backup asked for
  EXPECT_EQ(read_file("SMITH.LNK"), "another program's file");
  EXPECT_EQ(read_file("SMITH.LND").size(), 752u);
  EXPECT_FALSE(form::report_file_state().keep_unreadable);
  ASSERT_EQ(save_report("C:\\SMITH.LND"), 0);  // only the first
  EXPECT_EQ(read_file("SMITH.LNK"), "another program's file");
}

// Unlike an ordinary backup, which may fail without stopping the save, this copy is required: the
// file may be the only copy of something that is not a report.
TEST_F(UnreadableReportSave, ASaveThatCannotKeepItFailsAndLeavesIt) {
  struct Case {
    const char* name;
    const char* kept_as;
    platform::DosFaults faults;
  } cases[] = {
      {"backup refused", "C:\\SMITH.LNK", {.fail_keep_copy = true}},
      {"no backup name", "", {}},
      {"backup name is a directory", "C:\\DIR.LNK", {}},
  };
  std::filesystem::create_directory(host("DIR.LNK"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("SMITH.LND", "another program's file");
    keep_as(c.kept_as);
    platform::dos_faults() = c.faults;
    // A usable backup name is passed in every case, yet no SMITH.LNK may appear: it does not stand
    // in for the missing or unusable name in the state.
    EXPECT_EQ(save_report("C:\\SMITH.LND", "C:\\SMITH.LNK"), 1);
    platform::dos_faults() = {};
    EXPECT_EQ(read_file("SMITH.LND"), "another program's file");
    EXPECT_EQ(files(), (std::vector<std::string>{"DIR.LNK", "SMITH.LND"}));
    // The flag stays set after a failure, so a later save tries again to keep the file.
    EXPECT_TRUE(form::report_file_state().keep_unreadable);
  }
  // Gone meanwhile: nothing is left to keep, and the save goes ahead.
  std::filesystem::remove(host("SMITH.LND"));
  EXPECT_EQ(save_report("C:\\SMITH.LND"), 0);
  EXPECT_FALSE(form::report_file_state().keep_unreadable);
}

// A rename could move a directory to the backup name as easily as a file, so the save must fail
// before that, with the contents still in place.
TEST_F(ReportSave, ADirectoryUnderTheReportsNameIsNeverMoved) {
  std::filesystem::create_directory(host("SMITH.LND"));
  write_file("SMITH.LND/INSIDE", "kept");
  EXPECT_EQ(save_report("C:\\SMITH.LND", "C:\\SMITH.LNK"), 1);
  EXPECT_EQ(files(), std::vector<std::string>{"SMITH.LND"});
  EXPECT_EQ(read_file("SMITH.LND/INSIDE"), "kept");
}

// The last character of the extension becomes ~, or $ where it is ~ already, so the temporary name
// never equals the report's own. Without an extension, .~ is added. A dot in a directory name does
// not count: DATA.X\SMITH gives DATA.X\SMITH.~. Staying in the same directory lets a rename finish
// the save.
TEST_F(ReportSave, TemporaryNameBesideTheReport) {
  struct Case {
    const char* path;
    const char* temp;
  } cases[] = {
      {"C:\\DATA\\SMITH.LND", "C:\\DATA\\SMITH.LN~"},
      {"C:\\DATA\\SMITH.LN~", "C:\\DATA\\SMITH.LN$"},
      {"C:\\DATA\\SMITH", "C:\\DATA\\SMITH.~"},
      {"C:\\DATA\\SMITH.", "C:\\DATA\\SMITH.~"},
      {"C:\\DATA.X\\SMITH", "C:\\DATA.X\\SMITH.~"},
      {"C:SMITH.L", "C:SMITH.~"},
      {"SMITH.LND", "SMITH.LN~"},
  };
  for (const Case& c : cases) {
    char out[80];
    ASSERT_TRUE(form::temporary_report_path(c.path, out, sizeof out)) << c.path;
    EXPECT_STREQ(out, c.temp);
  }
  // The result, C:\DATA\SMITH.LN~, needs 17 characters and a terminator, so 10 bytes are refused.
  // A path that ends in a backslash has no file name to build on.
  char small[10];
  EXPECT_FALSE(form::temporary_report_path("C:\\DATA\\SMITH.LND", small, sizeof small));
  char out[80];
  EXPECT_FALSE(form::temporary_report_path("C:\\DATA\\", out, sizeof out));
}

TEST_F(ReportSave, SavingLineIsShown) {
  ASSERT_EQ(save_report("C:\\SMITH.LND"), 0);
  EXPECT_EQ(text_at(24, 0, 22), " Saving...            ");
  EXPECT_EQ(attr_at(24, 1), console_test::attribute_of(5));
  EXPECT_EQ(attr_at(24, 0), console_test::attribute_of(11));
}

// Free space stays at 700, so the retry meets the same shortage and asks again; the abort then
// clears the prompt from the row.
TEST_F(ReportSave, DiskFullPromptRetriesAndAborts) {
  const std::string before = old_report();
  platform::dos_faults().free_space = 700;
  keys.add('r');
  keys.add('a');
  EXPECT_EQ(save_report("C:\\SMITH.LND"), 0);  // abandoned: callers go on as after a save
  EXPECT_EQ(read_file("SMITH.LND"), before);
  EXPECT_EQ(text_at(24, 0, 50), std::string(50, ' '));
  EXPECT_FALSE(keys.key_waiting());  // both answers were taken
}

// With no key scripted, the prompt's first read throws, which leaves the prompt on the screen to
// be examined.
TEST_F(ReportSave, DiskFullPromptText) {
  platform::dos_faults().free_space = 700;
  EXPECT_THROW(save_report("C:\\SMITH.LND"), platform::KeyScriptExhausted);
  EXPECT_EQ(text_at(24, 0, 28), "Disk Full!: A=Abort/R=Retry ");
  EXPECT_EQ(attr_at(24, 0), console_test::attribute_of(9));
}

// -1 stands for unknown space and must not prompt. 752 is exactly the size needed, so the limit is
// inclusive, and 5000000000 does not fit in 32 bits.
TEST_F(ReportSave, EnoughOrUnknownSpaceWritesAtOnce) {
  for (long long free : {-1LL, 752LL, 5000000000LL}) {
    platform::dos_faults().free_space = free;
    EXPECT_EQ(save_report("C:\\SPACE.LND"), 0) << free;
    EXPECT_EQ(read_file("SPACE.LND").size(), 752u) << free;
  }
}

// The block stays allocated through a save and a load; a stray write into it by either would
// change its run of b characters.
TEST_F(ReportSave, SaveWithArenaInUseLeavesBlocksAlone) {
  char* block = form::get_buf(4000);
  std::memset(block, 'b', 4000);
  fill_values();
  std::vector<std::string> values = current_values();
  ASSERT_EQ(save_report("C:\\ARENA.LND"), 0);
  EXPECT_EQ(std::string(block, 4000), std::string(4000, 'b'));
  // Emptied first, so that values equal to the saved ones can only have come from the file. Note
  // that load_report returns 1 here for success, where save_report returns 0.
  form::clear_all_values();
  ASSERT_EQ(form::load_report("C:\\ARENA.LND"), 1);
  EXPECT_EQ(std::string(block, 4000), std::string(4000, 'b'));
  EXPECT_EQ(current_values(), values);
  form::release_buf(block);
}

}  // namespace
}  // namespace report_test
