// The end-of-page prompt with every answer, the exit warning, the import
// question, the ZAP question in its three forms, and prompt_key.
#include "form/report_commands.h"

#include <vector>

#include "nav_fixture.h"

namespace nav_test {
namespace {

// Gives the prompt a page with 22 editable fields and the cursor in field 7. The results can then
// be told apart: 7 stays in the same field, 0 is the first, 21 the last, and -1 leaves the page
// with the key telling where to.
class ReportCommandsTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    auto& st = form::state();
    st.current_page = 'A';
    st.current_field = 7;
    st.edit_first = 0;
    // An exclusive end: the last editable field is 21.
    st.edit_last = 22;
  }
};

// One answer, or several when the first is refused. An answer that is refused needs a Y behind it,
// or the prompt would go on waiting for a key.
struct AnswerCase {
  const char* name;
  std::vector<KeyCode> answers;  // the last one decides; those before it ask again
  int page;
  int expected_result;
  KeyCode expected_key;  // kNone: the key stays as it was
};

class PromptAnswerTest : public ReportCommandsTest,
                         public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PromptAnswerTest, TheAnswerDecidesWhereEditingGoesOn) {
  const AnswerCase& c = GetParam();
  form::state().current_page = c.page;
  // The key is passed by reference: it goes in as the key that ended the page and comes out as the
  // one navigation acts on. Enter going in brings up the plain question.
  KeyCode k = key::kReturn;
  for (KeyCode answer : c.answers) keys.add(answer);
  EXPECT_EQ(form::end_of_page_prompt(k), c.expected_result);
  // An answer that only moves the cursor or confirms the page leaves the Enter in place.
  EXPECT_EQ(k, c.expected_key == key::kNone ? key::kReturn : c.expected_key);
  EXPECT_FALSE(keys.key_waiting());
}

// A digit picks a field by tenths of the page, rounded down: with 22 fields, 5 gives 22 * 5 / 10 =
// 11 and 9 gives 19. A letter of the second set is taken only on its own page, or between pages
// that count as one, such as O on R; elsewhere the prompt asks again. F10 comes back as Esc, which
// navigation treats as paging on.
INSTANTIATE_TEST_SUITE_P(
    Answers, PromptAnswerTest,
    ::testing::Values(AnswerCase{"Y", {'Y'}, 'A', -1, key::kNone},
                      AnswerCase{"y", {'y'}, 'A', -1, key::kNone},
                      AnswerCase{"Enter", {key::kReturn}, 'A', -1, key::kNone},
                      AnswerCase{"n", {'n'}, 'A', 0, key::kNone},
                      AnswerCase{"CtrlX", {key::ctrl('x')}, 'A', 0, key::kNone},
                      AnswerCase{"Down", {key::kDown}, 'A', 0, key::kNone},
                      AnswerCase{"F9", {key::kF9}, 'A', 0, key::kNone},
                      AnswerCase{"Up", {key::kUp}, 'A', 21, key::kNone},
                      AnswerCase{"CtrlE", {key::ctrl('e')}, 'A', 21, key::kNone},
                      AnswerCase{"F5", {key::kF5}, 'A', 21, key::kNone},
                      AnswerCase{"Digit0", {'0'}, 'A', 0, key::kNone},
                      AnswerCase{"Digit5", {'5'}, 'A', 11, key::kNone},
                      AnswerCase{"Digit9", {'9'}, 'A', 19, key::kNone},
                      AnswerCase{"LetterC", {'c'}, 'A', -1, 'C'},
                      AnswerCase{"OwnLetterOfSecondSet", {'k'}, 'K', -1, 'K'},
                      AnswerCase{"OOnR", {'o'}, 'R', -1, 'O'},
                      AnswerCase{"F1", {key::kF1}, 'A', -1, key::kF1},
                      AnswerCase{"ShiftF1", {key::kShiftF1}, 'A', -1, key::kShiftF1},
                      AnswerCase{"F3", {key::kF3}, 'A', -1, key::kF3},
                      AnswerCase{"F10", {key::kF10}, 'A', -1, key::kEsc},
                      AnswerCase{"PgDn", {key::kPgDn}, 'A', -1, key::kPgDn},
                      AnswerCase{"PgUp", {key::kPgUp}, 'A', -1, key::kPgUp},
                      AnswerCase{"SecondSetLetterOnA", {'K', 'Y'}, 'A', -1, key::kNone},
                      AnswerCase{"ROffTheGrid", {'R', 'Y'}, 'K', -1, key::kNone},
                      AnswerCase{"OtherCharacter", {'x', 'Y'}, 'A', -1, key::kNone},
                      AnswerCase{"Tab", {key::kTab, 'Y'}, 'A', -1, key::kNone},
                      AnswerCase{"CtrlF1OffTheGrid", {key::ctrl_fn(1), 'Y'}, 'A', -1, key::kNone}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl-F1 to Ctrl-F6 at the prompt of a grid screen jump: the key becomes the first key the
// jump pushed (the comparable's letter, or F1 first when it lies in the other half, which
// leaves the letter for the menu page).  Off the grid they ask again.
struct JumpCase {
  const char* name;
  int page;
  int grid_column;
  int n;                // Ctrl-Fn
  KeyCode leaves_with;  // kNone: the prompt asked again and Y confirmed the page
  KeyCode left_over;    // the key still waiting, kNone for none
};

class PromptJumpTest : public ReportCommandsTest, public ::testing::WithParamInterface<JumpCase> {};

// A jump leaves the page like a confirmed one, with -1, so only the key shows where it leads. Off
// the grid the Ctrl key is refused, and the added Y ends the prompt with the Enter unchanged.
TEST_P(PromptJumpTest, CtrlFunctionKeysJumpToAComparableOnTheGridOnly) {
  const JumpCase& c = GetParam();
  auto& st = form::state();
  st.current_page = c.page;
  st.grid_column = c.grid_column;
  KeyCode k = key::kReturn;
  keys.add(key::ctrl_fn(c.n));
  if (c.leaves_with == key::kNone) keys.add('Y');
  EXPECT_EQ(form::end_of_page_prompt(k), -1);
  EXPECT_EQ(k, c.leaves_with == key::kNone ? key::kReturn : c.leaves_with);
  if (c.left_over == key::kNone) {
    EXPECT_FALSE(keys.key_waiting());
  } else {
    EXPECT_EQ(console::get_key(), c.left_over);
  }
}

// From F, Ctrl-F2 goes straight to G, in the same half. Ctrl-F5 means P in the other half, so F1
// comes out first and P waits for the menu page; from Q, Ctrl-F1 does the same with F.
INSTANTIATE_TEST_SUITE_P(
    Keys, PromptJumpTest,
    ::testing::Values(JumpCase{"SameHalf", 'F', 2, 2, 'G', key::kNone},
                      JumpCase{"FromTheSubject", 'E', 1, 3, 'H', key::kNone},
                      JumpCase{"OtherHalfThroughTheMenu", 'F', 2, 5, key::kF1, 'P'},
                      JumpCase{"BackToTheFirstHalf", 'Q', 4, 1, key::kF1, 'F'},
                      JumpCase{"OffTheGridAsksAgain", 'A', 0, 4, key::kNone, key::kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportCommandsTest, ThePromptLineIsShownAndClearedAfterwards) {
  RowWatchingKeys answers(24);
  platform::set_keyboard(&answers);
  answers.add('Y');
  KeyCode k = key::kReturn;
  // Starts away from 0 so that the last check can show the prompt setting edit_first back.
  form::state().edit_first = 4;
  form::end_of_page_prompt(k);
  platform::set_keyboard(&keys);
  ASSERT_EQ(answers.seen.size(), 1u);
  // The default answer Y stands in column 20, which is also where the cursor waits.
  EXPECT_EQ(answers.seen[0].substr(0, 22), "Are these OK <Y/N>? Y ");
  EXPECT_EQ(text_at(24, 0, 22), std::string(22, ' '));
  EXPECT_EQ(form::state().edit_first, 0);
}

// An incoming F3 changes the wording of the question and is still in place after the Y, so that
// the caller leaves with it.
TEST_F(ReportCommandsTest, F3AsksAreYouSure) {
  RowWatchingKeys answers(24);
  platform::set_keyboard(&answers);
  answers.add('Y');
  KeyCode k = key::kF3;
  EXPECT_EQ(form::end_of_page_prompt(k), -1);
  platform::set_keyboard(&keys);
  EXPECT_EQ(k, key::kF3);
  EXPECT_EQ(answers.seen.at(0).substr(0, 21), "Are you sure <Y/N>? Y");
}

// With edit_last at 0 the last field would work out as -1, which is the result for leaving the
// page; Up has to give 0 instead.
TEST_F(ReportCommandsTest, UpOnAPageWithoutEditableFieldsGoesToItsStart) {
  form::state().edit_last = 0;
  KeyCode k = key::kReturn;
  keys.add(key::kUp);
  EXPECT_EQ(form::end_of_page_prompt(k), 0);
}

// Saving does not answer the question, so the Y is needed to end the prompt.
TEST_F(ReportCommandsTest, F2SavesAndAsksAgain) {
  KeyCode k = key::kReturn;
  keys.add({key::kF2, 'Y'});
  EXPECT_EQ(form::end_of_page_prompt(k), -1);
  EXPECT_TRUE(report_saved());
}

// The cleared flag is what sets this apart from the plain F3 above: it brings up the exit warning
// in place of the confirm line. Staying sets the flag again, so that a later exit saves; leaving
// keeps it false and writes no file.
TEST_F(ReportCommandsTest, F3AfterEscOpensTheExitWarning) {
  auto& st = form::state();
  st.save_on_exit = false;
  KeyCode k = key::kF3;
  keys.add('N');
  EXPECT_EQ(form::end_of_page_prompt(k), 7);  // back to the same field
  EXPECT_TRUE(st.save_on_exit);

  // The N above turned the flag back on, and F3 would no longer lead to the warning.
  st.save_on_exit = false;
  keys.add('y');
  EXPECT_EQ(form::end_of_page_prompt(k), -1);
  EXPECT_EQ(k, key::kF3);
  EXPECT_FALSE(st.save_on_exit);
  EXPECT_FALSE(report_saved());
}

// Enter means yes here, as the question shows Y as its default. A refusal returns to field 7 and
// turns save_on_exit on; a yes leaves the page with Alt-M still in the key for the caller.
TEST_F(ReportCommandsTest, AltMAsksTheImportQuestion) {
  auto& st = form::state();
  KeyCode k = key::kAltM;
  st.save_on_exit = false;
  keys.add('n');
  EXPECT_EQ(form::end_of_page_prompt(k), 7);
  EXPECT_TRUE(st.save_on_exit);
  keys.add(key::kReturn);
  EXPECT_EQ(form::end_of_page_prompt(k), -1);
  EXPECT_EQ(k, key::kAltM);
}

// The default is N, so Enter keeps the values and goes back to field 7. Only a Y leaves with
// Alt-Z, which is the key that makes navigation empty the screen.
TEST_F(ReportCommandsTest, AltZAsksTheZapQuestion) {
  KeyCode k = key::kAltZ;
  keys.add(key::kReturn);
  EXPECT_EQ(form::end_of_page_prompt(k), 7);
  keys.add('Y');
  EXPECT_EQ(form::end_of_page_prompt(k), -1);
  EXPECT_EQ(k, key::kAltZ);
}

// Neither x nor Esc closes the box, so three reads are seen before the n ends it. Comparing the
// whole screen before and after shows that the cells under the box are restored.
TEST_F(ReportCommandsTest, ExitWarningShowsItsTextsInTheSmallBox) {
  RowWatchingKeys answers(10);
  platform::set_keyboard(&answers);
  const std::string before = screen_bytes();
  answers.add({'x', key::kEsc, 'n'});
  EXPECT_EQ(form::exit_warning(), 0);
  platform::set_keyboard(&keys);
  EXPECT_EQ(answers.seen.size(), 3u);  // other keys are read past
  EXPECT_EQ(answers.seen[0].substr(22, 36), "You Are About To Exit Without Saving");
  EXPECT_EQ(screen_bytes(), before);  // the box is given back
}

// A watcher records one row only, so the warning is opened three times, once for each row.
TEST_F(ReportCommandsTest, ExitWarningLayout) {
  RowWatchingKeys row9(9), row11(11), row13(13);
  for (RowWatchingKeys* watch : {&row9, &row11, &row13}) {
    platform::set_keyboard(watch);
    watch->add('N');
    form::exit_warning();
  }
  platform::set_keyboard(&keys);
  EXPECT_EQ(row9.seen.at(0).substr(36, 8), "WARNING!");
  EXPECT_EQ(row11.seen.at(0).substr(26, 26), "Exit Without Saving? (Y/N)");
  EXPECT_EQ(row13.seen.at(0).substr(28, 22), "or F3 to Save and Exit");
}

// An expected 1 means leave and 0 means stay; saves tells whether the report file is on disk
// afterwards.
struct WarningCase {
  KeyCode key;
  int expected;
  bool saves;
};

class ExitWarningAnswerTest : public ReportCommandsTest,
                              public ::testing::WithParamInterface<WarningCase> {};

TEST_P(ExitWarningAnswerTest, AnswersLeaveStayOrSave) {
  keys.add(GetParam().key);
  EXPECT_EQ(form::exit_warning(), GetParam().expected);
  EXPECT_EQ(report_saved(), GetParam().saves);
}

// F3 and Y both leave with 1, but only F3 writes the report first. Enter counts as N, so an
// accidental Enter does not lose the work.
INSTANTIATE_TEST_SUITE_P(Answers, ExitWarningAnswerTest,
                         ::testing::Values(WarningCase{'Y', 1, false}, WarningCase{'y', 1, false},
                                           WarningCase{'N', 0, false}, WarningCase{'n', 0, false},
                                           WarningCase{key::kReturn, 0, false},
                                           WarningCase{key::kF3, 1, true}));

// A grid column other than 0 selects the comparable's wording and line mode the addendum's; with
// neither set the question is about the screen.
struct ZapCase {
  int grid_column;
  bool addendum;
  const char* text;
  int col;
};

class ZapQuestionTest : public ReportCommandsTest, public ::testing::WithParamInterface<ZapCase> {};

TEST_P(ZapQuestionTest, TheTextNamesWhatIsEmptied) {
  form::state().grid_column = GetParam().grid_column;
  addendum::editor_state().line_mode = GetParam().addendum;
  RowWatchingKeys answers(11);
  platform::set_keyboard(&answers);
  // The x is read past without an answer, so the question stays up until the y.
  answers.add({'x', 'y'});
  EXPECT_EQ(form::zap_question(), 1);
  platform::set_keyboard(&keys);
  const std::string text = GetParam().text;
  // The text is centred on the 80 columns, rounded down: the 17 characters of the comparable's
  // form give (80 - 17) / 2 = 31.
  EXPECT_EQ(answers.seen.at(0).substr(static_cast<std::size_t>(GetParam().col), text.size()), text);
}

INSTANTIATE_TEST_SUITE_P(Forms, ZapQuestionTest,
                         ::testing::Values(ZapCase{2, false, "ZAP Comp <Y/N>? N", 31},
                                           ZapCase{0, true, "ZAP Addendum <Y/N>? N", 29},
                                           ZapCase{0, false, "ZAP Screen <Y/N>? N", 30}));

// Enter is among the answers for no, matching the N shown behind the question. Each call must use
// exactly one key, or the following answers would be read out of step.
TEST_F(ReportCommandsTest, ZapAnswers) {
  const std::pair<KeyCode, int> answers[] = {
      {'Y', 1}, {'y', 1}, {'N', 0}, {'n', 0}, {key::kReturn, 0}};
  for (const auto& [answer, expected] : answers) {
    keys.add(answer);
    EXPECT_EQ(form::zap_question(), expected) << answer;
  }
}

TEST_F(ReportCommandsTest, ImportQuestionInTheWideBox) {
  RowWatchingKeys answers(11);
  platform::set_keyboard(&answers);
  answers.add({'q', 'N'});
  EXPECT_EQ(form::import_question(key::kAltM), 0);
  platform::set_keyboard(&keys);
  // The 44 characters start in column (80 - 44) / 2 = 18.
  EXPECT_EQ(answers.seen.at(0).substr(18, 44), "Import Market Grid Data from Data Service? Y");
  keys.add('y');
  EXPECT_EQ(form::import_question(key::kAltM), 1);
}

// Where each prompt writes, in which colour, and where the cursor waits for
// the answer: seen while the first key is read.
struct LayoutCase {
  const char* name;
  int grid_column;
  bool addendum;
  // A plain function pointer, so the lambdas in the table cannot capture anything; what a prompt
  // needs is set in the shared state before the call.
  void (*ask)();
  int row, col, colour;        // a text of the prompt and its colour
  int corner_row, corner_col;  // the box's top left corner (its inside is blank
                               // in colour 10), -1 without a box
  int cursor_row, cursor_col;
};

class PromptLayoutTest : public ReportCommandsTest,
                         public ::testing::WithParamInterface<LayoutCase> {};

// The boxes are taken away again before the prompts return, so colours and cursor have to be noted
// while the prompt is still waiting, and are compared afterwards.
TEST_P(PromptLayoutTest, TextColourAndCursor) {
  const LayoutCase& c = GetParam();
  form::state().grid_column = c.grid_column;
  addendum::editor_state().line_mode = c.addendum;
  console_test::WatchedKeys answers;
  std::uint8_t text_attr = 0, inside_attr = 0;
  int cursor_row = -1, cursor_col = -1;
  answers.before_read = [&] {
    // Keeps what the first read saw; the -1 set above marks that nothing has been noted yet.
    if (cursor_row >= 0) return;
    const auto& screen = platform::screen_memory();
    cursor_row = screen.cursor_row;
    cursor_col = screen.cursor_col;
    text_attr = attr_at(c.row, c.col);
    // One row down and one column right of the corner lies just inside the frame.
    if (c.corner_row >= 0) inside_attr = attr_at(c.corner_row + 1, c.corner_col + 1);
  };
  platform::set_keyboard(&answers);
  // N is accepted by each of the prompts in the table, so one key is enough to end any of them.
  answers.add('N');
  c.ask();
  platform::set_keyboard(&keys);
  EXPECT_EQ(text_attr, console_test::attribute_of(c.colour));
  if (c.corner_row >= 0) {
    EXPECT_EQ(inside_attr, console_test::attribute_of(10));
  }
  EXPECT_EQ(cursor_row, c.cursor_row);
  EXPECT_EQ(cursor_col, c.cursor_col);
}

// Where a default answer is shown, the cursor waits on it: the addendum text starts in column 29
// and its 21st character, the N, is in column 49. The exit warning shows no default, so the cursor
// stands right behind its 26 characters, in column 26 + 26 = 52.
INSTANTIATE_TEST_SUITE_P(
    Prompts, PromptLayoutTest,
    ::testing::Values(
        LayoutCase{"ConfirmLine", 0, false,
                   [] {
                     KeyCode k = key::kReturn;
                     form::end_of_page_prompt(k);
                   },
                   24, 0, 5, -1, -1, 24, 20},
        LayoutCase{"ExitWarning", 0, false, [] { form::exit_warning(); }, 9, 36, 10, 8, 20, 11, 52},
        LayoutCase{"ImportQuestion", 0, false, [] { form::import_question(key::kAltM); }, 11, 18,
                   10, 9, 15, 11, 61},
        LayoutCase{"ZapComp", 1, false, [] { form::zap_question(); }, 11, 31, 10, 8, 20, 11, 47},
        LayoutCase{"ZapAddendum", 0, true, [] { form::zap_question(); }, 11, 29, 10, 8, 20, 11, 49},
        LayoutCase{"ZapScreen", 0, false, [] { form::zap_question(); }, 11, 30, 10, 8, 20, 11, 48}),
    [](const auto& info) { return std::string(info.param.name); });

// The default replaces Enter only. Digits and function keys come back unchanged, so callers can
// compare letters in upper case and still receive the other keys.
TEST_F(ReportCommandsTest, PromptKeyTurnsEnterIntoTheDefaultAndLowerIntoUpperCase) {
  keys.add({key::kReturn, 'q', 'Q', '5', key::kF1});
  EXPECT_EQ(form::prompt_key('Y'), 'Y');
  EXPECT_EQ(form::prompt_key('Y'), 'Q');
  EXPECT_EQ(form::prompt_key('Y'), 'Q');
  EXPECT_EQ(form::prompt_key('Y'), '5');
  EXPECT_EQ(form::prompt_key('Y'), key::kF1);
}

}  // namespace
}  // namespace nav_test
