// get_choice, the message line and the shared yes/no box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"
#include "popup_fixture.h"

namespace {

using console_test::attribute_of;

using Prompts = console_test::PopupFixture;

// upper is passed on to get_choice, expect is the character code it returns, and beeps is how many
// of the keys are refused on the way.
struct ChoiceCase {
  const char* name;
  std::string set;
  bool upper;
  std::vector<KeyCode> keys;
  int expect;
  unsigned long beeps;
};

class ChoiceCases : public Prompts, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceCases, AcceptsOnlyKeysOfTheSet) {
  const ChoiceCase& c = GetParam();
  for (KeyCode k : c.keys) watched.add(k);
  // The bell counter keeps running from test to test, so only the difference counts.
  const unsigned long bells = platform::bells_rung();
  EXPECT_EQ(console::get_choice(c.set.c_str(), c.upper), c.expect);
  EXPECT_EQ(platform::bells_rung() - bells, c.beeps);
  EXPECT_EQ(watched.pending(), 0u);
}

// Keys without a character are matched by scan code plus 0x80: F1 is 0x3B and so counts as 0xBB.
// Typed characters above 0x80 all count as 0x80, as 0xE9 shows, so they cannot be taken for
// function keys. In WithoutUpperCaseCounts 'r' and 'x' each beep before 'R' is accepted. The set
// "\xBB" "A" is written in two pieces because the A would otherwise be read as part of the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceCases,
    ::testing::Values(ChoiceCase{"UpperTurnsLowerIntoCapital", "AR\r", true, {'r'}, 'R', 0},
                      ChoiceCase{"ReturnIsACharacter", "AR\r", true, {key::kReturn}, 13, 0},
                      ChoiceCase{
                          "FunctionKeyOutsideTheSetBeeps", "AR\r", true, {key::kF1, 'a'}, 'A', 1},
                      ChoiceCase{"WithoutUpperCaseCounts", "AR\r", false, {'r', 'x', 'R'}, 'R', 2},
                      ChoiceCase{"F1CountsAsScanCodePlus128", "\xBB", false, {key::kF1}, 0xBB, 0},
                      ChoiceCase{"AltCCountsAs0xAE", "\xAE", false, {key::kAltC}, 0xAE, 0},
                      ChoiceCase{"HighCharacterCountsAs0x80", "\x80", false, {0xE9}, 0x80, 0},
                      ChoiceCase{"Character0x80StaysItself", "\x80", false, {0x80}, 0x80, 0},
                      ChoiceCase{"UpperLeavesOtherKeysAlone",
                                 "\xBB"
                                 "A",
                                 true,
                                 {'{', key::kF1},
                                 0xBB,
                                 1},
                      ChoiceCase{"DigitsAsTyped", "0123456789", true, {'5'}, '5', 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prompts, ChoiceBeepsAtAPushedZero) {
  watched.add('y');
  // Zero also ends the set string, so a plain search such as strchr would find it there. It has to
  // be refused like any other key outside the set.
  console::push_key(0);
  const unsigned long bells = platform::bells_rung();
  EXPECT_EQ(console::get_choice("y", false), 'y');
  EXPECT_EQ(platform::bells_rung() - bells, 1u);
}

TEST_F(Prompts, ChoiceNeverReturnsAKeyOutsideItsSet) {
  watched.add({'a', 'b'});
  // Neither 'A' nor 'B' is in the set, so get_choice asks for a third key, and the exhausted
  // script throws. That is how the test gets out of a loop that has no other end.
  EXPECT_THROW(console::get_choice("Z", true), platform::KeyScriptExhausted);
}

TEST_F(Prompts, BeepRingsTheBell) {
  const unsigned long bells = platform::bells_rung();
  console::beep();
  EXPECT_EQ(platform::bells_rung(), bells + 1);
}

TEST_F(Prompts, MessageShowsOnRow24UntilAKeyThenRestores) {
  // A cursor position away from the message row shows whether show_message puts it back.
  console::set_cursor(5, 6);
  // The checks below run only when a key is read. Without this flag the test would also pass if
  // the message never waited for one.
  bool checked = false;
  watched.before_read = [&] {
    // The message bar is 76 cells wide: 9 characters and 67 blanks. Columns 76 to 79 keep the
    // page's dots and colour.
    EXPECT_EQ(text_at(24, 0, 80), "Disk full" + std::string(67, ' ') + "....");
    EXPECT_EQ(attr_at(24, 0), attribute_of(9));
    EXPECT_EQ(attr_at(24, 75), attribute_of(9));
    EXPECT_EQ(attr_at(24, 76), attribute_of(1));
    EXPECT_EQ(text_at(23, 0, 1), ".");
    checked = true;
  };
  watched.add('x');
  console::show_message("Disk full");
  EXPECT_TRUE(checked);
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(console::window_depth(), -1);
  EXPECT_EQ(platform::screen_memory().cursor_row, 5);
  EXPECT_EQ(watched.pending(), 0u);
}

struct YesNoCase {
  const char* name;
  std::vector<KeyCode> keys;
  bool default_yes;
  bool expect;
};

class YesNoCases : public Prompts, public ::testing::WithParamInterface<YesNoCase> {};

// The ZAP box of the report commands: box (8, 20, 14, 59) saved with its
// shadow as (8, 20, 15, 60).
TEST_P(YesNoCases, AnswersYesNoOrTheDefault) {
  const YesNoCase& c = GetParam();
  for (KeyCode k : c.keys) watched.add(k);
  const unsigned long bells = platform::bells_rung();
  // The question ends with the letter of the default answer, which is where the prompt puts the
  // cursor.
  const char* question = c.default_yes ? "ZAP Comp <Y/N>? Y" : "ZAP Comp <Y/N>? N";
  // The rectangle is given as top, left, bottom, right and includes the shadow, so the box itself
  // ends one row and one column earlier.
  EXPECT_EQ(console::yes_no_prompt(8, 20, 15, 60, question, c.default_yes), c.expect);
  EXPECT_EQ(platform::bells_rung(), bells);  // other keys are ignored silently
  EXPECT_EQ(watched.pending(), 0u);
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(console::window_depth(), -1);
}

// Each case that ends with a letter has the opposite default, so a prompt that simply returned its
// default would fail. Esc and F3, which leave a menu, do nothing here.
INSTANTIATE_TEST_SUITE_P(
    Cases, YesNoCases,
    ::testing::Values(YesNoCase{"UpperY", {'Y'}, false, true},
                      YesNoCase{"LowerY", {'y'}, false, true},
                      YesNoCase{"UpperN", {'N'}, true, false},
                      YesNoCase{"LowerN", {'n'}, true, false},
                      YesNoCase{"ReturnTakesDefaultNo", {key::kReturn}, false, false},
                      YesNoCase{"ReturnTakesDefaultYes", {key::kReturn}, true, true},
                      YesNoCase{"OtherKeysIgnored", {'x', key::kEsc, key::kF3, 'y'}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prompts, YesNoBoxShowsTheQuestionWithTheCursorOnTheDefault) {
  bool checked = false;
  watched.before_read = [&] {
    // Question at row 11, column 20 + (40 - 17) / 2 = 31; cursor on its last letter.
    EXPECT_EQ(text_at(11, 31, 17), "ZAP Comp <Y/N>? N");
    EXPECT_EQ(attr_at(11, 31), attribute_of(10));
    EXPECT_EQ(platform::screen_memory().cursor_row, 11);
    // The question starts at column 31 and has 17 characters, so its last one is at 31 + 17 - 1 =
    // 47.
    EXPECT_EQ(platform::screen_memory().cursor_col, 47);
    // Box in colour 10 with its frame, and the shadow inside the saved rectangle.
    EXPECT_EQ(text_at(8, 20, 1), "\xDA");
    EXPECT_EQ(text_at(14, 59, 1), "\xD9");
    EXPECT_EQ(attr_at(12, 30), attribute_of(10));
    // The far corner of the saved rectangle is shadow, and its attribute is derived from the
    // frame's colour 3, not from the box's colour 10.
    EXPECT_EQ(attr_at(15, 60), console::shadow_attribute(attribute_of(3)));
    // Row 16 lies just below the saved rectangle and would not be restored, so nothing may be
    // drawn there.
    EXPECT_EQ(text_at(16, 20, 1), ".");
    checked = true;
  };
  watched.add('n');
  EXPECT_FALSE(console::yes_no_prompt(8, 20, 15, 60, "ZAP Comp <Y/N>? N", false));
  EXPECT_TRUE(checked);
}

TEST_F(Prompts, WideBoxPlacesTheImportQuestionAsTheReportCommandsDo) {
  bool checked = false;
  watched.before_read = [&] {
    // Wide box (9, 15, 13, 64): text at column 15 + 3, cursor at column 15 + 46.
    EXPECT_EQ(text_at(11, 18, 44), "Import Market Grid Data from Data Service? Y");
    // The box is 50 columns wide and the question 44 long, which gives the margin of (50 - 44) / 2
    // = 3. The last letter is then at 18 + 44 - 1 = 61, the same rule as in the narrow box.
    EXPECT_EQ(platform::screen_memory().cursor_col, 61);
    checked = true;
  };
  watched.add(key::kReturn);
  EXPECT_TRUE(
      console::yes_no_prompt(9, 15, 14, 65, "Import Market Grid Data from Data Service? Y", true));
  EXPECT_TRUE(checked);
}

}  // namespace
