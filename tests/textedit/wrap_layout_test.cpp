// Typing, deleting, inserting and overtyping through the editor, checked cell
// by cell on the screen: wrap points, completed words, the hyphen of a forced
// break, the look-back wrap, underscores restored and markers left alone.
#include <gtest/gtest.h>

#include <cstring>

#include "addendum/text_editor_internal.h"
#include "textedit_fixture.h"

namespace textedit_test {
namespace {

using addendum::text_state;

// B-3-1: 28 columns at row 4 from column 19, then lines of 48 from column 9
// (rows 5 to 12, markers at column 8); right margin 62.
class CommentFieldTest : public TextEditTest {
 protected:
  void SetUp() override {
    TextEditTest::SetUp();
    for (int row = 5; row <= 12; ++row) mark(row, 8, row % 2 == 1 ? '-' : '+');
    open(form_field('B', 2, 0));
  }
  void TearDown() override {
    for (int row = 5; row <= 12; ++row) {
      EXPECT_EQ(text_at(row, 8, 1), row % 2 == 1 ? "-" : "+") << "marker of row " << row;
      EXPECT_EQ(colours_at(row, 8, 1), "6");
    }
    TextEditTest::TearDown();
  }
  const std::string first_line = "abcdefghij abcdefghij abcde ";  // exactly 28
};

TEST_F(CommentFieldTest, WordIsCompletedOnTheUpperLineAndTheLowerLineGetsShorter) {
  const std::string upper = repeat('w', 40) + " longword ";
  EXPECT_EQ(type(first_line + upper + "next"), key::kReturn);
  EXPECT_EQ(text_at(4, 19, 28), first_line);
  EXPECT_EQ(text_at(5, 9, 50), upper);
  EXPECT_EQ(colours_at(5, 9, 50), repeat('7', 50));
  EXPECT_EQ(text_state().seg[1].shift, 2);
  // The lower line ends two columns early: underscores to column 54, then blanks.
  EXPECT_EQ(text_at(6, 9, 48), "next" + repeat('_', 42) + "  ");
  EXPECT_EQ(colours_at(6, 9, 48), "7777" + repeat('6', 42) + "BB");
  EXPECT_EQ(platform::screen_memory().cursor_row, 6);
  EXPECT_EQ(platform::screen_memory().cursor_col, 13);
}

TEST_F(CommentFieldTest, WordAtTheRightMarginBreaksWithAHyphen) {
  type(first_line + repeat('w', 40) + " longword12345 rest");
  EXPECT_EQ(text_at(5, 50, 12), "longword1234");
  EXPECT_EQ(text_at(5, 62, 1), "-");
  EXPECT_EQ(colours_at(5, 62, 1), "6");
  EXPECT_EQ(text_state().seg[1].hyphen, 1);
  EXPECT_EQ(text_at(6, 9, 6), "5 rest");
  EXPECT_EQ(text_at(6, 15, 37), repeat('_', 37));
  EXPECT_EQ(colours_at(6, 52, 5), "BBBBB");
}

TEST_F(CommentFieldTest, WordCrossingALowerLineMovesToTheNextEntry) {
  type(first_line + repeat('w', 47) + " " + repeat('y', 40) + " crossing");
  // Entry 1's upper line ends on its blank, so its lower line keeps 48 columns.
  EXPECT_EQ(text_at(6, 9, 41), repeat('y', 40) + " ");
  EXPECT_EQ(text_at(6, 50, 7), repeat('_', 7));
  EXPECT_EQ(colours_at(6, 50, 7), repeat('6', 7));
  EXPECT_EQ(text_at(7, 9, 8), "crossing");
  EXPECT_EQ(colours_at(7, 9, 8), repeat('7', 8));
  EXPECT_EQ(text_at(7, 17, 40), repeat('_', 40));
}

TEST_F(CommentFieldTest, WordWithoutABreakInTheLastTenCharactersIsCutAtTheLineEnd) {
  type(repeat('a', 30));
  EXPECT_EQ(text_at(4, 19, 28), repeat('a', 28));
  EXPECT_EQ(text_at(5, 9, 2), "aa");
  EXPECT_EQ(text_at(5, 11, 46), repeat('_', 46));
}

TEST_F(CommentFieldTest, BlankAfterAFullLowerLineStaysOnItAsBackground) {
  type(repeat('a', 28) + " next");
  EXPECT_EQ(text_at(4, 19, 29), repeat('a', 28) + " ");
  EXPECT_EQ(colours_at(4, 19, 29), repeat('7', 28) + "B");
  EXPECT_EQ(text_state().seg[0].overrun, 1);
  EXPECT_EQ(text_at(5, 9, 5), "next_");
}

TEST_F(CommentFieldTest, DeletingRestoresUnderscoresAndErasesTheOldLayout) {
  type(first_line + repeat('w', 40) + " longword12345 rest");
  // Back to the end of the 'w' run, then delete the rest of the text.
  keys.add({key::kHome});
  for (int i = 0; i < 28 + 40; ++i) keys.add(key::kRight);
  for (int i = 0; i < 4; ++i) keys.add(key::ctrl('t'));
  keys.add(key::kReturn);
  addendum::edit_text(0, false);
  EXPECT_EQ(console::get_key(), key::kReturn);
  EXPECT_EQ(text(), first_line + repeat('w', 40));
  EXPECT_EQ(text_at(5, 9, 48), repeat('w', 40) + repeat('_', 8));
  EXPECT_EQ(colours_at(5, 49, 8), repeat('6', 8));
  EXPECT_EQ(text_at(5, 57, 6), repeat(' ', 6));  // where the long word and its hyphen were
  EXPECT_EQ(text_at(6, 9, 48), repeat('_', 48));
  EXPECT_EQ(colours_at(6, 9, 48), repeat('6', 48));
  EXPECT_EQ(text_state().seg[1].shift, 0);
  EXPECT_EQ(text_state().seg[1].hyphen, 0);
}

TEST_F(CommentFieldTest, BackspaceAndDelRemoveCharactersAndRedrawTheRest) {
  type("one two three");
  edit(u"\x4B00\x4B00\x4B00\x4B00\x4B00\b\x5300\r");  // five Left, Backspace, Del
  EXPECT_EQ(text(), "one twohree");
  EXPECT_EQ(text_at(4, 19, 13), "one twohree__");
  EXPECT_EQ(colours_at(4, 19, 13),
            "77777777777"
            "66");
}

TEST_F(CommentFieldTest, InsertAndOvertypeInTheMiddle) {
  type("one three");
  edit(u"\x4B00\x4B00\x4B00\x4B00\x4B00two \r");  // into the middle in insert mode
  EXPECT_EQ(text(), "one two three");
  edit(u"\x4700\x5200ONE\r");  // Home, Ins (overtype), "ONE"
  EXPECT_EQ(text(), "ONE two three");
  EXPECT_EQ(text_at(4, 19, 14), "ONE two three_");
}

TEST_F(CommentFieldTest, CtrlYEmptiesTheFieldOnScreen) {
  type(first_line + repeat('w', 47) + " more");
  edit(u"\x19\r");
  EXPECT_EQ(text(), "");
  EXPECT_EQ(text_at(4, 19, 28), repeat('_', 28));
  EXPECT_EQ(text_at(5, 9, 48), repeat('_', 48));
  EXPECT_EQ(text_at(6, 9, 48), repeat('_', 48));
}

struct FieldCase {
  const char* name;
  char letter;
  int subscreen, field;
  int row, col, len;  // the field's first line
  int next_row, next_col;
};

class FormFieldTypingTest : public TextEditTest, public ::testing::WithParamInterface<FieldCase> {};

// A first line filled with words and one more word: the word that reaches past
// the first line completes there when it is an upper line, or moves down when
// the first line is a lower line.
TEST_P(FormFieldTypingTest, FirstLineFillsAndTheTextContinuesOnTheNextLine) {
  const FieldCase& c = GetParam();
  open(form_field(c.letter, c.subscreen, c.field));
  // "word" starts two columns before the line's end.
  const std::string line = repeat('x', c.len - 3) + " ";
  type(line + "word next");
  const auto& s = text_state();
  if (s.seg[0].upper_len > 0) {
    // Upper line: "word" completes on it, the blank after it too.
    EXPECT_EQ(text_at(c.row, c.col, c.len + 3), line + "word ");
    EXPECT_EQ(s.seg[0].shift, 3);
    EXPECT_EQ(text_at(c.next_row, c.next_col, 4), "next");
  } else {
    // Lower line: "word" crosses its end and moves to the next line.
    EXPECT_EQ(text_at(c.row, c.col, c.len), line + "__");
    EXPECT_EQ(text_at(c.next_row, c.next_col, 10), "word next_");
  }
  EXPECT_EQ(text(), line + "word next");
}

INSTANTIATE_TEST_SUITE_P(FormFields, FormFieldTypingTest,
                         ::testing::Values(FieldCase{"B_3_1", 'B', 2, 0, 4, 19, 28, 5, 9},
                                           FieldCase{"C_2_12", 'C', 1, 11, 16, 18, 39, 17, 9},
                                           FieldCase{"I_1_1", 'I', 0, 0, 9, 40, 29, 10, 21},
                                           FieldCase{"I_1_2", 'I', 0, 1, 16, 44, 25, 17, 21},
                                           FieldCase{"J_1_1", 'J', 0, 0, 5, 24, 36, 6, 24},
                                           FieldCase{"R_1_1", 'R', 0, 0, 4, 16, 48, 5, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEditTest, OneLineFieldShowsWhatFitsAndKeepsTheRestInTheText) {
  const std::string before = screen_bytes();
  open(one_line(5, 3, 10));
  EXPECT_EQ(type("abcdefg"), key::kReturn);
  EXPECT_EQ(text_at(3, 10, 5), "abcde");
  EXPECT_EQ(text(), "abcdefg");
  EXPECT_EQ(screen_bytes().substr((3 * 80 + 15) * 2, 2), before.substr((3 * 80 + 15) * 2, 2));
  EXPECT_EQ(screen_bytes().substr((3 * 80 + 9) * 2, 2), before.substr((3 * 80 + 9) * 2, 2));
}

TEST_F(TextEditTest, SingleEntryFieldForcesNoBreakAtTheMargin) {
  // J-1-1's geometry 2 as a field of its own: 40 + 40 columns, one entry.
  open(form::TextGeometry{80, 15, 20, 80, 40, 16, 20, 80, 40});
  type(repeat('z', 36) + " " + "abcdefghijkl rest");
  EXPECT_EQ(text_at(15, 57, 13), "abcdefghijkl ");
  EXPECT_EQ(text_state().seg[0].hyphen, 0);
  EXPECT_EQ(text_at(16, 20, 4), "rest");
}

// Typing slowly at the end of a lower line: the word stays where it is typed,
// in colour 9, until the next full redraw moves it down.
TEST_F(TextEditTest, WordTypedAcrossTheLineEndStaysUntilTheRedraw) {
  use_slow_typist();
  open(form_field('B', 2, 0));
  script().add_text(repeat('a', 25) + " word");
  EXPECT_THROW(addendum::edit_text(0, false), platform::KeyScriptExhausted);
  EXPECT_EQ(text_at(4, 45, 4), "word");
  EXPECT_EQ(colours_at(4, 45, 4), "7799");
  EXPECT_EQ(text_at(5, 9, 4), "____");
  EXPECT_FALSE(text_state().layout_clean);
  EXPECT_EQ(platform::screen_memory().cursor_col, 49);

  script().add(key::kReturn);
  addendum::edit_text(text_state().cur.pos, false);
  EXPECT_EQ(text_at(4, 45, 4), "__  ");
  EXPECT_EQ(colours_at(4, 45, 4), "66BB");
  EXPECT_EQ(text_at(5, 9, 5), "word_");
  EXPECT_TRUE(text_state().layout_clean);
}

TEST_F(TextEditTest, SlowTypingGivesTheSameScreenAsTheFullRedraw) {
  use_slow_typist();
  const std::string words =
      "The site is a level corner lot with frontage on two paved streets and typical "
      "utilities; no adverse easements or encroachments were noted on the site visit.";
  open(form_field('R', 0, 0));
  type(words + " ");
  const std::string typed = screen_bytes();
  open(form_field('R', 0, 0), (words + " ").c_str());
  EXPECT_EQ(screen_bytes(), typed);
}

}  // namespace
}  // namespace textedit_test

namespace textedit_test {
namespace {

// A word typed past a lower line's end that reaches the right margin wraps
// whole to the next entry at once.
TEST_F(TextEditTest, WordTypedUpToTheMarginWrapsWhole) {
  use_slow_typist();
  open(form_field('B', 2, 0));
  script().add_text("abcdefghijklmnopqrstuvwxyz ");  // row 4 (27 + blank)
  script().add_text(repeat('w', 47) + " ");          // row 5
  script().add_text(repeat('y', 40) + " abcdefghijkl");
  EXPECT_THROW(addendum::edit_text(0, false), platform::KeyScriptExhausted);
  EXPECT_EQ(text_at(6, 9, 41), repeat('y', 40) + " ");
  EXPECT_EQ(text_at(6, 50, 12), repeat('_', 7) + repeat(' ', 5));
  EXPECT_EQ(colours_at(6, 50, 12), repeat('6', 7) + repeat('B', 5));
  EXPECT_EQ(text_at(7, 9, 13), "abcdefghijkl_");
  EXPECT_EQ(colours_at(7, 9, 12), repeat('7', 12));
  EXPECT_EQ(platform::screen_memory().cursor_row, 7);
  EXPECT_EQ(platform::screen_memory().cursor_col, 21);
}

}  // namespace
}  // namespace textedit_test

namespace textedit_test {
namespace {

// With a key waiting, drawing stops right after the edited position and the
// layout is reported stale; without one it runs to the end.
TEST_F(TextEditTest, RenderStopsForAWaitingKeyAfterTheEdit) {
  open(one_line(10, 3, 10), "xyz");
  std::strcpy(addendum::work_buffer(), "axyz");
  keys.add('q');
  addendum::text_state().edit_pos = 0;
  addendum::render_text(true);
  EXPECT_EQ(text_at(3, 10, 4), "ayz_");
  EXPECT_FALSE(addendum::text_state().layout_clean);
  keys.clear();
  addendum::render_text(true);
  EXPECT_EQ(text_at(3, 10, 5), "axyz_");
  EXPECT_TRUE(addendum::text_state().layout_clean);
  EXPECT_EQ(addendum::text_state().cur.pos, 0);
}

}  // namespace
}  // namespace textedit_test

namespace textedit_test {
namespace {

// A long word on the upper line of the last entry may take the lower line's
// columns, but never all of them: the field still shows exactly its capacity.
TEST_F(TextEditTest, LongWordOnTheLastUpperLineLeavesTheLowerLineAColumn) {
  // 23 characters: 10 at row 2, then 10 at row 3 and 3 at row 4 (margin 25).
  open(form::TextGeometry{23, 2, 10, 10, 10, 3, 10, 20, 10}, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(text_at(2, 10, 10), "abcdefghij");
  EXPECT_EQ(text_at(3, 10, 13), "klmnopqrstuv-");
  EXPECT_EQ(text_at(4, 10, 3), "w  ");
  EXPECT_EQ(colours_at(4, 10, 1), "7");
  // The cursor cannot go past the 23rd character either.
  addendum::editor::advance_to(30);
  EXPECT_EQ(addendum::text_state().cur.pos, 23);
}

}  // namespace
}  // namespace textedit_test
