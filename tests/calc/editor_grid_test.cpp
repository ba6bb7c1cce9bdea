// The grid through the field editor and page navigation: a quick entry on Enter, the sign
// pushed for the text editor, moving up out of a column into the previous one, the column swap
// and emptying one column with Alt-Z.
#include <string>

#include "calc_fixture.h"
#include "form/navigation.h"

namespace calc_test {
namespace {

using EditorGrid = CalcFixture;

TEST_F(EditorGrid, TwoEqualsAndEnterFillTheColumnFromTheSubject) {
  set_value("E-1-1", "12 Main St");
  set_value("E-1-3", "      150000");
  // The four keys are read one by one: the two equals signs ask for the subject's entry, Enter
  // accepts it and F1 ends the edit.
  script.add({'=', '=', key::kReturn, key::kF1});
  edit_at("F-1-13");
  EXPECT_EQ(value("F-1-13"), "12 Main St");
  // E-1-3 is twelve wide, so the price is formatted again for the ten places here; with no
  // adjustments it is also the indicated value, in eight places.
  EXPECT_EQ(value("F-1-16"), "    150000");
  EXPECT_EQ(value("F-1-89"), "  150000");
  ASSERT_EQ(script.seen.size(), 4u);
  EXPECT_EQ(script.seen[3].code, "F-1-14    ");
}

TEST_F(EditorGrid, InferiorLeavesTheCursorBehindThePlusSign) {
  set_value("F-1-16", "    100000");
  // Enter moves on to F-1-26, which already holds the plus sign; the digits must land behind it to
  // give +3000.
  script.add({'I', 'n', 'f', 'e', 'r', 'i', 'o', 'r', key::kReturn, '3', '0', '0', '0',
              key::kReturn, key::kF1});
  edit_at("F-1-25");
  EXPECT_EQ(value("F-1-25"), "Inferior");
  EXPECT_EQ(value("F-1-26"), "  +3000");
  EXPECT_EQ(value("F-1-86"), "    3000");
}

TEST_F(EditorGrid, UpFromAComparablesFirstFieldEndsInThePreviousColumnsLastField) {
  script.add({key::kUp, key::kF1});
  EXPECT_EQ(form::navigate('G', false, false), key::kF1);
  ASSERT_EQ(script.seen.size(), 2u);
  EXPECT_EQ(script.seen[0].code, "G-1-37    ");
  // Comparable 2 starts at field 37, so one step up is field 36, which lies on page F: the page
  // has to change along with the field.
  EXPECT_EQ(script.seen[1].code, "F-1-36    ");
  EXPECT_EQ(form::state().grid_column, 2);
}

TEST_F(EditorGrid, AltTwoOnPageFExchangesTheComparablesAndStaysOnTheField) {
  set_value("F-1-13", "1 First St");
  set_value("G-1-37", "2 Second St");
  script.add({key::alt_digit(2), key::kF1});
  edit_at("F-1-13");
  EXPECT_EQ(value("F-1-13"), "2 Second St");
  EXPECT_EQ(value("G-1-37"), "1 First St");
  ASSERT_EQ(script.seen.size(), 2u);
  // The second key is read on the same field, so the swap moved the texts and not the cursor.
  EXPECT_EQ(script.seen[1].code, "F-1-13    ");
  EXPECT_EQ(text_at(4, 14, 11), "2 Second St");
  EXPECT_EQ(text_at(4, 36, 10), "1 First St");
}

TEST_F(EditorGrid, AltZAnsweredYesEmptiesOnlyTheCurrentColumn) {
  set_value("F-1-13", "1 First St");
  set_value("F-1-16", "    100000");
  set_value("G-1-37", "2 Second St");
  set_value("E-1-1", "12 Main St");
  // Y is read as the answer to the question Alt-Z asks, and only then does F1 end the navigation.
  script.add({key::kAltZ, 'Y', key::kF1});
  EXPECT_EQ(form::navigate('F', false, false), key::kF1);
  EXPECT_EQ(value("F-1-13"), "");
  EXPECT_EQ(value("F-1-16"), "");
  EXPECT_EQ(value("G-1-37"), "2 Second St");
  EXPECT_EQ(value("E-1-1"), "12 Main St");
  EXPECT_EQ(text_at(4, 14, 5), "_____") << "the page drawn again";
}

}  // namespace
}  // namespace calc_test
