// Whole runs of the module on a report whose file is missing, cannot be read
// or is held by another copy: the saved copy offered back, the unreadable file
// kept at the first save, a directory under the report's name left alone, the
// refusal of a report in use, and an addendum that does not read whole named
// at start and kept at the first save.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "addendum/work_buffers.h"
#include "app/report_lock.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "platform/dos_files.h"
#include "report/report_fixture.h"

namespace app_test {
namespace {

// A complete report whose first value (A-1-1, "File Number:") is `first`.
std::string report_with(const std::string& first) {
  std::vector<std::string> values(623);
  values[0] = first;
  return report_test::report_bytes(5, values);
}

class ReportRecoveryTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    use_report_places();
    platform::host().set_byte(platform::hb::kKeepBackup, 0);
  }
  std::string data(const std::string& name) const { return c() + "/DATA/" + name; }

  // Runs the module on SMITH.LND with the keys; notes row 11 (the question
  // box) and row 24 (the message row) each time a key is read.
  app::ProgramExit run(const std::vector<KeyCode>& script) {
    addendum::free_work_buffers();  // start-up allocates them again
    seen.clear();
    watched.before_read = [this] { seen.push_back(row_text(11, 80) + "|" + row_text(24, 80)); };
    for (KeyCode k : script) watched.add(k);
    platform::set_keyboard(&watched);
    std::string a0 = "landform", a1 = "SMITH.LND";
    char* argv[] = {a0.data(), a1.data(), nullptr};
    app::ProgramExit exit = exit_of([&] { app::run_module(2, argv); });
    platform::set_keyboard(&keys);
    return exit;
  }
  // Whether the question box or the message row showed the text while a key was read.
  bool shown(const std::string& text) const {
    for (const std::string& s : seen)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }

  console_test::WatchedKeys watched;
  std::vector<std::string> seen;
};

constexpr KeyCode kF3 = key::kF3, kReturn = key::kReturn;

TEST_F(ReportRecoveryTest, AMissingReportIsOfferedBackFromACompleteCopy) {
  struct Case {
    const char* copy;
    KeyCode answer;
    const char* first;  // A-1-1 of the report saved afterwards
  } cases[] = {
      {"SMITH.LN~", 'y', "from the save"},      // an unfinished save
      {"SMITH.LN~", kReturn, "from the save"},  // RETURN takes the shown Y
      {"SMITH.LNK", 'Y', "from the backup"},
      {"SMITH.LNK", 'n', ""},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(std::string(t.copy) + " " + std::to_string(t.answer));
    std::filesystem::remove_all(c() + "/DATA");
    std::filesystem::create_directories(c() + "/DATA");
    const std::string copy = report_with(t.copy[8] == '~' ? "from the save" : "from the backup");
    write_file(data(t.copy), copy);
    app::ProgramExit exit = run({t.answer, kF3, kReturn});  // F3 and "Are you sure <Y/N>? Y"
    EXPECT_EQ(exit.message, "Loading File Selector...");
    EXPECT_TRUE(
        shown(std::string("SMITH.LND is missing; open the saved copy ") + t.copy + " <Y/N>? Y"));
    EXPECT_EQ(first_value(read_file(data("SMITH.LND"))), t.first);
    if (t.copy[8] == 'K') {
      EXPECT_EQ(read_file(data("SMITH.LNK")), copy);  // the backup stays
    }
  }
}

TEST_F(ReportRecoveryTest, AnUnfinishedSaveCutShortIsNotOffered) {
  write_file(data("SMITH.LN~"), report_with("from the save").substr(0, 400));
  write_file(data("SMITH.LNK"), report_with("from the backup"));
  run({'y', kF3, kReturn});
  EXPECT_TRUE(shown("SMITH.LND is missing; open the saved copy SMITH.LNK <Y/N>? Y"));
  EXPECT_EQ(first_value(read_file(data("SMITH.LND"))), "from the backup");

  // Nothing complete to offer: a new report, without a question.
  std::filesystem::remove(data("SMITH.LND"));
  write_file(data("SMITH.LNK"), "not a report");
  run({kF3, kReturn});
  EXPECT_FALSE(shown("open the saved copy"));
  EXPECT_EQ(first_value(read_file(data("SMITH.LND"))), "");
}

TEST_F(ReportRecoveryTest, AnUnreadableFileIsNamedAndKeptAtTheFirstSave) {
  struct Case {
    const char* name;
    const char* backup;  // an existing SMITH.LNK, or null
    std::vector<KeyCode> keys;
    const char* first;
  } cases[] = {
      {"no copy", nullptr, {'x', kF3, kReturn}, ""},
      {"backup declined", "from the backup", {'n', 'x', kF3, kReturn}, ""},
      {"backup taken", "from the backup", {'y', 'x', kF3, kReturn}, "from the backup"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    std::filesystem::remove_all(c() + "/DATA");
    write_file(data("SMITH.LND"), "another program's file");
    if (t.backup != nullptr) write_file(data("SMITH.LNK"), report_with(t.backup));
    run(t.keys);
    EXPECT_EQ(shown("SMITH.LND cannot be read; open the saved copy SMITH.LNK <Y/N>? Y"),
              t.backup != nullptr);
    EXPECT_TRUE(shown("SMITH.LND cannot be read as a report; kept as SMITH.LNK - press a key"));
    // Kept whatever keep_backup says (0 here).
    EXPECT_EQ(read_file(data("SMITH.LNK")), "another program's file");
    EXPECT_EQ(first_value(read_file(data("SMITH.LND"))), t.first);
  }
}

TEST_F(ReportRecoveryTest, AnUnfinishedSaveTakenBesideAnUnreadableFileIsPutInPlaceAtOnce) {
  write_file(data("SMITH.LND"), "another program's file");
  write_file(data("SMITH.LN~"), report_with("from the save"));
  run({'y', 'x', key::kEsc, 'y'});  // leave without saving
  EXPECT_TRUE(shown("SMITH.LND could not be read as a report; kept as SMITH.LNK - press a key"));
  EXPECT_EQ(first_value(read_file(data("SMITH.LND"))), "from the save");
  EXPECT_EQ(read_file(data("SMITH.LNK")), "another program's file");
  EXPECT_FALSE(exists(data("SMITH.LN~")));
}

TEST_F(ReportRecoveryTest, ADirectoryUnderTheReportsNameIsNeverMoved) {
  std::filesystem::create_directories(data("SMITH.LND"));
  write_file(data("SMITH.LND/INSIDE"), "kept");
  platform::host().set_byte(platform::hb::kKeepBackup, 1);
  // The notice, F3, "Are you sure", then A at "Error writing ...  A=Abort/R=Retry".
  app::ProgramExit exit = run({'x', kF3, kReturn, 'r', 'a'});
  EXPECT_TRUE(shown("SMITH.LND is a directory, not a report: saving will fail - press a key"));
  EXPECT_EQ(exit.message, "Loading File Selector...");
  EXPECT_EQ(read_file(data("SMITH.LND/INSIDE")), "kept");
  EXPECT_FALSE(exists(data("SMITH.LNK")));
  EXPECT_FALSE(exists(data("SMITH.LN~")));
}

TEST_F(ReportRecoveryTest, AReportInUseIsLeftAloneAndTheFileSelectorComesBack) {
  const std::string report = report_with("first copy's");
  write_file(data("SMITH.LND"), report);
  platform::host().set_byte(platform::hb::kKeepBackup, 1);
  for (const char* held : {"C:\\DATA\\SMITH.LND", "C:\\ADDENDUM\\SMITH.LNA"}) {
    SCOPED_TRACE(held);
    const int lock = platform::dos_lock_name(held);  // the other copy's lock
    ASSERT_GE(lock, 0);
    app::ProgramExit exit = run({kF3, kReturn});
    EXPECT_EQ(exit.code, 0);
    EXPECT_EQ(exit.message, app::kReportInUseMessage);
    EXPECT_EQ(slot(0), "PICKER.EXE");
    EXPECT_EQ(watched.pending(), 2u);  // no key was read
    watched.clear();
    EXPECT_EQ(read_file(data("SMITH.LND")), report);
    EXPECT_FALSE(exists(data("SMITH.LNK")));
    platform::dos_unlock_name(lock);
  }
  // Free again: the report opens, and its locks go with the run.
  app::ProgramExit exit = run({kF3, kReturn});
  EXPECT_EQ(exit.message, "Loading File Selector...");
  EXPECT_EQ(read_file(data("SMITH.LNK")), report);
  EXPECT_EQ(app::report_locks().report, -1);
  EXPECT_GE(platform::dos_lock_name("C:\\DATA\\SMITH.LND"), 0);
}

// An addendum cut short: start-up names it on the message row and the first save keeps it
// under SMITH.LNB; the report's own notice, when it has one, comes first.
TEST_F(ReportRecoveryTest, AnAddendumThatDoesNotReadWholeIsNamedAndKept) {
  const std::string cut = std::string("\x02\x0B\xFF\xFF\xFF\xFFLot 5", 11);
  write_file(c() + "/ADDENDUM/SMITH.LNA", cut);
  write_file(data("SMITH.LND"), "another program's file");
  app::ProgramExit exit = run({'x', 'x', kF3, kReturn});
  ASSERT_GE(seen.size(), 2u);
  EXPECT_NE(seen[0].find("SMITH.LND cannot be read as a report"), std::string::npos);
  EXPECT_NE(
      seen[1].find("SMITH.LNA cannot be read as an addendum; kept as SMITH.LNB - press a key"),
      std::string::npos);
  EXPECT_EQ(exit.message, "Loading File Selector...");
  EXPECT_EQ(read_file(c() + "/ADDENDUM/SMITH.LNB"), cut);
  EXPECT_FALSE(exists(c() + "/ADDENDUM/SMITH.LNA"));  // nothing of it was taken: no text

  // A sound addendum says nothing.
  write_file(data("SMITH.LND"), report_with("sound"));
  run({kF3, kReturn});
  EXPECT_FALSE(shown("cannot be read"));
}

}  // namespace
}  // namespace app_test
