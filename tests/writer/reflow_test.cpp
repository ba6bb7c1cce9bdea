// Paragraph refill and tab stops on the line pool: joins, splits of long lines,
// hyphens, long words, empty lines, the line returned, the cursor and marks.
#include <gtest/gtest.h>

#include <cstring>

#include "addendum/paragraph_reflow.h"
#include "writer/writer_fixture.h"

namespace writer_test {
namespace {

using addendum::kFillColumns;

// Lays lines out in a section, runs the refill or the tab on them, and compares the lines that
// result. Positions in the section are turned into pool line numbers by line_no, which has to come
// after set_section. The refill gets the cursor and block marks by pointer and updates them in
// place, while the tab tests set up the cursor in the section editor's shared state.
class ReflowTest : public WriterFixture {};

// This is 75 characters, the last a blank; with "bbb" behind it a line has 78, one more than the
// fill width of 77. It has to stay above kCases, which copies it while the file's constants are
// built in order of definition.
const std::string kWords15 = [] {
  std::string s;
  for (int i = 0; i < 15; ++i) s += "aaaa ";
  return s;
}();

struct ReflowCase {
  const char* name;
  Lines before;
  int start;  // line of the section the refill starts on
  // -1 sets no limit; 1 handles a single pair, so aa, bb, cc becomes "aa bb", cc.
  int count;
  Lines after;
  int returned;  // position of the returned line in the section afterwards
};

// Breaks follow from counting to 77: "start", a blank and 14 words make 75, and a fifteenth word
// would make 80. A hyphen is a break too: 70 y's, a blank and "abc-" make 75, though the whole
// word would need 83. When a line splits at a blank, that blank is dropped, and the paragraph end
// moves to the last part.
const ReflowCase kCases[] = {
    {"JoinsWithABlank",
     {{"Hello"}, {"world", LINE_PARA_END}},
     0,
     -1,
     {{"Hello world", LINE_PARA_END}},
     0},
    {"JoinsAfterAPointWithABlank",
     {{"Ends here."}, {"Next one", LINE_PARA_END}},
     0,
     -1,
     {{"Ends here. Next one", LINE_PARA_END}},
     0},
    {"JoinsAfterADigitWithABlank", {{"In 1990"}, {"it sold"}}, 0, -1, {{"In 1990 it sold"}}, 0},
    {"HyphenJoinsWithoutBlank",
     {{"well-"}, {"known fact", LINE_PARA_END}},
     0,
     -1,
     {{"well-known fact", LINE_PARA_END}},
     0},
    {"BlankAtTheEndIsKept", {{"one "}, {"two"}}, 0, -1, {{"one two"}}, 0},
    {"StopsAtTheParagraphEnd",
     {{"abc", LINE_PARA_END}, {"def"}},
     0,
     -1,
     {{"abc", LINE_PARA_END}, {"def"}},
     0},
    {"CountOneTakesOnePair", {{"aa"}, {"bb"}, {"cc"}}, 0, 1, {{"aa bb"}, {"cc"}}, 0},
    {"EmptyFirstLineGoes", {{""}, {"text", LINE_PARA_END}}, 0, -1, {{"text", LINE_PARA_END}}, 0},
    {"EmptyMiddleLineGoes", {{"abc"}, {""}, {"def"}}, 0, -1, {{"abc def"}}, 0},
    {"SplitsALongLineAtAWord",
     {{kWords15 + "bbb", LINE_PARA_END}},
     0,
     -1,
     {{kWords15.substr(0, 74)}, {"bbb", LINE_PARA_END}},
     0},
    {"SplitOfATypedLineTakesTheNextLineAlong",
     {{kWords15 + "bbb"}, {"cc", LINE_PARA_END}},
     0,
     1,
     {{kWords15.substr(0, 74)}, {"bbb cc", LINE_PARA_END}},
     0},
    {"WordOf78IsCutAt77",
     {{std::string(78, 'x'), LINE_PARA_END}},
     0,
     -1,
     {{std::string(77, 'x')}, {"x", LINE_PARA_END}},
     0},
    {"FillsFromTheNextLineUpToTheLastBlank",
     {{"start"}, {kWords15 + "end"}},
     0,
     -1,
     {{"start " + kWords15.substr(0, 69)}, {"aaaa end"}},
     0},
    {"HyphenThatFitsGoesUp",
     {{std::string(70, 'y')}, {"abc-defghijk"}},
     0,
     -1,
     {{std::string(70, 'y') + " abc-"}, {"defghijk"}},
     0},
    {"RulerLineComesBackUnchanged",
     {{std::string(78, static_cast<char>(249)), LINE_RULER}, {"x"}},
     0,
     -1,
     {{std::string(78, static_cast<char>(249)), LINE_RULER}, {"x"}},
     0},
    {"NeverPullsARulerLine",
     {{"text"}, {"LR", LINE_RULER}},
     0,
     -1,
     {{"text"}, {"LR", LINE_RULER}},
     0},
    {"StartsOnTheSecondLine",
     {{"keep", LINE_PARA_END}, {"a"}, {"b"}},
     1,
     -1,
     {{"keep", LINE_PARA_END}, {"a b"}},
     1},
};

TEST_F(ReflowTest, Table) {
  for (const ReflowCase& c : kCases) {
    SCOPED_TRACE(c.name);
    set_section(kSection, c.before);
    const int start = line_no(kSection, c.start);
    const int got = addendum::reflow_paragraph(kSection, start, c.count, nullptr);
    EXPECT_EQ(section_lines(kSection), c.after);
    EXPECT_EQ(got, line_no(kSection, c.returned));
    // A join frees a line and a split takes one, so both ways of counting free lines must still
    // agree.
    EXPECT_EQ(addendum::count_free_lines(), addendum::free_line_count());
  }
}

TEST_F(ReflowTest, LinesNeverPassTheFillWidth) {
  // Words of every length from 1 to 80 in one paragraph.
  std::string text;
  for (int n = 1; n <= 80; ++n) text += std::string(static_cast<std::size_t>(n), 'w') + " ";
  Lines lines;
  // None of the 56 lines ends a paragraph, so the refill runs through them all. Cutting at 60
  // characters also splits words, and joining puts a blank there, which is why only the letters
  // are compared below.
  for (std::size_t i = 0; i < text.size(); i += 60) lines.push_back({text.substr(i, 60)});
  set_section(kSection, lines);
  addendum::reflow_paragraph(kSection, line_no(kSection, 0), -1, nullptr);
  std::string joined;
  for (const std::string& t : texts(kSection)) {
    EXPECT_LE(static_cast<int>(t.size()), kFillColumns);
    joined += t;
  }
  // Nothing but the blanks at the breaks went missing.
  std::string letters;
  for (char c : text) {
    if (c != ' ') letters += c;
  }
  std::string kept;
  for (char c : joined) {
    if (c != ' ') kept += c;
  }
  EXPECT_EQ(kept, letters);
}

TEST_F(ReflowTest, TheCursorFollowsItsCharacter) {
  set_section(kSection, {{"one"}, {"two three", LINE_PARA_END}});
  const int first = line_no(kSection, 0);
  addendum::TextPoint cursor{line_no(kSection, 1), 4};  // on the "t" of three
  addendum::reflow_paragraph(kSection, first, -1, nullptr, &cursor);
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"one two three"}));
  EXPECT_EQ(cursor.line, first);
  EXPECT_EQ(addendum::line(cursor.line).text[cursor.col], 't');
  // Column 4 of the old line, plus 4 for "one" and the joining blank.
  EXPECT_EQ(cursor.col, 8);
}

TEST_F(ReflowTest, TypingOnAtTheEndOfAFullLineContinuesOnTheNextLine) {
  set_section(kSection, {{kWords15 + "bbb"}});
  // Column 78 is just past the last character. The split leaves 74 characters on the first line
  // and drops a blank, so the cursor lands at 78 - 75 = 3.
  addendum::TextPoint cursor{line_no(kSection, 0), 78};
  addendum::reflow_paragraph(kSection, cursor.line, 1, nullptr, &cursor);
  EXPECT_EQ(cursor.line, line_no(kSection, 1));
  EXPECT_EQ(cursor.col, 3);  // after "bbb"
}

TEST_F(ReflowTest, AMarkOnALineThatGoesDropsTheBlock) {
  set_section(kSection, {{"abc"}, {""}, {"def"}});
  // The begin mark stands on the empty line, which has no text to carry it elsewhere, so the block
  // is given up.
  addendum::BlockMarks marks{line_no(kSection, 1), 0, line_no(kSection, 2), 1};
  addendum::reflow_paragraph(kSection, line_no(kSection, 0), -1, &marks);
  EXPECT_FALSE(marks.complete());
  EXPECT_EQ(marks.begin_line, addendum::kNoLine);
}

TEST_F(ReflowTest, MarksOnMovedTextMoveWithIt) {
  set_section(kSection, {{"abc"}, {"def ghi"}});
  const int first = line_no(kSection, 0);
  // Both marks stand on "ghi" in the line that is pulled up; "abc" and the joining blank shift
  // them by 4.
  addendum::BlockMarks marks{line_no(kSection, 1), 4, line_no(kSection, 1), 6};
  addendum::reflow_paragraph(kSection, first, -1, &marks);
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"abc def ghi"}));
  EXPECT_EQ(marks.begin_line, first);
  EXPECT_EQ(marks.begin_col, 8);
  EXPECT_EQ(marks.end_col, 10);
}

TEST_F(ReflowTest, WithoutAFreeLineALongLineStaysWhole) {
  set_section(kSection, {{kWords15 + "bbb", LINE_PARA_END}});
  // Has to come after set_section, which needs pool lines itself. The split then finds no line for
  // "bbb", and the 78 characters stay together.
  exhaust_pool();
  addendum::reflow_paragraph(kSection, line_no(kSection, 0), -1, nullptr);
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{kWords15 + "bbb"}));
}

class TabStopTest : public WriterFixture {
 protected:
  // A ruler with one stop, then a text line; the cursor on the text line.
  void with_stop(int col, char kind, const char* text, int cursor_col) {
    std::string ruler = repeat(static_cast<char>(249), 78);
    ruler[static_cast<std::size_t>(col)] = kind;
    set_section(kSection, {{ruler, LINE_RULER}, {"before"}, {text}});
    // The cursor column reaches tab_to_stop only through this shared state, so it must be set
    // before the call.
    auto& st = addendum::section_editor_state();
    st.section = kSection;
    st.line = line_no(kSection, 2);
    st.col = cursor_col;
  }
};

TEST_F(TabStopTest, StopsAlignAsTheirKindSays) {
  struct Case {
    char kind;
    int align;
    bool decimal;
  };
  for (const Case& c : {Case{'L', 0, false}, Case{'R', 1, false}, Case{'D', 1, true}}) {
    SCOPED_TRACE(c.kind);
    // A tab leaves the stop's alignment in the editor state; the reset keeps one kind's values
    // from passing for the next one's.
    addendum::reset_editor_state();
    with_stop(10, c.kind, "ab", 2);
    auto& st = addendum::section_editor_state();
    const int got = addendum::tab_to_stop(kSection, st.line, &st.marks);
    EXPECT_EQ(got, line_no(kSection, 2));
    EXPECT_EQ(texts(kSection)[2], "ab        ");
    EXPECT_EQ(st.col, 10);
    EXPECT_EQ(addendum::editor_state().align, c.align);
    EXPECT_EQ(addendum::editor_state().decimal, c.decimal);
    // The tabbed line starts a paragraph.
    EXPECT_TRUE(section_lines(kSection)[1].flags & LINE_PARA_END);
  }
}

TEST_F(TabStopTest, BlanksGoInBeforeTheTextAfterTheCursor) {
  with_stop(6, 'L', "abcdef", 2);
  auto& st = addendum::section_editor_state();
  addendum::tab_to_stop(kSection, st.line, &st.marks);
  EXPECT_EQ(texts(kSection)[2], "ab    cdef");
  EXPECT_EQ(st.col, 6);
}

TEST_F(TabStopTest, ALineThatFillsUpOnTheWayStillGetsItsBlanksUpToTheStop) {
  // 73 characters, the cursor at column 2, a stop at column 20: the line
  // passes 77 columns after five blanks and is refilled, and the blanks go on
  // on the line the cursor stands on until it reaches the stop.
  std::string text = "ab";
  for (int i = 0; i < 13; ++i) text += " word";
  text += " tail1";
  with_stop(20, 'L', text.c_str(), 2);
  auto& st = addendum::section_editor_state();
  const int got = addendum::tab_to_stop(kSection, st.line, &st.marks);
  EXPECT_EQ(got, st.line);
  EXPECT_EQ(st.col, 20);
  // The finished text has 91 characters. Column 75 holds the last blank with at most 77 characters
  // before it, so columns 0 to 74 stay, that blank is dropped and "word word tail1" moves down.
  const std::string tabbed = "ab" + repeat(' ', 18) + text.substr(2);
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{texts(kSection)[0], "before",
                                                       tabbed.substr(0, 75), tabbed.substr(76)}));
  EXPECT_EQ(st.line, line_no(kSection, 2));
}

TEST_F(TabStopTest, NoStopToTheRightDoesNothing) {
  with_stop(3, 'L', "abcdef", 5);
  auto& st = addendum::section_editor_state();
  addendum::tab_to_stop(kSection, st.line, &st.marks);
  EXPECT_EQ(texts(kSection)[2], "abcdef");
  EXPECT_EQ(st.col, 5);
  // With no stop to go to, the line above is not closed as a paragraph either.
  EXPECT_FALSE(section_lines(kSection)[1].flags & LINE_PARA_END);
}

}  // namespace
}  // namespace writer_test
