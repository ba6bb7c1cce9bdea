// The file selector on screen memory with scripted keys: what the screen shows, the search
// as it is typed, sorting, opening, a report in use, a damaged or old file, a new report, a
// copy, help, scrolling and the keys that do nothing.
#include "selector/file_selector.h"

#include <memory>

#include "platform/screen_memory.h"
#include "platform/teletype.h"
#include "selector_fixture.h"

namespace selector_test {
namespace {

using console_test::attribute_of;
using selector::SelectorChoice;

// A key script of typed texts and keys.
struct Script {
  std::vector<KeyCode> keys;
  Script& type(const std::string& text) {
    for (unsigned char c : text) keys.push_back(c);
    return *this;
  }
  Script& press(std::initializer_list<KeyCode> ks) {
    keys.insert(keys.end(), ks);
    return *this;
  }
};

// Keys read with the screen's rows from `top` to `bottom` noted as each key is read.
class ScreenNotes {
 public:
  ScreenNotes(int top, int bottom, const Script& script) {
    keys_.before_read = [this, top, bottom] {
      std::string screen;
      for (int row = top; row <= bottom; ++row) screen += console_test::screen_text(row, 0, 80);
      seen.push_back(screen);
    };
    for (KeyCode k : script.keys) keys_.add(k);
    platform::set_keyboard(&keys_);
  }
  ~ScreenNotes() { platform::set_keyboard(nullptr); }
  // Whether the screen showed the text when the key of index n was read.
  bool showed(std::size_t n, const std::string& text) const {
    return n < seen.size() && seen[n].find(text) != std::string::npos;
  }
  std::vector<std::string> seen;

 private:
  console_test::WatchedKeys keys_;
};

class FileSelector : public SelectorFixture {
 protected:
  void SetUp() override {
    SelectorFixture::SetUp();
    smith_ = listed_report("2024-001", "123 Maple Street", "Springfield", "First National Bank");
    write("DATA/SMITH.LND", smith_);
    write("DATA/JONES.LND", listed_report("2024-002", "45 Oak Avenue", "Shelbyville", "Acme"));
    write("DATA/BROKEN.LND", smith_.substr(0, 300));
    set_time("DATA/SMITH.LND", 1700000300);
    set_time("DATA/JONES.LND", 1700000200);
    set_time("DATA/BROKEN.LND", 1700000100);
  }
  SelectorChoice run(const Script& script, const std::string& highlight = "") {
    for (KeyCode k : script.keys) keys.add(k);
    return selector::run_file_selector(highlight);
  }
  // The row on which a report's name shows, or -1.
  static int row_of(const std::string& name) {
    for (int row = 3; row < 20; ++row) {
      if (text_at(row, 1, static_cast<int>(name.size())) == name) return row;
    }
    return -1;
  }
  std::string smith_;
};

TEST_F(FileSelector, TheScreen) {
  EXPECT_FALSE(run(Script().press({key::kEsc})).open);
  EXPECT_EQ(text_at(0, 0, 13), "File Selector");
  EXPECT_EQ(text_at(0, 29, 21), "Land Appraisal Report");
  EXPECT_EQ(text_at(0, 72, 8), "C:\\DATA\\");
  EXPECT_EQ(text_at(1, 0, 80),
            " Name         File No.  Property Address     City         Client        Saved   ");
  EXPECT_EQ(attr_at(1, 1), attribute_of(1));
  EXPECT_EQ(static_cast<unsigned char>(text_at(2, 0, 1)[0]), 0xC4);
  EXPECT_EQ(attr_at(2, 0), attribute_of(3));
  // The defaults report first, then the newest first.
  EXPECT_EQ(text_at(3, 0, 41), "+DEFAULTS.LND           (not saved yet)  ");
  EXPECT_EQ(text_at(4, 0, 72),
            " SMITH.LND    2024-001  123 Maple Street     Springfield  First Nationa ");
  EXPECT_EQ(text_at(5, 0, 14), " JONES.LND    ");
  EXPECT_EQ(text_at(6, 0, 52), "!BROKEN.LND             (cannot be read as a report)");
  EXPECT_EQ(text_at(7, 0, 80), std::string(80, ' '));
  // The highlight on the first row; a mark in the message colour.
  EXPECT_EQ(attr_at(3, 5), attribute_of(5));
  EXPECT_EQ(attr_at(4, 5), attribute_of(7));
  EXPECT_EQ(attr_at(6, 0), attribute_of(9));
  EXPECT_EQ(text_at(21, 0, 8), "Search: ");
  EXPECT_EQ(text_at(21, 52, 28), "4 of 4  sorted by last saved");
  EXPECT_EQ(text_at(22, 0, 80), std::string(80, ' '));
  EXPECT_EQ(text_at(23, 0, 48), "+ DEFAULTS.LND is not saved yet: Enter starts it");
  EXPECT_EQ(attr_at(23, 0), attribute_of(6));
  EXPECT_EQ(text_at(24, 0, 80),
            "Enter Open  Ins New  F5 Copy  F2 Sort  Alt-H Help  Esc Quit  Type to search     ");
  EXPECT_EQ(attr_at(24, 0), attribute_of(4));
  EXPECT_EQ(attr_at(24, 6), attribute_of(6));
  EXPECT_EQ(platform::screen_memory().cursor_row, 21);
  EXPECT_EQ(platform::screen_memory().cursor_col, 8);
}

TEST_F(FileSelector, TheLastSaveAndTheStatusLineOfEachKindOfReport) {
  write("DATA/OLD.LND", report_test::report_bytes(2, std::vector<std::string>(603)));
  set_time("DATA/OLD.LND", 1600000000);
  LockHolder holder("C:\\DATA\\JONES.LND");
  ASSERT_TRUE(holder.held());
  setenv("TZ", "UTC", 1);
  tzset();
  const struct {
    const char* report;
    const char* status;
  } cases[] = {
      {"SMITH.LND", "SMITH.LND  123 Maple Street, Springfield  saved 11-14-23 22:18"},
      {"JONES.LND", "* JONES.LND: Report in use by another program"},
      {"BROKEN.LND", "! BROKEN.LND is damaged (values cut short); Enter starts it anew"},
      {"OLD.LND", "! OLD.LND: First Run Maint to Convert Old LND File."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    // Started on the report: it is highlighted (one in use says so at once).
    run(Script().press({key::kEsc}), c.report);
    EXPECT_EQ(text_at(23, 0, static_cast<int>(std::strlen(c.status))), c.status);
  }
  unsetenv("TZ");
  tzset();
  EXPECT_EQ(text_at(row_of("SMITH.LND"), 72, 8), "11-14-23");
  EXPECT_EQ(text_at(row_of("JONES.LND"), 0, 1), "*");
  EXPECT_EQ(text_at(row_of("OLD.LND"), 0, 58),
            "!OLD.LND                (an old version: convert it first)");
}

// A line about a report that is longer than a row goes on over two rows, cut between its
// parts or at a blank, with nothing of it lost.
TEST_F(FileSelector, AStatusLongerThanARowTakesTwoRows) {
  write("DATA/LONGNAME.LND", std::string(200, 'x'));
  write("DATA/WIDE.LND",
        listed_report("7", "1417 Meadowbrook Lane, Apartment 1200", "North Springfield", ""));
  setenv("TZ", "UTC", 1);
  tzset();
  set_time("DATA/WIDE.LND", 1700000000);
  const struct {
    const char* report;
    const char* first;   // row 22
    const char* second;  // row 23
  } cases[] = {
      {"LONGNAME.LND",
       "! LONGNAME.LND is not a Land Appraisal Report file (no \"LFR:\" form code); Enter",
       "starts it anew"},
      {"WIDE.LND", "WIDE.LND  1417 Meadowbrook Lane, Apartment 1200, North Springfield",
       "saved 11-14-23 22:13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    run(Script().press({key::kEsc}), c.report);
    std::string first = c.first, second = c.second;
    EXPECT_EQ(text_at(22, 0, 80), first + std::string(80 - first.size(), ' '));
    EXPECT_EQ(text_at(23, 0, 80), second + std::string(80 - second.size(), ' '));
  }
  unsetenv("TZ");
  tzset();
  // A short one stands on the last row alone.
  run(Script().press({key::kEsc}), "JONES.LND");
  EXPECT_EQ(text_at(22, 0, 80), std::string(80, ' '));
  EXPECT_EQ(text_at(23, 0, 9), "JONES.LND");
}

TEST_F(FileSelector, TypingNarrowsTheListAndBackspaceWidensIt) {
  run(Script().type("OAK").press({key::kEsc}));
  EXPECT_EQ(text_at(3, 0, 14), " JONES.LND    ");
  EXPECT_EQ(row_of("SMITH.LND"), -1);
  EXPECT_EQ(text_at(4, 0, 80), std::string(80, ' '));
  EXPECT_EQ(text_at(21, 0, 11), "Search: OAK");
  EXPECT_EQ(text_at(21, 52, 28), "1 of 4  sorted by last saved");
  EXPECT_EQ(platform::screen_memory().cursor_col, 11);

  const struct {
    Script keys;
    const char* counts;
  } steps[] = {
      {Script().type("oakx"), "0 of 4"},
      {Script().type("oakx").press({key::kBackspace}), "1 of 4"},
      {Script().type("oakx").press(
           {key::kBackspace, key::kBackspace, key::kBackspace, key::kBackspace}),
       "4 of 4"},
      {Script().type("oak").press({key::ctrl('y')}), "4 of 4"},  // the whole search
  };
  for (const auto& step : steps) {
    run(Script(step.keys).press({key::kEsc}));
    EXPECT_EQ(text_at(21, 52, 6), step.counts);
  }
  run(Script().type("oakx").press({key::kEsc}));
  EXPECT_EQ(text_at(3, 1, 51), "No report holds \"oakx\": Backspace widens the search");
}

TEST_F(FileSelector, EnterOpensTheHighlightedReport) {
  EXPECT_EQ(run(Script().press({key::kDown, key::kReturn})).report, "SMITH.LND");
  const SelectorChoice choice = run(Script().press({key::kReturn}), "JONES.LND");
  EXPECT_TRUE(choice.open);
  EXPECT_EQ(choice.report, "JONES.LND");
  EXPECT_EQ(run(Script().type("maple").press({key::kReturn})).report, "SMITH.LND");
  // The defaults report before its first save opens too.
  EXPECT_EQ(run(Script().press({key::kReturn})).report, "DEFAULTS.LND");
  EXPECT_FALSE(run(Script().press({key::kF10})).open);
  // Nothing to open.
  EXPECT_FALSE(run(Script().type("elm").press({key::kReturn, key::kEsc})).open);
}

TEST_F(FileSelector, AReportInUseIsNotOpened) {
  // A copy of the module takes the report while the list is on the screen: the report's name,
  // or, on a data directory where no lock file can be made beside the report (a read-only
  // mount), its addendum's alone.
  for (const char* held : {"C:\\DATA\\SMITH.LND", "C:\\ADDENDUM\\SMITH.LNA"}) {
    SCOPED_TRACE(held);
    console_test::WatchedKeys watched;
    std::unique_ptr<LockHolder> holder;
    watched.before_read = [&] {
      if (!holder) holder = std::make_unique<LockHolder>(held);
    };
    watched.add({key::kDown, key::kReturn, key::kEsc});
    platform::set_keyboard(&watched);
    const SelectorChoice choice = selector::run_file_selector("");
    platform::set_keyboard(&keys);
    ASSERT_TRUE(holder->held());
    EXPECT_FALSE(choice.open);
    EXPECT_EQ(text_at(23, 0, 45), "* SMITH.LND: Report in use by another program");
    EXPECT_EQ(text_at(4, 0, 1), "*");
    // Once it is let go, it opens.
    holder.reset();
    EXPECT_EQ(run(Script().press({key::kDown, key::kReturn})).report, "SMITH.LND");
  }
}

TEST_F(FileSelector, ADamagedReportOpensOnlyWhenAsked) {
  {
    ScreenNotes notes(10, 14, Script().press({key::kReturn, 'n', key::kEsc}));
    EXPECT_FALSE(selector::run_file_selector("BROKEN.LND").open);
    ASSERT_EQ(notes.seen.size(), 3u);
    EXPECT_TRUE(notes.showed(1, "Open BROKEN.LND anyway <Y/N>? N"));
    EXPECT_EQ(notes.seen[2], notes.seen[0]);  // the box is gone again
  }
  platform::set_keyboard(&keys);
  // Enter takes the answer shown, N.
  EXPECT_FALSE(run(Script().press({key::kReturn, key::kReturn, key::kEsc}), "BROKEN.LND").open);
  EXPECT_EQ(run(Script().press({key::kReturn, 'y'}), "BROKEN.LND").report, "BROKEN.LND");
  EXPECT_EQ(read("DATA/BROKEN.LND"), smith_.substr(0, 300));
}

// A version that the module cannot read is refused, an older one with the module's own word
// on it, a newer one as newer.
TEST_F(FileSelector, AVersionTheModuleCannotReadIsNotOpened) {
  const struct {
    const char* report;
    int version;
    const char* row;  // from the address column
    const char* status;
  } cases[] = {
      {"OLD.LND", 2, "(an old version: convert it first)",
       "! OLD.LND: First Run Maint to Convert Old LND File."},
      {"NEWER.LND", 7, "(a newer version than this program reads)",
       "! NEWER.LND is a newer version than this program reads: it cannot be opened here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    write(std::string("DATA/") + c.report,
          report_test::report_bytes(c.version, std::vector<std::string>(603)));
    EXPECT_FALSE(run(Script().press({key::kReturn, key::kEsc}), c.report).open);
    const int row = row_of(c.report);
    EXPECT_EQ(text_at(row, 0, 1), "!");
    EXPECT_EQ(text_at(row, 24, static_cast<int>(std::strlen(c.row))), c.row);
    EXPECT_EQ(text_at(23, 0, static_cast<int>(std::strlen(c.status))), c.status);
  }
}

TEST_F(FileSelector, InsStartsANewReport) {
  const SelectorChoice choice = run(Script().press({key::kIns}).type("brown").press({13}));
  EXPECT_TRUE(choice.open);
  EXPECT_EQ(choice.report, "BROWN.LND");
  EXPECT_FALSE(fs::exists(host("DATA/BROWN.LND")));  // the module makes it
  // Esc gives up the name.
  EXPECT_FALSE(run(Script().press({key::kIns}).type("brown").press({key::kEsc, key::kEsc})).open);
}

// While a name is typed the hint line shows the keys of the prompt.
TEST_F(FileSelector, ThePromptShowsItsKeys) {
  ScreenNotes notes(24, 24, Script().press({key::kIns, key::kEsc, key::kF5, key::kEsc, key::kEsc}));
  selector::run_file_selector("SMITH.LND");
  const std::string list =
      "Enter Open  Ins New  F5 Copy  F2 Sort  Alt-H Help  Esc Quit  Type to search";
  EXPECT_TRUE(notes.showed(0, list));
  EXPECT_TRUE(notes.showed(
      1, "Enter Start it  Esc Cancel  Backspace Erase  Ctrl-Y Clear  Type the name        "));
  EXPECT_TRUE(notes.showed(2, list));
  EXPECT_TRUE(notes.showed(3, "Enter Copy  Esc Cancel  Backspace Erase"));
  EXPECT_TRUE(notes.showed(4, list));
}

TEST_F(FileSelector, ANewNameIsCheckedAsMenuhostChecksIt) {
  ScreenNotes notes(21, 23,
                    Script()
                        .press({key::kIns})
                        .type("a*b")
                        .press({key::kReturn, key::ctrl('y')})
                        .type("smithjones")
                        .press({key::kReturn, key::kReturn}));
  const SelectorChoice choice = selector::run_file_selector("");
  EXPECT_TRUE(notes.showed(1, "New report name: "));
  EXPECT_TRUE(notes.showed(5, "New report name: a*b"));
  EXPECT_TRUE(notes.showed(5, "Report name refused: a name holds no wildcards (* or ?)"));
  // A long name is shown cut; Enter takes it.
  EXPECT_TRUE(notes.showed(17, "New report name: SMITHJON.LND"));
  EXPECT_TRUE(notes.showed(17, "Report name cut to SMITHJON.LND: DOS keeps 8 characters"));
  EXPECT_EQ(choice.report, "SMITHJON.LND");
}

TEST_F(FileSelector, ANewNameThatExistsHighlightsThatReport) {
  // The search does not show JONES: it goes, and Enter opens JONES.
  ScreenNotes notes(
      3, 23,
      Script().type("maple").press({key::kIns}).type("jones").press({key::kReturn, key::kReturn}));
  const SelectorChoice choice = selector::run_file_selector("");
  EXPECT_TRUE(notes.showed(12, "JONES.LND already exists: Enter opens it"));
  EXPECT_FALSE(notes.showed(12, "Search: maple"));
  EXPECT_EQ(choice.report, "JONES.LND");
}

TEST_F(FileSelector, F5CopiesTheHighlightedReportAndTheCopyIsHighlighted) {
  write("ADDENDUM/SMITH.LNA", "addendum");
  ScreenNotes notes(
      3, 23,
      Script().type("maple").press({key::kF5}).type("brown").press({key::kReturn, key::kReturn}));
  const SelectorChoice choice = selector::run_file_selector("");
  EXPECT_TRUE(notes.showed(6, "Copy SMITH.LND to: "));
  EXPECT_TRUE(notes.showed(12, "SMITH.LND copied to BROWN.LND"));
  EXPECT_TRUE(notes.showed(12, "Search: maple"));  // the copy is found by it too
  EXPECT_TRUE(notes.showed(12, "2 of 5"));
  EXPECT_EQ(choice.report, "BROWN.LND");
  EXPECT_EQ(read("DATA/BROWN.LND"), smith_);
  EXPECT_EQ(read("ADDENDUM/BROWN.LNA"), "addendum");
}

TEST_F(FileSelector, F5RefusesWhatCannotBeCopied) {
  const std::string jones = read("DATA/JONES.LND");
  const struct {
    Script keys;  // after F5
    const char* highlight;
    const char* message;
  } cases[] = {
      {Script(), "BROKEN.LND", "BROKEN.LND cannot be copied: (cannot be read as a report)"},
      {Script(), "DEFAULTS.LND", "DEFAULTS.LND cannot be copied: (not saved yet)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Script script = Script().press({key::kF5});
    script.keys.insert(script.keys.end(), c.keys.keys.begin(), c.keys.keys.end());
    EXPECT_FALSE(run(script.press({key::kEsc}), c.highlight).open);
    EXPECT_EQ(text_at(23, 0, static_cast<int>(std::strlen(c.message))), c.message);
  }
  EXPECT_EQ(read("DATA/JONES.LND"), jones);
  EXPECT_EQ(files("DATA"), (std::vector<std::string>{"BROKEN.LND", "JONES.LND", "SMITH.LND"}));
}

// A name that cannot take the copy is refused with the prompt kept open: Esc then leaves the
// prompt, not the selector, and another name makes the copy.
TEST_F(FileSelector, ARefusedCopyNameKeepsThePrompt) {
  const std::string jones = read("DATA/JONES.LND");
  ScreenNotes notes(21, 23,
                    Script()
                        .press({key::kF5})
                        .type("jones")
                        .press({key::kReturn, key::kEsc, key::kF5})
                        .type("jones")
                        .press({key::kReturn, key::ctrl('y')})
                        .type("brown")
                        .press({key::kReturn, key::kEsc}));
  const SelectorChoice choice = selector::run_file_selector("SMITH.LND");
  EXPECT_TRUE(notes.showed(7, "Copy SMITH.LND to: JONES.LND"));
  EXPECT_TRUE(notes.showed(7, "JONES.LND already exists"));
  EXPECT_TRUE(notes.showed(8, "Search: "));  // Esc left the prompt only
  EXPECT_FALSE(notes.showed(8, "Copy SMITH.LND"));
  EXPECT_TRUE(notes.showed(15, "JONES.LND already exists"));
  EXPECT_TRUE(notes.showed(22, "SMITH.LND copied to BROWN.LND"));
  EXPECT_FALSE(choice.open);
  EXPECT_EQ(read("DATA/JONES.LND"), jones);
  EXPECT_EQ(read("DATA/BROWN.LND"), smith_);
}

TEST_F(FileSelector, F2SortsByNameAddressAndLastSavedInTurn) {
  const struct {
    int presses;
    const char* order;
    const char* first;  // the first report after the defaults report
  } cases[] = {
      {0, "sorted by last saved", "SMITH.LND"},
      {1, "sorted by name", "BROKEN.LND"},
      {2, "sorted by address", "SMITH.LND"},  // "123 Maple Street" before "45 Oak Avenue"
      {3, "sorted by last saved", "SMITH.LND"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    Script script;
    for (int i = 0; i < c.presses; ++i) script.press({key::kF2});
    // The highlight stays on its report.
    run(script.press({key::kEsc}), "JONES.LND");
    EXPECT_EQ(text_at(21, 80 - static_cast<int>(std::strlen(c.order)),
                      static_cast<int>(std::strlen(c.order))),
              c.order);
    EXPECT_EQ(text_at(4, 1, static_cast<int>(std::strlen(c.first))), c.first);
    EXPECT_EQ(attr_at(row_of("JONES.LND"), 1), attribute_of(5));
  }
  EXPECT_EQ(row_of("BROKEN.LND"), 6);  // the oldest last
}

// F2 reads the data directory again: a report saved by another program while the list is on
// the screen shows, one removed goes, and the highlight and the search stay.
TEST_F(FileSelector, F2ReadsTheDirectoryAgain) {
  console_test::WatchedKeys watched;
  int reads = 0;
  watched.before_read = [&] {
    if (++reads != 1) return;
    write("DATA/MAPLE2.LND", listed_report("2024-003", "9 Maple Court", "Springfield", ""));
    fs::remove(host("DATA/BROKEN.LND"));
  };
  for (unsigned char c : std::string("spring")) watched.add(c);
  watched.add({key::kF2, key::kEsc});
  platform::set_keyboard(&watched);
  selector::run_file_selector("SMITH.LND");
  platform::set_keyboard(&keys);
  EXPECT_NE(row_of("MAPLE2.LND"), -1);
  EXPECT_EQ(text_at(21, 0, 14), "Search: spring");
  EXPECT_EQ(text_at(21, 58, 22), "2 of 4  sorted by name");
  EXPECT_EQ(attr_at(row_of("SMITH.LND"), 1), attribute_of(5));
  run(Script().press({key::kEsc}));
  EXPECT_EQ(row_of("BROKEN.LND"), -1);
}

TEST_F(FileSelector, AltHShowsHelpUntilAKey) {
  ScreenNotes notes(0, 24, Script().press({key::kAltH, 'x', key::kEsc}));
  EXPECT_FALSE(selector::run_file_selector("").open);
  EXPECT_TRUE(notes.showed(1, "File Selector Help"));
  EXPECT_TRUE(notes.showed(1, "F5                  copy the highlighted report"));
  EXPECT_TRUE(notes.showed(1, "Press any key to go back to the list"));
  EXPECT_EQ(notes.seen[2], notes.seen[0]);  // the list as it was
}

TEST_F(FileSelector, TheListScrollsWithTheHighlight) {
  for (int i = 0; i < 30; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "DATA/R%02d.LND", i);
    write(name, listed_report("", "", "", ""));
    set_time(name, 1500000000 - i);
  }
  // 34 reports, R00 (the newest of them) after the three of the fixture.
  run(Script().press({key::kPgDn, key::kEsc}));
  EXPECT_EQ(text_at(19, 1, 7), "R13.LND");  // the highlight on the last row of the screen
  EXPECT_EQ(attr_at(19, 1), attribute_of(5));
  EXPECT_EQ(text_at(3, 1, 9), "SMITH.LND");  // the list moved up by one
  run(Script().press({key::kEnd, key::kEsc}));
  EXPECT_EQ(text_at(19, 1, 7), "R29.LND");
  EXPECT_EQ(attr_at(19, 1), attribute_of(5));
  run(Script().press({key::kEnd, key::kPgUp, key::kEsc}));
  EXPECT_EQ(text_at(3, 1, 7), "R12.LND");
  EXPECT_EQ(attr_at(3, 1), attribute_of(5));
  run(Script().press({key::kEnd, key::kHome, key::kEsc}));
  EXPECT_EQ(text_at(3, 1, 12), "DEFAULTS.LND");
  EXPECT_EQ(attr_at(3, 1), attribute_of(5));
}

TEST_F(FileSelector, KeysThatDoNothingBeep) {
  for (KeyCode k : {key::kBackspace, key::kF7, key::kAltZ, key::kTab}) {
    SCOPED_TRACE(k);
    platform::take_pending_bell();
    run(Script().press({k, key::kEsc}));
    EXPECT_TRUE(platform::take_pending_bell());
  }
  platform::take_pending_bell();
  run(Script().press({key::kDown, key::kEsc}));
  EXPECT_FALSE(platform::take_pending_bell());
}

TEST_F(FileSelector, AnEmptyDataDirectorySaysHowToStart) {
  for (const char* name : {"SMITH.LND", "JONES.LND", "BROKEN.LND"}) {
    fs::remove(host(std::string("DATA/") + name));
  }
  run(Script().press({key::kEsc}));
  EXPECT_EQ(text_at(4, 1, 38), "No reports in C:\\DATA\\ yet: Ins starts");
}

}  // namespace
}  // namespace selector_test
