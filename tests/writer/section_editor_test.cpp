// The section editor over scripted keys: splitting, deleting and joining
// lines, the paragraph marks and their margin marks, rulers, typing on past a
// full line, paging, the defaults reload, and what happens without free lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "addendum/addendum_writer.h"
#include "addendum/section_editor_internal.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "writer/writer_fixture.h"

namespace writer_test {
namespace {

class SectionEditorTest : public WriterFixture {};

const std::string kNoStops = std::string(78, static_cast<char>(249));

TEST_F(SectionEditorTest, EnterSplitsTheLineAndSetsTheParagraphMarks) {
  struct Case {
    const char* name;
    int col;
    Lines after;
  };
  const Case cases[] = {
      // At the end of a highlighted paragraph the new one starts without marks.
      {"AtTheEnd", 10, {{"first para", LINE_HIGHLIGHT | LINE_PARA_END}, {"", LINE_PARA_END}}},
      // Inside it both parts keep the highlight.
      {"Inside",
       5,
       {{"first", LINE_HIGHLIGHT | LINE_PARA_END}, {" para", LINE_HIGHLIGHT | LINE_PARA_END}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_section(kSection, {{"first para", LINE_HIGHLIGHT | LINE_STAR | LINE_PARA_END}});
    edit(kSection, 0, c.col, {key::kReturn});
    Lines want = c.after;
    // The star travels like the highlight.
    for (Line& l : want) {
      if (l.flags & LINE_HIGHLIGHT) l.flags |= LINE_STAR;
    }
    EXPECT_EQ(section_lines(kSection), want);
  }
}

TEST_F(SectionEditorTest, EnterOnARulerLine) {
  set_section(kSection, {{kNoStops, LINE_RULER}, {"x"}});
  edit(kSection, 0, 0, {key::kReturn});
  EXPECT_EQ(section_lines(kSection), (Lines{{"", LINE_PARA_END}, {kNoStops, LINE_RULER}, {"x"}}));
  set_section(kSection, {{kNoStops, LINE_RULER}, {kNoStops, LINE_RULER}});
  edit(kSection, 0, 5, {key::kReturn});
  EXPECT_EQ(section_lines(kSection),
            (Lines{{kNoStops, LINE_RULER}, {"", LINE_PARA_END}, {kNoStops, LINE_RULER}}));
}

TEST_F(SectionEditorTest, CtrlYDeletesLinesButKeepsTheLast) {
  set_section(kSection, {{"only", LINE_PARA_END | LINE_HIGHLIGHT | LINE_STAR}});
  edit(kSection, 0, 2, {key::ctrl('y')});
  EXPECT_EQ(section_lines(kSection), (Lines{{"", 0}}));

  set_section(kSection, {{"a", LINE_PARA_END}, {"b", LINE_PARA_END}, {"c"}});
  const std::int16_t free_before = addendum::free_line_count();
  edit(kSection, 0, 0, {key::ctrl('y'), key::ctrl('y')});
  EXPECT_EQ(section_lines(kSection), (Lines{{"c"}}));
  EXPECT_EQ(addendum::free_line_count(), free_before + 2);
  EXPECT_EQ(addendum::count_free_lines(), free_before + 2);
}

TEST_F(SectionEditorTest, DelAtTheEndJoinsTheNextParagraph) {
  set_section(kSection, {{"abc", LINE_PARA_END}, {"def", LINE_PARA_END}, {"ghi"}});
  edit(kSection, 0, 3, {key::kDel});
  EXPECT_EQ(section_lines(kSection), (Lines{{"abc def", LINE_PARA_END}, {"ghi"}}));
  // On an empty line Del takes the line away.
  set_section(kSection, {{"abc", LINE_PARA_END}, {"", LINE_PARA_END}, {"ghi"}});
  edit(kSection, 1, 0, {key::kDel});
  EXPECT_EQ(section_lines(kSection), (Lines{{"abc", LINE_PARA_END}, {"ghi"}}));
  // Before a ruler line the paragraph stays apart.
  set_section(kSection, {{"abc", LINE_PARA_END}, {kNoStops, LINE_RULER}});
  edit(kSection, 0, 3, {key::kDel});
  EXPECT_EQ(section_lines(kSection), (Lines{{"abc", LINE_PARA_END}, {kNoStops, LINE_RULER}}));
}

TEST_F(SectionEditorTest, DeletingTheLastCharactersKeepsTheParagraphApart) {
  // Only a key pressed at the end of the text joins; one that deletes the
  // text's last characters leaves the paragraph end where it was.
  struct Case {
    const char* name;
    int col;
    KeyCode key;
    const char* left;
  };
  const Case cases[] = {
      {"DelOnTheLastCharacter", 6, key::kDel, "abc de"},
      {"CtrlGOnTheLastCharacter", 6, key::ctrl('g'), "abc de"},
      {"CtrlTOnTheLastWord", 4, key::ctrl('t'), "abc "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_section(kSection, {{"abc def", LINE_PARA_END}, {"ghi", LINE_PARA_END}});
    edit(kSection, 0, c.col, {c.key});
    EXPECT_EQ(section_lines(kSection), (Lines{{c.left, LINE_PARA_END}, {"ghi", LINE_PARA_END}}));
  }
}

TEST_F(SectionEditorTest, AltMAndAltCToggleTheWholeParagraph) {
  set_section(kSection, {{"a"}, {"b", LINE_PARA_END}, {"c", LINE_PARA_END}});
  edit(kSection, 1, 0, {key::kAltM});
  EXPECT_EQ(
      section_lines(kSection),
      (Lines{{"a", LINE_HIGHLIGHT}, {"b", LINE_HIGHLIGHT | LINE_PARA_END}, {"c", LINE_PARA_END}}));
  edit(kSection, 0, 0, {key::kAltM, key::kAltC});
  EXPECT_EQ(section_lines(kSection),
            (Lines{{"a", LINE_STAR}, {"b", LINE_STAR | LINE_PARA_END}, {"c", LINE_PARA_END}}));
}

TEST_F(SectionEditorTest, AltIInsertsARulerBeforeTheLine) {
  set_section(kSection, {{"p"}, {"x"}});
  edit(kSection, 1, 0, {key::kAltI});
  EXPECT_EQ(section_lines(kSection), (Lines{{"p", LINE_PARA_END}, {kNoStops, LINE_RULER}, {"x"}}));
}

TEST_F(SectionEditorTest, RulerStopsAndAlignedFigures) {
  // A right stop at column 12: the figures end just before it.
  set_section(kSection, {{kNoStops, LINE_RULER}, {""}});
  std::vector<KeyCode> script;
  for (int i = 0; i < 12; ++i) script.push_back(key::kRight);
  script.push_back('r');
  script.push_back(key::kDown);
  for (char c : std::string("Land")) script.push_back(static_cast<KeyCode>(c));
  script.push_back(key::kTab);
  for (char c : std::string("950")) script.push_back(static_cast<KeyCode>(c));
  edit(kSection, 0, 0, script);
  std::string ruler = kNoStops;
  ruler[12] = 'R';
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{ruler, "Land     950"}));
}

TEST_F(SectionEditorTest, TabOnARulerLineGoesToTheNextStop) {
  std::string ruler = kNoStops;
  ruler[10] = 'L';
  set_section(kSection, {{ruler, LINE_RULER}, {""}});
  edit(kSection, 0, 0, {key::kTab, 'r'});
  ruler[10] = 'R';
  EXPECT_EQ(section_lines(kSection), (Lines{{ruler, LINE_RULER}, {""}}));
}

// Tab's blanks on a full line: the line is refilled first and the blanks go on with the cursor's
// text; where no line is free for that, the blanks stop (with a beep) before they push a
// character out of the line.
TEST_F(SectionEditorTest, TabKeepsEveryCharacterOfAFullLine) {
  std::string ruler = kNoStops;
  ruler[5] = 'L';
  std::string words;
  for (int i = 0; i < 12; ++i) words += "abcde ";
  const struct {
    const char* name;
    std::string text;  // the line after the ruler, the cursor at its start
    bool pool_full;
    bool beeps;
  } cases[] = {
      {"SeventySevenWithoutAFreeLine", words + "abcd", true, true},
      {"SeventyEightWithoutAFreeLine", words + "abcdef", true, true},
      {"SeventyEightWithFreeLines", words + "abcdef", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart_pool();
    set_section(kSection, {{ruler, LINE_RULER}, {c.text, LINE_PARA_END}});
    if (c.pool_full) exhaust_pool();
    keys.clear();
    const unsigned long before = bells();
    edit(kSection, 1, 0, {key::kTab});
    std::string kept;
    for (const std::string& t : texts(kSection)) {
      if (t != ruler) kept += t + "|";
    }
    std::string want_chars = c.text, got_chars;
    for (char ch : kept) {
      if (ch != ' ' && ch != '|') got_chars += ch;
    }
    want_chars.erase(std::remove(want_chars.begin(), want_chars.end(), ' '), want_chars.end());
    EXPECT_EQ(got_chars, want_chars) << kept;
    EXPECT_EQ(bells() != before, c.beeps);
  }
}

TEST_F(SectionEditorTest, TypingPastAFullLineGoesOnInTheNextLine) {
  std::string start;
  for (int i = 0; i < 14; ++i) start += "aaaa ";
  start += "aaaa";  // 74 characters
  set_section(kSection, {{start, LINE_PARA_END}});
  edit(kSection, 0, 74, {' ', 'b', 'b', 'b', 'b', 'b'});
  EXPECT_EQ(section_lines(kSection), (Lines{{start}, {"bbbbb", LINE_PARA_END}}));
}

addendum::CalendarDate christmas() { return {12, 25, 2026}; }  // "12/25/26"

// Words of four letters, one blank between them, `words` of them.
std::string words_of_four(int words, char letter = 'a') {
  std::string text;
  for (int i = 0; i < words; ++i) text += (i > 0 ? " " : "") + std::string(4, letter);
  return text;
}

// Text that grows past the 78 characters a line holds, by the date or by a character typed into
// a line of 78 loaded so from a file, flows on into the paragraph: nothing of it is lost, and
// the cursor stays after what was put in (Z is typed next).
TEST_F(SectionEditorTest, TextGrownPastTheLineFlowsOnIntoTheParagraph) {
  addendum::set_date_source(christmas);
  const std::string fourteen = words_of_four(14);           // 69 characters
  const std::string line75 = words_of_four(14) + " aaaaa";  // 75 characters
  const std::string line78 = words_of_four(15) + " bb";     // 77 characters
  struct Case {
    const char* name;
    Lines before;
    int col;
    std::vector<KeyCode> script;
    Lines after;
  };
  const Case cases[] = {
      {"the date at the end of a highlighted 75-character line",
       {{line75, LINE_HIGHLIGHT | LINE_PARA_END}},
       75,
       {key::kAltT, 'Z'},
       {{fourteen, LINE_HIGHLIGHT}, {"aaaaa12/25/26Z", LINE_HIGHLIGHT | LINE_PARA_END}}},
      {"the date goes on into the next line of the paragraph",
       {{line75}, {"next words", LINE_PARA_END}, {"own", LINE_PARA_END}},
       75,
       {key::kAltT, 'Z'},
       {{fourteen}, {"aaaaa12/25/26Z next words", LINE_PARA_END}, {"own", LINE_PARA_END}}},
      {"the date inside the line pushes its last words on",
       {{line75, LINE_PARA_END}},
       5,
       {key::kAltT, 'Z'},
       {{"aaaa 12/25/26Z" + words_of_four(12)}, {"aaaa aaaaa", LINE_PARA_END}}},
      {"a character typed at the start of a line of 78",
       {{line78 + "b", LINE_PARA_END}},
       0,
       {'X', 'Y'},
       {{"XY" + words_of_four(15)}, {"bbb", LINE_PARA_END}}},
      {"a character typed before the last one of a line of 78",
       {{line78 + "b", LINE_PARA_END}},
       77,
       {'X', 'Y'},
       {{words_of_four(15)}, {"bbXYb", LINE_PARA_END}}},
      {"a character typed at the end of a line of 78",
       {{line78 + "b", LINE_PARA_END}},
       78,
       {'X', 'Y'},
       {{words_of_four(15)}, {"bbbXY", LINE_PARA_END}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    addendum::free_section_lines(kSection);
    set_section(kSection, c.before);
    const unsigned long before = bells();
    edit(kSection, 0, c.col, c.script);
    EXPECT_EQ(section_lines(kSection), c.after);
    EXPECT_EQ(bells() - before, 0u);
  }
}

// The date near the end of a line when the text would need more lines than are free: refused
// with a beep, the line keeps its text, what was typed before the date included.
TEST_F(SectionEditorTest, WithoutFreeLinesTheDateThatWouldNotFitIsRefused) {
  addendum::set_date_source(christmas);
  const std::string line75 = words_of_four(14) + " aaaaa";
  // One blank near its start: the date and the long word after it need two more lines.
  const std::string one_blank = "a " + std::string(73, 'x');
  struct Case {
    const char* name;
    std::string text;
    int free_lines;
    std::vector<KeyCode> script;
    std::string after;
  };
  const Case cases[] = {
      {"no free line", line75, 0, {key::kAltT}, line75},
      {"the characters typed before stay", line75, 0, {'X', key::kAltT}, line75 + "X"},
      {"one line free where two are needed", one_blank, 1, {key::kAltT}, one_blank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    addendum::free_section_lines(addendum::kBeginningSection);
    addendum::free_section_lines(kSection);
    set_section(kSection, {{c.text, LINE_PARA_END}});
    exhaust_pool();
    for (int i = 0; i < c.free_lines; ++i) {
      const int first = addendum::section_first(addendum::kBeginningSection);
      addendum::remove_line(addendum::kBeginningSection, first);
    }
    addendum::count_free_lines();
    const unsigned long before = bells();
    edit(kSection, 0, 75, c.script);
    EXPECT_EQ(section_lines(kSection), (Lines{{c.after, LINE_PARA_END}}));
    EXPECT_EQ(bells() - before, 1u);
  }
}

TEST_F(SectionEditorTest, PgDnMovesTenLinesDown) {
  Lines lines;
  for (int i = 0; i < 15; ++i) lines.push_back({"line" + std::to_string(i), LINE_PARA_END});
  set_section(kSection, lines);
  edit(kSection, 0, 0, {key::kPgDn, 'X', key::kPgUp, 'Y'});
  EXPECT_EQ(texts(kSection)[10], "Xline10");
  EXPECT_EQ(texts(kSection)[0], "lYine0");  // the column typed to on line 10
}

TEST_F(SectionEditorTest, UpAndDownKeepTheColumnWithinTheLine) {
  set_section(kSection, {{"long line here", LINE_PARA_END}, {"ab", LINE_PARA_END}});
  edit(kSection, 0, 10, {key::kDown, 'X', key::kUp, 'Y'});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"lonYg line here", "abX"}));
}

TEST_F(SectionEditorTest, WithoutFreeLinesEnterAndAltIDoNothingButBeep) {
  set_section(kSection, {{"ab", LINE_PARA_END}, {"", LINE_RULER}});
  exhaust_pool();
  const unsigned long before = bells();
  // Enter inside a line, Alt-I, and Enter at column 0 and inside a ruler line.
  edit(kSection, 0, 1, {key::kReturn, key::kAltI, key::kDown, key::kReturn, 'L', key::kReturn});
  EXPECT_EQ(section_lines(kSection), (Lines{{"ab", LINE_PARA_END}, {"L", LINE_RULER}}));
  EXPECT_EQ(bells() - before, 4u);
}

// A line of 78 characters with no line left to take more: a character typed into it is refused
// with a beep, wherever it is typed, and the line keeps all its text.
TEST_F(SectionEditorTest, WithoutFreeLinesAFullLineRefusesTypedCharacters) {
  std::string full;
  for (int i = 0; i < 78; ++i) full += static_cast<char>('a' + i % 26);
  for (int col : {10, 78}) {
    SCOPED_TRACE(col);
    addendum::free_section_lines(addendum::kBeginningSection);
    set_section(kSection, {{full, LINE_PARA_END}});
    exhaust_pool();
    const unsigned long before = bells();
    edit(kSection, 0, col, {'X', 'Y'});
    EXPECT_EQ(section_lines(kSection), (Lines{{full, LINE_PARA_END}}));
    EXPECT_EQ(bells() - before, 2u);
  }
}

TEST_F(SectionEditorTest, BlockModeKeysThatEditBeep) {
  set_section(kSection, {{"abc", LINE_PARA_END}});
  const unsigned long before = bells();
  edit(kSection, 0, 0, {key::ctrl('k'), 'b', key::kReturn, key::ctrl('y'), key::kTab, key::kEsc});
  EXPECT_EQ(bells() - before, 3u);
  EXPECT_EQ(section_lines(kSection), (Lines{{"abc", LINE_PARA_END}}));
}

TEST_F(SectionEditorTest, AltZKeepsTheFirstDefaultParagraphAndAnEmptyLine) {
  using addendum_test::addendum_bytes;
  std::vector<Lines> defaults(addendum::kSectionCount);
  defaults[kSection] = {{"one", LINE_PARA_END}, {"two", LINE_PARA_END}, {"three"}};
  write_file("DEFS/DEFAULTS.LNA", addendum_bytes(2, defaults));
  set_section(kSection, {{"user text", LINE_PARA_END}});
  edit(kSection, 0, 0, {key::kAltZ, 'y'});
  EXPECT_EQ(section_lines(kSection),
            (Lines{{"one", LINE_PARA_END | LINE_HIGHLIGHT | LINE_DEFAULT}, {"", 0}}));
  // N keeps the section as it is.
  set_section(kSection, {{"user text", LINE_PARA_END}});
  edit(kSection, 0, 0, {key::kAltZ, 'n'});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"user text"}));
}

TEST_F(SectionEditorTest, F6WithoutALibraryFileSaysSo) {
  set_section(kSection, {{"abc"}});
  std::strcpy(addendum::editor_state().field_code, "R-1-1");
  console_test::WatchedKeys watched;
  std::string shown;
  watched.before_read = [&] {
    if (shown.empty() && text_at(12, 1, 22) == "No Documents Available") shown = text_at(12, 1, 22);
  };
  watched.add({key::kF6, 'x', key::kF3});
  edit_watched(kSection, 0, 3, watched);
  EXPECT_EQ(shown, "No Documents Available");
  // The key after the message acts as usual.
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"abcx"}));
}

TEST_F(SectionEditorTest, MarginMarksFollowTheFlags) {
  struct Case {
    std::uint8_t flags;
    char mark;
    int colour;
  };
  const Case cases[] = {
      {LINE_STAR | LINE_PARA_END, '*', 1},
      {LINE_STAR | LINE_PARA_END | LINE_HIGHLIGHT, '*', 2},
      {LINE_STAR, '+', 1},
      {LINE_STAR | LINE_HIGHLIGHT, '+', 2},
      {LINE_PARA_END, '<', 1},
      {LINE_PARA_END | LINE_HIGHLIGHT, '<', 2},
      {LINE_RULER, static_cast<char>(249), 1},
      {0, static_cast<char>(179), 3},
      {LINE_HIGHLIGHT, static_cast<char>(179), 2},
  };
  Lines lines;
  for (const Case& c : cases) lines.push_back({"t", c.flags});
  set_section(kSection, lines);
  auto& st = addendum::section_editor_state();
  st.section = kSection;
  st.row = addendum::kFirstTextRow;
  addendum::redraw_lines(line_no(kSection, 0), st.marks, false, false, -1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const int row = addendum::kFirstTextRow + static_cast<int>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(text_at(row, 79, 1)[0], cases[i].mark);
    EXPECT_EQ(colour_at(row, 79), cases[i].colour);
    EXPECT_EQ(text_at(row, 1, 2), "t ");
  }
  // Rows past the end of the section: blanks and the plain margin.
  EXPECT_EQ(text_at(23, 1, 78), std::string(78, ' '));
  EXPECT_EQ(text_at(23, 79, 1)[0], static_cast<char>(179));
}

TEST_F(SectionEditorTest, TheShownBlockIsDrawnInColourNine) {
  set_section(kSection, {{"abcdef"}, {"ghijkl"}});
  auto& st = addendum::section_editor_state();
  st.section = kSection;
  st.row = addendum::kFirstTextRow;
  const addendum::BlockMarks marks{line_no(kSection, 0), 2, line_no(kSection, 1), 3};
  addendum::redraw_lines(line_no(kSection, 0), marks, true, false, 2);
  std::string colours;
  for (int row = 14; row <= 15; ++row) {
    for (int col = 1; col <= 6; ++col) colours += static_cast<char>('0' + colour_at(row, col));
  }
  EXPECT_EQ(colours,
            "779999"
            "999977");
}

TEST_F(SectionEditorTest, TheWindowFramesTheSectionAndGivesTheScreenBack) {
  const std::string before = screen_bytes();
  set_section(kSection, {{"abc"}});
  console_test::WatchedKeys watched;
  std::string top, bottom;
  watched.before_read = [&] {
    top = text_at(12, 34, 10);
    bottom = text_at(24, 26, 27);
  };
  watched.add({key::kF3});
  edit_watched(kSection, 0, 0, watched);
  EXPECT_EQ(top, " ADDENDUM ");
  EXPECT_EQ(bottom, " <F3>,<ESC> RETURN TO FORM ");
  EXPECT_EQ(screen_bytes(), before);
}

// The line being edited shows blanks past its text, as the window's other lines do, while it is
// typed on; only a character taken off its end leaves the fill "_" in its place until the line
// is drawn again.
TEST_F(SectionEditorTest, TheEditedLineShowsBlanksPastItsText) {
  std::string decimal_ruler = kNoStops;
  decimal_ruler[20] = 'D';
  struct Case {
    const char* name;
    Lines lines;
    int start_line, start_col;
    std::vector<KeyCode> script;
    std::string shown;  // columns 1 to 78 of the line's row, then blanks
  };
  const Case cases[] = {
      {"TypingAtTheEnd", {{"the comment", LINE_PARA_END}}, 0, 11, {'.'}, "the comment."},
      {"TypingAtADecimalStop",
       {{decimal_ruler, LINE_RULER}, {""}},
       1,
       0,
       {key::kTab, '0', '.', '3', '4'},
       repeat(' ', 19) + "0.34"},
      {"BackspaceAtTheEnd", {{"abc", LINE_PARA_END}}, 0, 3, {key::kBackspace}, "ab_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_section(kSection, c.lines);
    console_test::WatchedKeys watched;
    std::string shown;
    watched.before_read = [&] { shown = text_at(addendum::section_editor_state().row, 1, 78); };
    for (KeyCode k : c.script) watched.add(k);
    watched.add(key::kF3);
    edit_watched(kSection, c.start_line, c.start_col, watched);
    EXPECT_EQ(shown, c.shown + repeat(' ', 78 - static_cast<int>(c.shown.size())));
  }
}

TEST_F(SectionEditorTest, F2SavesAndBlanksTheStartOfTheBottomRow) {
  std::snprintf(form::state().report_name, sizeof form::state().report_name, "SMITH.LND");
  set_section(kSection, {{"saved text", LINE_PARA_END}});
  console_test::WatchedKeys watched;
  int reads = 0;
  std::string after_f2;
  std::vector<int> colours;
  watched.before_read = [&] {
    if (++reads != 2) return;
    // Columns 0 to 21 of row 24 blank in colour 11, but for the insert mode word
    // that the line editor shows again at column 1.
    after_f2 = text_at(24, 0, 22);
    for (int col : {0, 10, 21}) colours.push_back(colour_at(24, col));
  };
  watched.add({key::kF2, key::kF3});
  edit_watched(kSection, 0, 0, watched);
  EXPECT_EQ(after_f2, "  INSERT  " + repeat(' ', 12));
  EXPECT_EQ(colours, (std::vector<int>{11, 11, 11}));
  EXPECT_TRUE(exists("ADD/SMITH.LNA"));
}

TEST_F(SectionEditorTest, CtrlPgUpAndCtrlPgDnGoToParagraphStarts) {
  set_section(kSection,
              {{"p1", LINE_PARA_END}, {"p2 a"}, {"p2 b", LINE_PARA_END}, {"p3", LINE_PARA_END}});
  // From the middle of the second paragraph (refilled first): up to the first,
  // down to the second and the third.
  edit(kSection, 2, 1, {key::kCtrlPgUp, 'X', key::kCtrlPgDn, 'Y', key::kCtrlPgDn, 'Z'});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"Xp1", "Yp2 a p2 b", "Zp3"}));
}

TEST_F(SectionEditorTest, CtrlKQuestionMarkTellsTheSectionsLines) {
  set_section(kSection, {{"one", LINE_PARA_END},
                         {std::string(78, static_cast<char>(249)), LINE_RULER},
                         {"two"},
                         {""}});
  console_test::WatchedKeys watched;
  std::vector<std::string> shown;
  watched.before_read = [&] {
    if (shown.empty() && text_at(10, 15, 4) == "Curr") {
      shown = {text_at(10, 15, 36), text_at(13, 15, 47), text_at(14, 15, 39)};
    }
  };
  watched.add({key::ctrl('k'), '?', ' ', key::kF3});
  edit_watched(kSection, 0, 0, watched);
  EXPECT_EQ(shown, (std::vector<std::string>{"Current Section Uses 4 Buffer Lines.",
                                             "This Section will be Printed on Separate Sheet.",
                                             "Current Section Contains 2 Print Lines."}));
}

TEST_F(SectionEditorTest, InsertedTextFillsTheLineAndGoesOnInNewLines) {
  set_section(kSection, {{"start end", LINE_PARA_END}});
  auto& st = addendum::section_editor_state();
  st.section = kSection;
  st.line = line_no(kSection, 0);
  st.col = 6;  // before "end"
  std::string words;
  for (int i = 0; i < 17; ++i) words += "doc ";
  EXPECT_TRUE(addendum::section::pour_at_cursor(words + "doc doc doc last"));
  // The rest of the line moved behind the text, which filled the line up to
  // column 76 and went on in a new line.
  EXPECT_EQ(section_lines(kSection),
            (Lines{{"start " + words}, {"doc doc doc last"}, {"end", LINE_PARA_END}}));
  EXPECT_EQ(st.line, line_no(kSection, 1));
  EXPECT_EQ(st.col, 16);
}

class SectionsMenuTest : public WriterFixture {};

TEST_F(SectionsMenuTest, ChoosingASectionMakesItsFieldCurrentAndMarksText) {
  set_section(2, {{"neighbourhood text"}});
  // "R" moves to the additional comments, Enter opens them; F3 back, Esc ends.
  keys.add({'R', key::kReturn, 'z', key::kF3, key::kEsc});
  addendum::open_sections_menu();
  EXPECT_EQ(addendum::section_table[2].title[1], '*');
  EXPECT_EQ(addendum::section_table[7].title[1], '*');  // it holds the typed "z" now
  EXPECT_EQ(addendum::section_table[3].title[1], ' ');
  EXPECT_EQ(texts(7), (std::vector<std::string>{"z"}));
  EXPECT_STREQ(addendum::editor_state().field_code, "R-1-1");
  EXPECT_EQ(form::state().current_screen, form::screen_row('R', 0));
  EXPECT_EQ(form::state().current_field, 0);
  EXPECT_FALSE(addendum::editor_state().line_mode);  // the section editor has ended
  EXPECT_STREQ(form::field_editor_state().field_code, "R-1-1");
}

TEST_F(SectionsMenuTest, TheBeginningSectionHasNoField) {
  keys.add({key::kReturn, key::kF3, key::kF3});
  addendum::open_sections_menu();
  EXPECT_STREQ(addendum::editor_state().field_code, "");
  EXPECT_EQ(form::state().current_screen, 0);
  EXPECT_EQ(form::state().current_field, 0);
}

}  // namespace
}  // namespace writer_test
