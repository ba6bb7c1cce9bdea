// Single rows of the grid: the captions of the price-per-unit and user-labelled rows at row 23
// and their erasing, and the sign that "Superior" or "Inferior" gives an empty adjustment.
#include <string>

#include "calc/grid.h"
#include "calc_fixture.h"
#include "console/keyboard.h"

namespace calc_test {
namespace {

using GridRows = CalcFixture;

TEST_F(GridRows, EnteringARowWithoutALabelShowsItsCaption) {
  struct Case {
    const char* code;
    const char* caption;
    int col;
  };
  // D-1-1 names the unit, and D-1-2 and D-1-5 label user rows 1 and 4. User labels are padded to
  // fourteen, a width the last one fills exactly.
  set_value("D-1-1", "Sq.Ft.");
  set_value("D-1-2", "Garage");
  set_value("D-1-5", "Fourteen chars");
  // The columns centre the caption on 80: (80 - 23) / 2 gives 28 and (80 - 22) / 2 gives 29.
  const Case cases[] = {
      {"F-1-17", "*** Price/Sq.Ft.    ***", 28},  // the unit padded to nine: 23 characters
      {"E-1-4", "*** Price/Sq.Ft.    ***", 28},  {"E-1-9", "*** Garage         ***", 29},
      {"G-1-53", "*** Garage         ***", 29},  // user row 1's description of comparable 2
      {"H-1-84", "*** Fourteen chars ***", 29},  // user row 4's adjustment of comparable 3
      {"Q-1-30", "*** Garage         ***", 29},
  };
  for (const Case& c : cases) {
    stand_on(c.code);
    const int field = form::state().current_field;
    // The trigger returns the field to stand on, so getting the same number back means that
    // showing the caption does not redirect the cursor.
    EXPECT_EQ(calc::run_entry_triggers(field, key::kReturn), field) << c.code;
    const int n = static_cast<int>(std::string(c.caption).size());
    EXPECT_EQ(text_at(23, c.col, n), c.caption) << c.code;
    EXPECT_EQ(attr_at(23, c.col), attribute_of(5)) << c.code;
    // A 22-character caption starts one column further right than a 23-character one, so a star
    // left over from the longer one would show here.
    EXPECT_EQ(text_at(23, c.col - 1, 1), " ") << c.code;
  }
}

TEST_F(GridRows, AFieldWithItsOwnLabelGetsNoCaptionAndTheLastOneIsErased) {
  set_value("D-1-1", "Acre");
  stand_on("F-1-17");
  // Field numbers count from 0 while codes count from 1: F-1-17 is field 16.
  calc::run_entry_triggers(16, key::kReturn);
  // Without a caption on the row first, the check for an erased row below would prove nothing.
  ASSERT_EQ(text_at(23, 28, 3), "***");
  stand_on("F-1-18");
  calc::run_entry_triggers(17, key::kReturn);
  EXPECT_EQ(text_at(23, 0, 80), std::string(80, ' '));
}

struct SignCase {
  const char* name;
  const char* description;
  const char* adjustment_before;
  int next;  // relative to the description: 1 is its adjustment
  const char* adjustment_after;
  bool pushes_word_right;
};

class AutoSign : public CalcFixture, public ::testing::WithParamInterface<SignCase> {};

TEST_P(AutoSign, SuperiorAndInferiorSignAnEmptyAdjustment) {
  const SignCase& c = GetParam();
  set_value("F-1-25", c.description);
  set_value("F-1-26", c.adjustment_before);
  stand_on("F-1-25");
  // Field 24 is F-1-25 itself. A next of 1 leads to its adjustment, F-1-26; 12 leads to field 36,
  // in the next comparable's column.
  EXPECT_EQ(leave(24 + c.next, c.next == 1 ? key::kReturn : key::kTab), 24 + c.next);
  EXPECT_EQ(value("F-1-26"), c.adjustment_after);
  // The pushed Ctrl-F waits in the keyboard queue to carry the cursor past the sign; where no sign
  // is set, nothing may be waiting.
  if (c.pushes_word_right)
    EXPECT_EQ(console::get_key(), key::ctrl('f'));
  else
    EXPECT_EQ(console::peek_key(), 0);
}

// An inferior comparable is adjusted upwards and a superior one downwards. The description must be
// the whole word in any case, the adjustment empty and the cursor on its way to it.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, AutoSign,
    ::testing::Values(SignCase{"Inferior", "Inferior", "", 1, "+", true},
                      SignCase{"Superior", "Superior", "", 1, "-", true},
                      SignCase{"LowerCase", "inferior", "", 1, "+", true},
                      SignCase{"MixedCase", "SuPeRiOr", "", 1, "-", true},
                      SignCase{"AFurtherWord", "Inferior lot", "", 1, "", false},
                      SignCase{"TabGoesElsewhere", "Inferior", "", 12, "", false},
                      SignCase{"AdjustmentNotEmpty", "Inferior", "   500", 1, "   500", false},
                      SignCase{"OtherText", "Similar", "", 1, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridRows, TableBSignsItsOwnAdjustments) {
  set_value("P-1-49", "Superior");
  stand_on("P-1-49");
  leave_forward();
  EXPECT_EQ(value("P-1-50"), "-");
  // G-1-50 has the same field number in table A, so this catches a sign written to the wrong
  // table.
  EXPECT_EQ(value("G-1-50"), "");
}

}  // namespace
}  // namespace calc_test
