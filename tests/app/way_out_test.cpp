// The way out: backup and review-file names, the hand-off table, the save
// retry prompt, and whole runs of the module from start-up to its exit.
#include <cstring>
#include <filesystem>
#include <string>

#include "addendum/addendum_places.h"
#include "addendum/work_buffers.h"
#include "app/hand_off.h"
#include "app/main_loop.h"
#include "app/report_saving.h"
#include "app/startup.h"
#include "app_fixture.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "form/report_file.h"
#include "form/saving.h"
#include "platform/dos_faults.h"
#include "platform/screen_memory.h"

namespace app_test {
namespace {

TEST(BackupNameTest, CutsTheNameAtItsFirstDotAndEndsInK) {
  struct Case {
    const char* path;
    const char* ext;
    const char* backup;
    const char* review;
  } cases[] = {
      {"C:\\DATA\\SMITH.LND", "LND", "C:\\DATA\\SMITH.LNK", "C:\\DATA\\SMITH.$R$"},
      {"C:\\DATA\\SMITH", "LND", "C:\\DATA\\SMITH.LNK", "C:\\DATA\\SMITH.$R$"},
      {"C:\\DATA\\A.B.C", "LND", "C:\\DATA\\A.LNK", "C:\\DATA\\A.$R$"},
      // A dot in a directory name does not cut the path.
      {"C:\\MY.DIR\\SMITH.LND", "LND", "C:\\MY.DIR\\SMITH.LNK", "C:\\MY.DIR\\SMITH.$R$"},
      {"C:REPORTSSMITH.LND", "LND", "C:REPORTSSMITH.LNK", "C:REPORTSSMITH.$R$"},
      // A report already named like its backup gets no backup: it would
      // delete the report itself.
      {"C:\\DATA\\SMITH.LNK", "LND", "", "C:\\DATA\\SMITH.$R$"},
      {"C:\\DATA\\smith.lnk", "LND", "", "C:\\DATA\\smith.$R$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(app::backup_name(c.path, c.ext), c.backup);
    EXPECT_EQ(app::review_name(c.path), c.review);
  }
  EXPECT_EQ(app::backup_name("C:\\" + std::string(73, 'N') + ".LND", "LND"), "");  // 80 characters
}

TEST(DefaultsReportTest, FirstEightCharactersInAnyCase) {
  EXPECT_TRUE(addendum::is_defaults_report("DEFAULTS"));
  EXPECT_TRUE(addendum::is_defaults_report("defaults.xyz"));
  EXPECT_TRUE(addendum::is_defaults_report("DeFaUlTsX.LND"));
  EXPECT_FALSE(addendum::is_defaults_report("DEFAULT.LND"));
  EXPECT_FALSE(addendum::is_defaults_report(""));
}

class WayOutTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    set_pair(platform::hb::kDataDrive, "C:", "\\DATA\\");
    set_pair(platform::hb::kDefaultsDrive, "C:", "\\DEFAULTS\\");
    set_pair(platform::hb::kModuleDrive, "C:", "\\PROGRAM\\");
    set_pair(platform::hb::kPrintDrive, "C:", "\\PRINT\\");
    set_pair(platform::hb::kAddendumDrive, "C:", "\\ADDENDUM\\");
    std::filesystem::create_directories(c() + "/DEFAULTS");
    std::filesystem::create_directories(c() + "/ADDENDUM");
    std::memset(fixture_segment(), 0, 252);
    std::strcpy(reinterpret_cast<char*>(fixture_segment()), "PREVIOUS.EXE");
    std::strcpy(reinterpret_cast<char*>(fixture_segment() + 126), "RETURN.EXE");
    platform::dos_faults().reset();
  }
  void TearDown() override {
    platform::dos_faults().reset();
    AppFixture::TearDown();
  }
  static void set_report(const char* name) {
    std::snprintf(form::state().report_name, sizeof form::state().report_name, "%s", name);
  }
  // Runs the module as the loader starts it, with the keys given.
  app::ProgramExit run(std::initializer_list<const char*> args) {
    std::vector<char*> argv;
    std::vector<std::string> words{"landform"};
    words.insert(words.end(), args.begin(), args.end());
    for (std::string& w : words) argv.push_back(w.data());
    return exit_of([&] { app::run_module(static_cast<int>(argv.size()), argv.data()); });
  }
};

TEST_F(WayOutTest, HandOffTableByKey) {
  set_report("SMITH.LND");
  form::state().current_page = 'C';
  struct Case {
    KeyCode key;
    int alt_selector;
    const char* next;
    const char* ret;
    const char* status;
  } cases[] = {
      {key::kAltP, 0, "C:\\PRINT\\PRINTRPT.EXE SMITH.LND", "C:\\PROGRAM\\LANDFORM.EXE SMITH.LND",
       "Loading Print Program..."},
      {key::kAltM, 0, "C:\\PROGRAM\\DATASVC.EXE SMITH.LND C", "C:\\PROGRAM\\LANDFORM.EXE SMITH.LND",
       "Loading Data Service Program..."},
      {key::kF3, 0, "PICKER.EXE", "RETURN.EXE", "Loading File Selector..."},
      {key::kEsc, 0, "PICKER.EXE", "RETURN.EXE", "Loading File Selector..."},
      {key::kF3, 1, "frontdsk.exe", "RETURN.EXE", "Loading File Selector..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    std::strcpy(reinterpret_cast<char*>(fixture_segment() + 126), "RETURN.EXE");
    platform::host().set_byte(platform::hb::kAltSelector,
                              static_cast<std::uint8_t>(c.alt_selector));
    EXPECT_STREQ(app::write_hand_off(c.key), c.status);
    EXPECT_EQ(slot(0), c.next);
    EXPECT_EQ(slot(126), c.ret);
  }
}

TEST_F(WayOutTest, DefaultsReportIsReadFromDefaultsDirButItsReviewFileIsInDataDir) {
  set_report("defaults.xyz");
  ASSERT_TRUE(form::build_report_path());
  EXPECT_STREQ(addendum::path_buffer(), "C:\\DEFAULTS\\defaults.xyz");
  write_file(c() + "/DATA/defaults.$R$", "review");
  write_file(c() + "/DEFAULTS/defaults.$R$", "other");
  app::delete_review_file();
  EXPECT_FALSE(exists(c() + "/DATA/defaults.$R$"));
  EXPECT_TRUE(exists(c() + "/DEFAULTS/defaults.$R$"));
  app::delete_review_file();  // a missing file is no error
}

// Row 23 of a page: the bottom line of its frame.
std::string draw_bottom_frame() {
  const std::string frame = "\xC0" + std::string(78, '\xC4') + "\xD9";
  console::put_text(23, 0, frame.c_str(), 3);
  return frame;
}

// A keyboard that notes what row 23 shows and where the cursor is when the prompt reads its
// key; with lift_fault set it lifts the save fault, so that the retry succeeds.
class PromptWatch : public console_test::KeyScript {
 public:
  bool lift_fault = false;
  std::vector<std::string> rows;
  std::vector<std::pair<int, int>> cursors;
  KeyCode read_key() override {
    const auto& screen = platform::screen_memory();
    std::string row;
    for (int col = 0; col < 80; ++col) row += static_cast<char>(screen.ch(23, col));
    rows.push_back(row);
    cursors.emplace_back(screen.cursor_row, screen.cursor_col);
    if (lift_fault) platform::dos_faults().fail_create = false;
    return KeyScript::read_key();
  }
};

// The prompt stands over the page's frame as a message: the frame on either side of it stays
// and is whole again after each answer (a retry shows the prompt where it was), its closing
// backspace is not drawn but leaves the cursor on the blank after "Retry".
TEST_F(WayOutTest, RetryPromptUntilAbort) {
  set_report("SMITH.LND");
  const std::string frame = draw_bottom_frame();
  platform::dos_faults().fail_create = true;
  PromptWatch watch;
  watch.add({'x', 'r', 13, 'a'});  // x beeps; r and RETURN retry; a gives up
  platform::set_keyboard(&watch);
  EXPECT_FALSE(form::save_report_with_retry("C:\\DATA\\SMITH.LND"));
  platform::set_keyboard(&keys);
  EXPECT_EQ(watch.pending(), 0u);
  const std::string prompt = "Error writing C:\\DATA\\SMITH.LND:  A=Abort/R=Retry ";
  const std::string shown = frame.substr(0, 4) + prompt + frame.substr(4 + prompt.size());
  ASSERT_EQ(watch.rows.size(), 4u);
  for (std::size_t i = 0; i < watch.rows.size(); ++i) {
    EXPECT_EQ(watch.rows[i], shown) << i;
    EXPECT_EQ(watch.cursors[i], std::make_pair(23, 4 + static_cast<int>(prompt.size()) - 1)) << i;
  }
  EXPECT_EQ(text_at(23, 0, 80), frame);  // the prompt gone, the frame whole
  EXPECT_FALSE(exists(c() + "/DATA/SMITH.LND"));
}

TEST_F(WayOutTest, RetryPromptShowsThePathAndSucceedsOnRetry) {
  platform::dos_faults().fail_create = true;
  set_report("SMITH.LND");
  PromptWatch watch;
  watch.lift_fault = true;
  watch.add('R');
  platform::set_keyboard(&watch);
  bool saved = form::save_report_with_retry("C:\\DATA\\SMITH.LND");
  platform::set_keyboard(&keys);
  EXPECT_TRUE(saved);
  ASSERT_EQ(watch.rows.size(), 1u);
  EXPECT_EQ(watch.rows[0].substr(4, 51), "Error writing C:\\DATA\\SMITH.LND:  A=Abort/R=Retry  ");
  EXPECT_TRUE(exists(c() + "/DATA/SMITH.LND"));
}

// A path long enough to run the prompt on into row 24: the cursor follows it there, and the
// answer gives both rows back as they were (row 24 with the saver's "Saving...").
TEST_F(WayOutTest, RetryPromptOfALongPathRunsOnIntoRow24) {
  const std::string frame = draw_bottom_frame();
  console::put_text(
      24, 0, "  INSERT                                                                   TEXT", 1);
  const std::string status = text_at(24, 0, 80);
  platform::dos_faults().fail_create = true;
  const std::string path = "C:\\APPRAISALS\\CLIENTS\\2024\\SPRINGFIELD\\NORTH\\SMITH.LND";
  PromptWatch watch;
  watch.add('a');
  platform::set_keyboard(&watch);
  EXPECT_FALSE(form::save_report_with_retry(path.c_str()));
  platform::set_keyboard(&keys);
  const int end =
      4 + static_cast<int>(("Error writing " + path + ":  A=Abort/R=Retry ").size()) - 1;
  ASSERT_GT(end, 79);
  ASSERT_EQ(watch.cursors.size(), 1u);
  EXPECT_EQ(watch.cursors[0], std::make_pair(24, end - 80));
  EXPECT_EQ(text_at(23, 0, 80), frame);
  EXPECT_EQ(text_at(24, 0, 80), " Saving..." + std::string(12, ' ') + status.substr(22));
}

TEST_F(WayOutTest, NoReportNameEndsAtOnceLeavingTheSlots) {
  app::ProgramExit exit = run({});
  EXPECT_EQ(exit.code, 0);
  EXPECT_EQ(exit.message, "Loading Previous Program...");
  EXPECT_EQ(slot(0), "PREVIOUS.EXE");
  EXPECT_EQ(slot(126), "RETURN.EXE");
}

TEST_F(WayOutTest, F3SavesHandsOffToTheFileSelectorAndDeletesTheReviewFile) {
  write_file(c() + "/DATA/SMITH.$R$", "review");
  keys.add({key::kF3, key::kReturn});  // F3 and "Are you sure <Y/N>? Y"
  app::ProgramExit exit = run({"SMITH.LND"});
  EXPECT_EQ(exit.code, 0);
  EXPECT_EQ(exit.message, "Loading File Selector...");
  EXPECT_EQ(text_at(23, 0, 24), "Loading File Selector...");
  EXPECT_EQ(slot(0), "PICKER.EXE");
  EXPECT_EQ(slot(126), "RETURN.EXE");
  EXPECT_TRUE(exists(c() + "/DATA/SMITH.LND"));
  EXPECT_FALSE(exists(c() + "/DATA/SMITH.$R$"));
  EXPECT_FALSE(form::state().report_open);
}

TEST_F(WayOutTest, KeepBackupRenamesThePreviousReportFirst) {
  platform::host().set_byte(platform::hb::kKeepBackup, 1);
  keys.add({key::kF3, key::kReturn});  // F3 and "Are you sure <Y/N>? Y"
  run({"SMITH.LND"});
  const std::string first = read_file(c() + "/DATA/SMITH.LND");
  ASSERT_FALSE(first.empty());
  write_file(c() + "/DATA/SMITH.LNK", "an older backup");
  keys.add({key::kF1, key::kAltP});  // Alt-P on the menu page
  app::ProgramExit exit = run({"SMITH.LND", "create"});
  EXPECT_EQ(exit.message, "Loading Print Program...");
  EXPECT_EQ(read_file(c() + "/DATA/SMITH.LNK"), first);
  EXPECT_TRUE(exists(c() + "/DATA/SMITH.LND"));
  EXPECT_EQ(slot(126), "C:\\PROGRAM\\LANDFORM.EXE SMITH.LND");
}

TEST_F(WayOutTest, WithoutKeepBackupNoBackupIsMade) {
  platform::host().set_byte(platform::hb::kKeepBackup, 0);
  keys.add({key::kF3, key::kReturn});  // F3 and "Are you sure <Y/N>? Y"
  run({"SMITH.LND"});
  keys.add({key::kF3, key::kReturn});  // F3 and "Are you sure <Y/N>? Y"
  run({"SMITH.LND"});
  EXPECT_FALSE(exists(c() + "/DATA/SMITH.LNK"));
}

TEST_F(WayOutTest, LeavingWithoutSavingStillHandsOffAndDeletesTheReviewFile) {
  set_report("SMITH.LND");
  write_file(c() + "/DATA/SMITH.$R$", "review");
  platform::host().set_byte(platform::hb::kKeepBackup, 1);
  form::state().save_on_exit = false;
  try {
    app::way_out(key::kEsc);
  } catch (const app::ProgramExit& exit) {
    EXPECT_EQ(exit.message, "Loading File Selector...");
  }
  EXPECT_EQ(slot(0), "PICKER.EXE");
  EXPECT_FALSE(exists(c() + "/DATA/SMITH.LND"));
  EXPECT_FALSE(exists(c() + "/DATA/SMITH.$R$"));
}

// A name that cannot be a file of the data directory (here a long path) ends
// the module at once; the command slots stay as the loader wrote them.
TEST_F(WayOutTest, ARefusedReportNameLeavesTheSlotsAlone) {
  const std::string name = "C:\\DATA\\" + std::string(80, 'N');
  keys.add(key::kReturn);  // for "Hit RETURN when ready"
  app::ProgramExit exit = run({name.c_str()});
  EXPECT_EQ(exit.code, 1);
  EXPECT_EQ(exit.message, "Report name refused: a name holds no path (\\ or /)");
  EXPECT_EQ(slot(0), "PREVIOUS.EXE");
}

}  // namespace
}  // namespace app_test
