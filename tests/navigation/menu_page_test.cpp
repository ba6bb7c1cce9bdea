// The menu page: what it draws and what each key does.
#include "form/menu_page.h"

#include "form/release_version.h"
#include "nav_fixture.h"

namespace nav_test {
namespace {

using MenuPageTest = NavFixture;

// F3 is the only key queued, so menu_page draws once and returns, and the checks read the screen
// it leaves behind.
TEST_F(MenuPageTest, DrawsFramesDividersLabelsAndTheReleaseVersion) {
  keys.add(key::kF3);
  form::menu_page();
  // The table supplies both the place and the expected text here, so a changed entry would still
  // pass; the two literal labels below pin the table itself.
  for (const form::LabelEntry& label : form::menu_labels) {
    const std::string text = label.text;
    EXPECT_EQ(text_at(label.row, label.col, static_cast<int>(text.size())), text);
    EXPECT_EQ(attr_at(label.row, label.col), console_test::attribute_of(label.colour)) << text;
  }
  EXPECT_EQ(text_at(4, 20, 10), "A. Subject");
  EXPECT_EQ(text_at(22, 5, 9), "U. Custom");
  // The version ends in column 73, in colour 3.
  EXPECT_EQ(text_at(23, 67, 7), "1.63.??");
  EXPECT_EQ(attr_at(23, 67), console_test::attribute_of(3));
  // Frame corners and a divider below its header row.
  EXPECT_EQ(text_at(3, 18, 1), text_at(18, 3, 1));
  // Two blank cells would also pass the comparison of the corners, so this shows that something
  // was drawn there.
  EXPECT_NE(text_at(3, 18, 1), " ");
  EXPECT_NE(text_at(17, 61, 1), " ");
  EXPECT_NE(text_at(23, 75, 1), " ");
  EXPECT_NE(text_at(11, 25, 1), " ");
  const auto& screen = platform::screen_memory();
  EXPECT_EQ(screen.cursor_row, 1);
  EXPECT_EQ(screen.cursor_col, 51);
  EXPECT_EQ(screen.cursor_start, 0);  // a block
  EXPECT_EQ(screen.cursor_end, 7);
}

// The keys are read in order and the last one ends the page; save_on_exit is the flag expected
// afterwards, with false as its value before the call.
struct MenuKeyCase {
  const char* name;
  std::vector<KeyCode> keys;
  KeyCode expected;
  bool save_on_exit;
};

class MenuKeyTest : public NavFixture, public ::testing::WithParamInterface<MenuKeyCase> {};

TEST_P(MenuKeyTest, KeysReturnLettersOrCommands) {
  const MenuKeyCase& c = GetParam();
  form::state().save_on_exit = false;
  for (KeyCode k : c.keys) keys.add(k);
  EXPECT_EQ(form::menu_page(), c.expected);
  EXPECT_EQ(form::state().save_on_exit, c.save_on_exit);
  // A key left over would mean that the page returned too early.
  EXPECT_FALSE(keys.key_waiting());
}

// Esc sets save_on_exit and opens the exit warning: N goes back to the page with the flag still
// true, while Y clears it and leaves as F3.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyTest,
    ::testing::Values(
        MenuKeyCase{"LowerCaseLetter", {'q'}, 'Q', false},
        MenuKeyCase{"FirstSetLetter", {'A'}, 'A', false},
        MenuKeyCase{"OtherKeysAreIgnored", {'z', 'n', '1', key::kTab, 'r'}, 'R', false},
        MenuKeyCase{"F3", {key::kF3}, key::kF3, false},
        MenuKeyCase{"F4", {key::kF4}, key::kF4, false},
        MenuKeyCase{"AltP", {key::kAltP}, key::kAltP, true},
        MenuKeyCase{"AltDThenEscInTheDrawingMenu", {key::kAltD, key::kEsc}, key::kAltD, true},
        MenuKeyCase{"EscThenStay", {key::kEsc, 'N', 'B'}, 'B', true},
        MenuKeyCase{"EscThenLeave", {key::kEsc, 'Y'}, key::kF3, false},
        MenuKeyCase{"AltAMenuEscThenLetter", {key::kAltA, key::kEsc, 'c'}, 'C', false}),
    [](const auto& info) { return std::string(info.param.name); });

// F3 is also what a plain Y returns, so only the file on disk tells the two ways out apart.
TEST_F(MenuPageTest, F3InTheExitWarningSavesOnceAndLeaves) {
  keys.add({key::kEsc, key::kF3});
  EXPECT_EQ(form::menu_page(), key::kF3);
  EXPECT_TRUE(report_saved());
  EXPECT_FALSE(form::state().save_on_exit);  // the way out does not save again
}

TEST_F(MenuPageTest, F2SavesAndWritesTheLabelsAgain) {
  keys.add({key::kF2, key::kF3});
  form::menu_page();
  EXPECT_TRUE(report_saved());
  EXPECT_EQ(text_at(24, 2, 15), "<Alt> P - PRINT");
}

// Row 0 is recorded before each key is taken: seen[0] is the menu page, seen[1] the diagnostic
// screen waiting for x, seen[2] the menu page drawn again.
TEST_F(MenuPageTest, AltTShowsTheDiagnosticScreenThenTheMenuPage) {
  RowWatchingKeys watch(0);
  platform::set_keyboard(&watch);
  watch.add({key::kAltT, 'x', key::kF3});
  form::menu_page();
  platform::set_keyboard(&keys);
  ASSERT_EQ(watch.seen.size(), 3u);
  EXPECT_EQ(watch.seen[1].substr(0, 27), "Form: Land Appraisal Report");
  EXPECT_EQ(text_at(0, 29, 21), "Land Appraisal Report");
  EXPECT_EQ(text_at(2, 27, 10), "F3 to Exit");
}

TEST_F(MenuPageTest, AltHWithoutAHelpFileBeepsAndStays) {
  keys.add({key::kAltH, key::kF3});
  EXPECT_EQ(form::menu_page(), key::kF3);
  EXPECT_GT(platform::bells_rung(), 0u);
}

}  // namespace
}  // namespace nav_test
