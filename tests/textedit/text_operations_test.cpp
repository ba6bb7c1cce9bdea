// The editor's operations on the work buffer and what surrounds them: the
// 997/998-character limits, the date with a fixed clock, word and blank
// deletion, right-aligned typing at a tab stop and the column display of the
// addendum line mode.
#include <gtest/gtest.h>

#include <cstring>

#include "textedit_fixture.h"

namespace textedit_test {
namespace {

using addendum::editor_state;
using addendum::text_state;

addendum::CalendarDate christmas() { return {12, 24, 2026}; }
addendum::CalendarDate early_january() { return {1, 5, 2009}; }

class TextOperationsTest : public TextEditTest {
 protected:
  static void load(const std::string& s) { std::strcpy(addendum::work_buffer(), s.c_str()); }
};

TEST_F(TextOperationsTest, InsertRefusesAbove997AndDropsTheLastCharacterOfALongText) {
  load(repeat('a', 997));
  EXPECT_EQ(addendum::insert_char('b', 0), 1);
  EXPECT_EQ(text(), "b" + repeat('a', 997));  // 998 characters
  EXPECT_EQ(addendum::insert_char('c', 1), 1);
  EXPECT_EQ(text(), "bc" + repeat('a', 996));  // still 998: the last one went
  EXPECT_EQ(bells(), 0u);
  EXPECT_EQ(addendum::insert_char('x', 998), 0);
  EXPECT_EQ(bells(), 1u);
  EXPECT_EQ(text().size(), 998u);
  // A 999-character text (the longest a field can load) stays within the buffer.
  load(repeat('z', 999));
  EXPECT_EQ(addendum::insert_char('y', 997), 1);
  EXPECT_EQ(text().size(), 999u);
  EXPECT_EQ(text()[997], 'y');
}

TEST_F(TextOperationsTest, OvertypeReplacesInsideAndAppendsAtTheEnd) {
  load("abc");
  addendum::overtype_char('X', 1);
  EXPECT_EQ(text(), "aXc");
  addendum::overtype_char('D', 3);
  EXPECT_EQ(text(), "aXcD");
  addendum::overtype_char('E', 40);  // past the end acts at the end
  EXPECT_EQ(text(), "aXcDE");
}

TEST_F(TextOperationsTest, DeletionsOfCharactersWordsAndBlanks) {
  load("one two   three");
  addendum::delete_at(0);
  EXPECT_EQ(text(), "ne two   three");
  addendum::delete_before(0);  // nothing before position 0
  addendum::delete_at(99);     // nothing past the end
  EXPECT_EQ(text(), "ne two   three");
  addendum::delete_word_tail(4);
  EXPECT_EQ(text(), "ne t   three");
  addendum::delete_blanks(4);
  EXPECT_EQ(text(), "ne tthree");
  addendum::delete_before(3);
  EXPECT_EQ(text(), "netthree");
}

TEST_F(TextOperationsTest, InsertStringFrontKeepsTheTextWithinTheLimit) {
  load("tail");
  addendum::insert_string_front("head ");
  EXPECT_EQ(text(), "head tail");
  load(repeat('t', 995));
  addendum::insert_string_front("12345");
  EXPECT_EQ(text().size(), 998u);
  EXPECT_EQ(text().substr(0, 6), "12345t");
}

TEST_F(TextOperationsTest, DateIsMonthDayAndTwoYearDigitsPaddedWithBlanks) {
  addendum::set_date_source(christmas);
  load("on ");
  EXPECT_EQ(addendum::insert_date(3), 11);
  EXPECT_EQ(text(), "on 12/24/26");
  addendum::set_date_source(early_january);
  load("");
  addendum::insert_date(0);
  EXPECT_EQ(text(), " 1/ 5/09");
}

TEST_F(TextOperationsTest, DateCutsALongTextToFitAndIsRefusedAbove997) {
  addendum::set_date_source(christmas);
  load(repeat('a', 995));
  const int after = addendum::insert_date(990);
  EXPECT_EQ(text().size(), 997u);
  EXPECT_EQ(text().substr(989), "12/24/26");
  EXPECT_EQ(after, 997);
  EXPECT_EQ(bells(), 0u);
  load(repeat('a', 999));
  EXPECT_EQ(addendum::insert_date(998), 998);
  EXPECT_EQ(text().size(), 999u);
  EXPECT_EQ(bells(), 1u);
}

TEST_F(TextOperationsTest, AltTTypesTheDateIntoTheField) {
  addendum::set_date_source(christmas);
  open(one_line(30, 3, 10), "Visited  by me");
  keys.add({key::kAltT, key::kF10});
  addendum::edit_text(8, false);
  EXPECT_EQ(console::get_key(), key::kF10);
  EXPECT_EQ(text(), "Visited 12/24/26 by me");
  EXPECT_EQ(text_at(3, 10, 25), "Visited 12/24/26 by me___");
  EXPECT_EQ(text_state().cur.pos, 16);
}

class LineModeTest : public TextEditTest {
 protected:
  void SetUp() override {
    TextEditTest::SetUp();
    editor_state().line_mode = true;
    editor_state().window = form::WindowRect{5, 0, 20, 79};
  }
  void open_line(const char* text) { open(one_line(addendum::kAddendumLineCapacity, 10, 1), text); }
};

TEST_F(LineModeTest, AlignedTypingGrowsToTheLeftAndAPointEndsDecimalAlignment) {
  open_line("Total:      ");
  editor_state().align = 1;
  editor_state().decimal = true;
  keys.add({'1', '2', '3'});
  keys.add({'.', '5', key::kF10});
  addendum::edit_text(12, false);
  EXPECT_EQ(console::get_key(), key::kF10);
  EXPECT_EQ(text(), "Total:   123.5");
  EXPECT_EQ(text_at(10, 1, 14), "Total:   123.5");
  // The alignment ended with the point and its indicator was erased.
  EXPECT_EQ(editor_state().align, 0);
  EXPECT_FALSE(editor_state().decimal);
  EXPECT_EQ(text_at(20, 70, 7), repeat('\xC4', 7));
  EXPECT_EQ(colours_at(20, 70, 7), repeat('3', 7));
}

TEST_F(LineModeTest, ColumnAndAlignmentShownOnTheWindowBorders) {
  open_line("Price      ");
  editor_state().align = 1;
  keys.add({'9', key::alt_digit(1)});  // leaves without ending the alignment
  addendum::edit_text(11, false);
  console::get_key();
  EXPECT_EQ(text_at(5, 5, 10), "Column: 11");
  EXPECT_EQ(colours_at(5, 5, 10), repeat('1', 10));
  EXPECT_EQ(text_at(20, 70, 5), "Right");
  EXPECT_EQ(editor_state().align, 2);
  EXPECT_EQ(text(), "Price     9");
}

TEST_F(LineModeTest, BackspaceWhileAligningKeepsTheRunAtTheStop) {
  open_line("Sum:    12");
  editor_state().align = 3;
  keys.add({key::kBackspace, key::alt_digit(1)});
  addendum::edit_text(10, false);
  console::get_key();
  EXPECT_EQ(text(), "Sum:     1");
  EXPECT_EQ(editor_state().align, 2);
}

TEST_F(LineModeTest, BackspacingTheWholeAlignedRunEndsTheAlignmentAndItsIndicator) {
  open_line("Sum:     1");
  editor_state().align = 2;
  keys.add({key::kBackspace, key::kBackspace, key::alt_digit(1)});
  addendum::edit_text(10, false);
  console::get_key();
  EXPECT_EQ(text(), "Sum:      ");
  EXPECT_EQ(editor_state().align, 0);
  EXPECT_EQ(text_at(20, 70, 7), repeat('\xC4', 7));
}

// Every key that leaves the addendum line ends an active alignment, except
// Alt-O, Ctrl-F1 to Ctrl-F6 and Alt-1 to Alt-6.
TEST_F(LineModeTest, KeysThatLeaveTheLineEndTheAlignment) {
  struct Case {
    KeyCode key;
    int align_after;
  };
  const Case cases[] = {{key::kDel, -1},      {key::ctrl('g'), -1},  {key::ctrl('t'), -1},
                        {key::ctrl('k'), -1}, {key::kAltI, -1},      {key::kCtrlEnd, -1},
                        {key::kCtrlPgDn, -1}, {key::kCtrlHome, -1},  {key::kCtrlPgUp, -1},
                        {key::kUp, -1},       {key::kF10, -1},       {key::kAltO, 2},
                        {key::ctrl_fn(3), 2}, {key::alt_digit(4), 2}};
  for (const Case& c : cases) {
    open_line("Price     9 each");
    editor_state().align = 2;
    keys.add(c.key);
    addendum::edit_text(11, false);
    EXPECT_EQ(console::get_key(), c.key) << std::hex << c.key;
    EXPECT_EQ(editor_state().align, c.align_after) << std::hex << c.key;
  }
}

TEST_F(LineModeTest, LineReachingItsCapacityReturnsWithoutAKey) {
  open_line(repeat('w', 76).c_str());
  keys.add({'x', 'y', 'z'});
  addendum::edit_text(76, false);
  EXPECT_TRUE(editor_state().line_full);
  EXPECT_EQ(text(), repeat('w', 76) + "xy");
  EXPECT_EQ(console::peek_key(), 0);
  EXPECT_EQ(keys.pending(), 1u);
}

TEST_F(LineModeTest, RulerLineTakesOnlyStopLettersAndBlanksWithDot249) {
  open_line("L....R");
  editor_state().ruler_line = 3;
  keys.add({'d', 'q', 'r', key::kBackspace, key::kRight, key::kDel, key::kLeft, key::ctrl('t'),
            key::kF10});
  addendum::edit_text(1, false);
  EXPECT_EQ(console::get_key(), key::kF10);
  // "d" over position 1, "q" ignored, "r" over position 2, Backspace puts 249
  // before the cursor and moves onto it, Del (after Right) puts 249 under the
  // cursor; ^T does nothing on a ruler.
  EXPECT_EQ(text(), "LD\xF9\xF9.R");
  EXPECT_EQ(text_state().cur.pos, 2);
}

// A ruler holds one mark per column of the line: typing past its last column
// changes nothing.
TEST_F(LineModeTest, RulerLineDoesNotGrowPastTheLine) {
  open_line(repeat('\xF9', 77).c_str());
  editor_state().ruler_line = 3;
  keys.add({key::kEnd, 'l', 'r', key::kF10});
  addendum::edit_text(0, false);
  EXPECT_EQ(console::get_key(), key::kF10);
  EXPECT_EQ(text(), repeat('\xF9', 77) + "L");
  EXPECT_FALSE(editor_state().line_full);
}

}  // namespace
}  // namespace textedit_test
