// Page navigation over a scripted field editor: the walk through the first
// page set, paging, moving up, letters, the menu page's single letters, ZAP,
// the resume position and the auto-save countdown.
#include "form/navigation.h"
#include "form/value_store.h"
#include "nav_fixture.h"
#include "platform/dos_faults.h"

namespace nav_test {
namespace {

using NavigateTest = NavFixture;

// Reduces the visits to their screen rows, so that a whole path can be compared with one list.
std::vector<int> screens(const std::vector<PageVisit>& visits) {
  std::vector<int> out;
  for (const PageVisit& v : visits) out.push_back(v.screen);
  return out;
}

// One Enter for each of the thirteen rows from A (0) to J (12). The last one finds no further page
// in the first set, so navigation returns F1 with current_page already moved on to K.
TEST_F(NavigateTest, EnterOnEveryPageWalksTheFirstSetAndLeavesForTheMenuPage) {
  editor_returns({13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13});
  EXPECT_EQ(navigate('A', false, false), key::kF1);
  EXPECT_EQ(screens(visits_), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(visits_[3].subscreen, 2);  // B-3
  EXPECT_EQ(visits_[5].subscreen, 1);  // C-2
  EXPECT_EQ(visits_[6].subscreen, 0);  // D
  EXPECT_EQ(form::state().current_page, 'K');
  EXPECT_FALSE(visits_[0].menu_flag);
}

// A page reached by paging gets its field code written at the top left and an F10 pushed for the
// editor, which then leaves at once. The first page was not paged to, so nothing is pushed for it.
TEST_F(NavigateTest, PagingDownShowsTheFieldCodeAndPushesF10) {
  editor_returns({key::kPgDn, key::kPgDn, key::kPgDn, key::kF3});
  EXPECT_EQ(navigate('A', false, false), key::kF3);
  ASSERT_EQ(visits_.size(), 4u);
  EXPECT_EQ(visits_[0].pushed, 0);
  const char* codes[] = {"B-1-1", "B-2-1", "B-3-1"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(visits_[i + 1].screen, row_of('B', i + 1));
    EXPECT_EQ(visits_[i + 1].code, std::string(codes[i]) + "   ");
    EXPECT_EQ(visits_[i + 1].pushed, key::kF10);
  }
}

// Esc is what the end-of-page prompt turns F10 into, so after paging it has to keep the walk
// going: here from C-1 to C-2.
TEST_F(NavigateTest, EscFromThePromptPagesOnLikePgDn) {
  editor_returns({key::kEsc, key::kF3});
  navigate('C', false, false);
  EXPECT_EQ(visits_[1].screen, row_of('C', 2));
  EXPECT_EQ(visits_[1].pushed, key::kF10);
}

// PgUp on A has no screen to go to, but it still counts as paging: A is shown again with F10
// pushed.
TEST_F(NavigateTest, PagingUpGoesToThePreviousScreenAndStopsAtA) {
  editor_returns({key::kPgUp, key::kPgUp, key::kPgUp, key::kF3});
  navigate('B', false, false);
  // B-1 -> A -> A again (nothing above A).
  EXPECT_EQ(screens(visits_), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(visits_[1].pushed, key::kF10);
  EXPECT_EQ(visits_[2].pushed, key::kF10);
}

// An editor result of -1 asks for the screen above, here from C-1 (row 4) to B-3 (row 3). Unlike
// PgUp it pushes no F10, because editing goes on there from the end of the page.
TEST_F(NavigateTest, MovingUpShowsThePreviousScreenAtItsPrompt) {
  editor_returns({-1, key::kF3});
  navigate('C', false, false);
  ASSERT_EQ(visits_.size(), 2u);
  EXPECT_EQ(visits_[1].screen, row_of('B', 3));
  EXPECT_EQ(visits_[1].subscreen, 2);
  // The editor starts behind the last field: the editable end of B-3.
  EXPECT_EQ(visits_[1].resume_field, form::editable_end(form::screen_table[row_of('B', 3)].fields));
  EXPECT_EQ(visits_[1].pushed, 0);
}

// Row 0 is the lower limit. The screen stays the same, but the resume position still moves behind
// its last editable field.
TEST_F(NavigateTest, MovingUpOnTheFirstScreenStaysThere) {
  editor_returns({-1, key::kF3});
  navigate('A', false, false);
  EXPECT_EQ(screens(visits_), (std::vector<int>{0, 0}));
  EXPECT_EQ(visits_[1].resume_field, form::editable_end(form::screen_table[0].fields));
}

struct LetterCase {
  char start;
  int key;
  bool whole_form;
  int expected_screen;
};

class NavigateLetterTest : public NavFixture, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(NavigateLetterTest, ALetterFromThePromptJumpsToItsFirstScreen) {
  const LetterCase& c = GetParam();
  editor_returns({c.key, key::kF3});
  // whole_form is passed for menu_flag as well, so the cases with true run as pages opened from
  // the menu page.
  navigate(c.start, c.whole_form, c.whole_form);
  ASSERT_EQ(visits_.size(), 2u);
  EXPECT_EQ(visits_[1].screen, c.expected_screen);
  EXPECT_EQ(visits_[1].subscreen, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, NavigateLetterTest,
    ::testing::Values(LetterCase{'D', 'B', false, row_of('B')},   // back within the first set
                      LetterCase{'A', 'J', false, row_of('J')},   // forward within it
                      LetterCase{'B', 'B', false, row_of('B')},   // its own letter
                      LetterCase{'R', 'O', true, row_of('O')},    // O to R count as one
                      LetterCase{'R', 'R', true, row_of('R')}));  // own letter, first screen

// From the menu page only the chosen page is walked. A letter outside it is handed back to the
// caller instead of being shown here; S and A share no page, unlike R and O above.
TEST_F(NavigateTest, FromTheMenuPageALetterOfAnotherPageEndsNavigationWithIt) {
  editor_returns({'A'});
  EXPECT_EQ(navigate('S', true, true), 'A');
  EXPECT_EQ(visits_.size(), 1u);
}

// K lies outside the first set, so the letter is not a jump here and acts like a plain end of
// page: C-1 goes on to C-2.
TEST_F(NavigateTest, ALetterOfTheSecondSetOnlyMovesOn) {
  editor_returns({'K', key::kF3});
  navigate('C', false, false);
  EXPECT_EQ(visits_[1].screen, row_of('C', 2));
}

// Five of the PgDn keys move between the screens of R. The sixth, on R-6, has nowhere to go within
// the page and becomes the return value.
TEST_F(NavigateTest, FromTheMenuPageRStaysOnItsSixScreens) {
  editor_returns({key::kPgDn, key::kPgDn, key::kPgDn, key::kPgDn, key::kPgDn, key::kPgDn});
  EXPECT_EQ(navigate('R', true, true), key::kPgDn);
  ASSERT_EQ(visits_.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(visits_[i].screen, row_of('R', i + 1));
    EXPECT_EQ(visits_[i].subscreen, i);
    EXPECT_TRUE(visits_[i].menu_flag);
  }
  EXPECT_EQ(visits_[5].code, "R-6-1   ");
}

// O, P, Q and R are walked as one page, so Enter on O does not end navigation; it ends after R-6
// and returns the Enter itself.
TEST_F(NavigateTest, FromTheMenuPageOToQToRIsOnePage) {
  editor_returns({13, 13, 13, 13, 13, 13, 13, 13, 13});
  EXPECT_EQ(navigate('O', true, true), 13);
  EXPECT_EQ(screens(visits_).front(), row_of('O'));
  EXPECT_EQ(screens(visits_).back(), row_of('R', 6));
}

// The same Enter on C-2 would go on to D in a walk of the first set; with both flags true it ends
// navigation.
TEST_F(NavigateTest, FromTheMenuPageALetterOfTheFirstSetStaysOnThatLetter) {
  editor_returns({13, 13});
  EXPECT_EQ(navigate('C', true, true), 13);
  EXPECT_EQ(screens(visits_), (std::vector<int>{row_of('C', 1), row_of('C', 2)}));
}

// J is the last row of the first set, so PgDn there gives the same result as Enter: F1 for the
// menu page, with K as the current page.
TEST_F(NavigateTest, PgDnOnJLeavesTheFirstSet) {
  editor_returns({key::kPgDn});
  EXPECT_EQ(navigate('J', false, false), key::kF1);
  EXPECT_EQ(form::state().current_page, 'K');
}

// Rows count from 0, so kScreenCount is one past the last screen. After this way out
// current_screen is no valid index into the screen table.
TEST_F(NavigateTest, PgDnOnUFromTheMenuPageEndsAtTheLastScreen) {
  editor_returns({key::kPgDn});
  EXPECT_EQ(navigate('U', true, true), key::kPgDn);
  EXPECT_EQ(form::state().current_screen, form::kScreenCount);
}

struct EndingCase {
  int key;
  bool menu_flag;
  KeyCode expected;
};

class NavigateEndingTest : public NavFixture, public ::testing::WithParamInterface<EndingCase> {};

// The leading Enter moves from B-1 to B-2 first. Sub-screen 1 at the end therefore shows that the
// position is kept where the key was pressed, not reset to the start of the letter.
TEST_P(NavigateEndingTest, EndingKeysLeaveWhereThePageStands) {
  const EndingCase& c = GetParam();
  editor_returns({13, c.key});
  EXPECT_EQ(navigate('B', c.menu_flag, c.menu_flag), c.expected);
  EXPECT_EQ(form::state().current_page, 'B');
  EXPECT_EQ(form::state().current_subscreen, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, NavigateEndingTest,
                         ::testing::Values(EndingCase{key::kF1, false, key::kF1},
                                           EndingCase{key::kShiftF1, false, key::kShiftF1},
                                           EndingCase{key::kF3, false, key::kF3},
                                           EndingCase{key::kAltM, false, key::kAltM},
                                           EndingCase{key::kF3, true, key::kF3}));

// The page letter stays at C, because F4 ends navigation without moving on.
TEST_F(NavigateTest, F4FromTheMenuPageEndsNavigation) {
  editor_returns({key::kF4});
  EXPECT_EQ(navigate('C', false, true), key::kF4);
  EXPECT_EQ(visits_.size(), 1u);
  EXPECT_EQ(form::state().current_page, 'C');
}

// The scripted editor returns Alt-Z as if the question had been confirmed. Navigation then empties
// the values in place, so the pointers taken beforehand still show the result, and shows the same
// row again.
TEST_F(NavigateTest, ZapEmptiesTheScreenAndDrawsItAgain) {
  char* a = form::value_at(0, 0);
  std::strcpy(a, "123");
  char* b = form::value_at(row_of('B'), 0);
  std::strcpy(b, "X");
  editor_returns({key::kAltZ, key::kF3});
  navigate('A', false, false);
  EXPECT_EQ(screens(visits_), (std::vector<int>{0, 0}));
  EXPECT_STREQ(a, "");
  EXPECT_STREQ(b, "X");  // other screens keep their values
}

// The saved position is used once: sub-screen 2 opens B-3, and both the flag and the number are
// cleared so that a later call starts at the first screen again.
TEST_F(NavigateTest, ResumeFlagStartsAtTheSavedSubscreenOnce) {
  auto& st = form::state();
  st.resume_flag = true;
  st.resume_subscreen = 2;
  editor_returns({key::kF3});
  navigate('B', false, false);
  EXPECT_EQ(visits_[0].screen, row_of('B', 3));
  EXPECT_EQ(visits_[0].subscreen, 2);
  EXPECT_FALSE(st.resume_flag);
  EXPECT_EQ(st.resume_subscreen, 0);
}

// C has sub-screens 0 and 1 only, so 5 falls back to 0 rather than running into the rows of the
// letters that follow.
TEST_F(NavigateTest, ASubscreenBeyondTheLetterStartsAtItsFirstScreen) {
  auto& st = form::state();
  st.resume_flag = true;
  st.resume_subscreen = 5;  // C has two screens
  editor_returns({key::kF3});
  navigate('C', false, false);
  EXPECT_EQ(visits_[0].screen, row_of('C'));
  EXPECT_EQ(visits_[0].subscreen, 0);
}

// No row belongs to Z, so the editor is not called and F1 sends the caller to the menu page.
TEST_F(NavigateTest, AnUnknownLetterGoesBackToTheMenuPageWithoutDrawing) {
  EXPECT_EQ(navigate('Z', true, true), key::kF1);
  EXPECT_TRUE(visits_.empty());
}

// Each pass shows one screen, since F3 leaves at once. The count of 3 is used up by screens 1 to
// 3, so the 4th saves; that screen is also the first of the next three, which puts the next save
// on the 7th.
TEST_F(NavigateTest, AutosaveWithIntervalThreeSavesOnTheFourthScreenThenEveryThird) {
  platform::host().set_byte(platform::hb::kAutosaveInterval, 3);
  form::state().autosave_countdown = 3;
  std::vector<bool> saved;
  for (int screen = 1; screen <= 8; ++screen) {
    editor_returns({key::kF3});
    navigate('A', false, false);
    saved.push_back(report_saved());
    // Removes the file so that the next entry tells about its own screen only.
    forget_report();
  }
  EXPECT_EQ(saved, (std::vector<bool>{false, false, false, true, false, false, true, false}));
}

TEST_F(NavigateTest, AutosaveOffNeverSaves) {
  editor_returns({13, 13, 13, 13, key::kF3});
  navigate('A', false, false);
  EXPECT_FALSE(report_saved());
}

class AutosaveRetryTest : public NavFixture, public ::testing::WithParamInterface<char> {};

TEST_P(AutosaveRetryTest, AFailedAutosaveAsksAbortOrRetry) {
  platform::host().set_byte(platform::hb::kAutosaveInterval, 2);
  platform::dos_faults().fail_create = true;
  RowWatchingKeys answers(23);
  platform::set_keyboard(&answers);
  answers.add(GetParam());  // the answer to the first failure
  // Any other answer tries again, Enter included. The fault is still set, so the second try fails
  // too and needs its own answer to end the loop.
  if (GetParam() != 'A') answers.add('a');
  form::autosave_tick();
  platform::set_keyboard(&keys);
  ASSERT_EQ(answers.seen.size(), GetParam() == 'A' ? 1u : 2u);
  EXPECT_EQ(answers.seen[0].substr(4, 28), "Error writing C:\\SMITH.LND: ");
  EXPECT_NE(answers.seen[0].find("A=Abort/R=Retry "), std::string::npos);
  EXPECT_EQ(text_at(23, 0, 80), std::string(80, ' '));  // the row given back as it was
  EXPECT_FALSE(answers.key_waiting());
  // The count restarts even though nothing was saved: it is set to the interval of 2 and this
  // screen takes one off. The next screen therefore does not ask again at once.
  EXPECT_EQ(form::state().autosave_countdown, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, AutosaveRetryTest, ::testing::Values('A', 'r', '\r'));

// A long path: the answer still takes away all of the prompt.
TEST_F(NavigateTest, AFailedAutosaveOfALongPathLeavesNoPartOfThePrompt) {
  platform::host().set_byte(platform::hb::kAutosaveInterval, 1);
  set_pair(platform::hb::kDataDrive, "C:", "\\APPRAISALS\\CLIENTS\\2024\\");
  platform::dos_faults().fail_create = true;
  RowWatchingKeys answers(23);
  platform::set_keyboard(&answers);
  answers.add('A');
  form::autosave_tick();
  platform::set_keyboard(&keys);
  ASSERT_EQ(answers.seen.size(), 1u);
  // The message starts in column 4 and its 51 characters reach column 54, with the question still
  // to come behind it, so clearing a short fixed width would leave some of it on the row.
  EXPECT_EQ(answers.seen[0].substr(4, 51),
            "Error writing C:\\APPRAISALS\\CLIENTS\\2024\\SMITH.LND:");
  EXPECT_EQ(text_at(23, 2, 78), std::string(78, ' '));
}

// With the module's own field editor: Up in the first field of C-1 shows B-3
// at its end-of-page prompt, and Up there goes to B-3's last editable field.
TEST_F(NavigateTest, MovingUpOutOfC1WithTheFieldEditorReachesTheLastFieldOfB3) {
  // The first Up leaves C-1, the second answers the prompt of B-3, and F3 then needs the Y to be
  // confirmed.
  keys.add({key::kUp, key::kUp, key::kF3, 'Y'});
  EXPECT_EQ(form::navigate('C', false, false), key::kF3);
  const auto& st = form::state();
  EXPECT_EQ(st.current_screen, row_of('B', 3));
  EXPECT_EQ(st.current_subscreen, 2);
  // edit_last is one past the last editable field.
  EXPECT_EQ(st.current_field, st.edit_last - 1);
  EXPECT_EQ(text_at(0, 0, 4), "B-3-");
}

TEST_F(NavigateTest, AltZOnAGridScreenAsksAboutTheComparable) {
  RowWatchingKeys watch(11);
  platform::set_keyboard(&watch);
  // Enter takes the default N, so nothing is emptied and editing goes on until F3 and its Y. The
  // second key is read while the question is on row 11, hence seen[1].
  watch.add({key::kAltZ, key::kReturn, key::kF3, 'Y'});
  EXPECT_EQ(form::navigate('E', false, false), key::kF3);
  platform::set_keyboard(&keys);
  ASSERT_GE(watch.seen.size(), 2u);
  EXPECT_NE(watch.seen[1].find("ZAP Comp <Y/N>? N"), std::string::npos);
  EXPECT_EQ(visits_.size(), 0u);  // the module's own editor ran
  EXPECT_EQ(form::state().current_screen, row_of('E'));
}

}  // namespace
}  // namespace nav_test
