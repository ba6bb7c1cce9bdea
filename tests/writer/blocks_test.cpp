// Blocks: marks across lines, copy, move and delete, the block file's bytes,
// its checked reading, writing it in one step, and the ^K commands over keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addendum/block_commands.h"
#include "addendum/block_file.h"
#include "writer/writer_fixture.h"

namespace writer_test {
namespace {

using addendum::BlockMarks;
using addendum::TextPoint;

// Lines are given to the helpers as ordinals within kSection and turned into pool line numbers by
// line_no at the moment of the call. A mark or point therefore has to be built after set_section,
// and it keeps naming the same line record when an edit moves that line to another ordinal.
class BlocksTest : public WriterFixture {
 protected:
  // The end column is inclusive: marks(0, 2, 0, 4) on "abcdefgh" is "cde", three characters.
  BlockMarks marks(int begin_line, int begin_col, int end_line, int end_col) const {
    return BlockMarks{line_no(kSection, begin_line), begin_col, line_no(kSection, end_line),
                      end_col};
  }
  TextPoint at(int n, int col) const { return TextPoint{line_no(kSection, n), col}; }
  static std::string bytes(const std::string& text) { return addendum::block_file_bytes(text); }
  // A refusal is turned into a single "<refused>" line, so it can be told from a sound file
  // without text, which gives an empty list. The tests also rely on a refused parse leaving
  // nothing of its own in the list.
  static std::vector<addendum::BlockLine> parse(const std::string& data) {
    std::vector<addendum::BlockLine> lines;
    // The size goes along with the pointer because block files contain zero bytes, at which a C
    // string would end.
    const bool ok = addendum::parse_block_file(reinterpret_cast<const std::uint8_t*>(data.data()),
                                               data.size(), &lines);
    if (!ok) lines.push_back({"<refused>", false});
    return lines;
  }
};

// In the first case the two lines are in the wrong order, and each column travels with its line:
// (1, 1)-(0, 2) becomes (0, 2)-(1, 1). In the second both marks share a line, so the columns alone
// decide, and 2 and 1 change places.
TEST_F(BlocksTest, NormaliseMarksPutsTheBeginFirst) {
  set_section(kSection, {{"abc"}, {"def"}});
  BlockMarks m = marks(1, 1, 0, 2);
  addendum::normalise_marks(&m);
  EXPECT_EQ(m.begin_line, line_no(kSection, 0));
  EXPECT_EQ(m.begin_col, 2);
  EXPECT_EQ(m.end_line, line_no(kSection, 1));
  EXPECT_EQ(m.end_col, 1);
  BlockMarks same = marks(0, 2, 0, 1);
  addendum::normalise_marks(&same);
  EXPECT_EQ(same.begin_col, 1);
  EXPECT_EQ(same.end_col, 2);
}

TEST_F(BlocksTest, CopyIsRefusedInsideTheBlockAndWorksJustAfterIt) {
  set_section(kSection, {{"abcdefgh"}});
  const BlockMarks block = marks(0, 2, 0, 4);  // "cde"
  // Columns 3 and 4 lie on the block's own "d" and "e". The marks and the cursor are copied afresh
  // for each pass because copy_block takes both by pointer and may move them.
  for (int col : {3, 4}) {
    BlockMarks m = block;
    TextPoint c = at(0, col);
    EXPECT_EQ(addendum::copy_block(kSection, &c, &m), 0) << col;
  }
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"abcdefgh"}));
  BlockMarks m = block;
  TextPoint c = at(0, 5);
  ASSERT_EQ(addendum::copy_block(kSection, &c, &m), 1);
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"abcde", "cde", "fgh"}));
  EXPECT_EQ(m.begin_line, line_no(kSection, 1));
  EXPECT_EQ(m.begin_col, 0);
  EXPECT_EQ(m.end_col, 2);
}

TEST_F(BlocksTest, CopyAcrossLinesKeepsFlagsAndGoesBeforeTheLineAtColumnZero) {
  set_section(kSection, {{"one two", LINE_PARA_END}, {"three four"}, {"tail", LINE_PARA_END}});
  // Each copied piece takes the flags of the line it came from, so "two" ends a paragraph and
  // "three" does not. With the cursor at column 0 there is nothing to split off, and "tail" only
  // moves down from ordinal 2 to ordinal 4.
  BlockMarks m = marks(0, 4, 1, 4);  // "two" / "three"
  TextPoint c = at(2, 0);
  ASSERT_EQ(addendum::copy_block(kSection, &c, &m), 1);
  EXPECT_EQ(section_lines(kSection), (Lines{{"one two", LINE_PARA_END},
                                            {"three four"},
                                            {"two", LINE_PARA_END},
                                            {"three"},
                                            {"tail", LINE_PARA_END}}));
  EXPECT_EQ(c.line, line_no(kSection, 2));  // the cursor line is now the first copy
}

TEST_F(BlocksTest, CopyWithoutEnoughFreeLinesChangesNothing) {
  set_section(kSection, {{"a"}, {"b"}, {"c"}});
  exhaust_pool();
  BlockMarks m = marks(0, 0, 2, 0);
  TextPoint c = at(2, 1);
  EXPECT_EQ(addendum::copy_block(kSection, &c, &m), 0);
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"a", "b", "c"}));
  // The two free-line figures have to agree after a refusal; a difference would mean that a line
  // was lost from the pool or counted wrongly.
  EXPECT_EQ(addendum::count_free_lines(), addendum::free_line_count());
}

TEST_F(BlocksTest, CopyWithOneFreeLineForTheCopyButNoneForTheSplitChangesNothing) {
  set_section(kSection, {{"abcdef", LINE_PARA_END}});
  exhaust_pool();
  // Gives exactly one line back to the full pool. The copy needs two, one for "bc" and one for the
  // "ef" that the split at column 4 would cut off, so the shortage must be noticed before the text
  // is split, or the single line given back afterwards.
  addendum::remove_line(addendum::kBeginningSection,
                        addendum::last_line(addendum::kBeginningSection));
  BlockMarks m = marks(0, 1, 0, 2);  // "bc"
  TextPoint c = at(0, 4);            // inside the text: the line must be split
  EXPECT_EQ(addendum::copy_block(kSection, &c, &m), 0);
  EXPECT_EQ(section_lines(kSection), (Lines{{"abcdef", LINE_PARA_END}}));
  EXPECT_EQ(addendum::count_free_lines(), 1);
  EXPECT_EQ(addendum::free_line_count(), 1);
}

TEST_F(BlocksTest, DeleteKeepsWhatLiesOutsideTheBlock) {
  struct Case {
    const char* name;
    Lines before;
    int bl, bc, el, ec;
    std::vector<std::string> after;
  };
  // Each row gives the begin line and column, then the end line and column, inclusive. What is
  // left on both sides of a block stays on separate lines, as "ab" and "gh" do, and a line whose
  // whole text is in the block goes away. The last case shows the exception: a section keeps one
  // empty line when everything is deleted.
  const Case cases[] = {
      {"InsideOneLine", {{"abcdefgh"}}, 0, 2, 0, 4, {"abfgh"}},
      {"AcrossLines", {{"abcd"}, {"middle"}, {"efgh"}}, 0, 2, 2, 1, {"ab", "gh"}},
      {"WholeLinesGo", {{"keep"}, {"x"}, {"y"}, {"last"}}, 1, 0, 2, 0, {"keep", "last"}},
      {"FromTheFirstLine", {{"abc"}, {"def"}}, 0, 0, 0, 2, {"def"}},
      {"EverythingLeavesOneEmptyLine", {{"abc"}, {"def"}}, 0, 0, 1, 2, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_section(kSection, c.before);
    TextPoint cursor = at(c.bl, c.bc);
    addendum::delete_block(kSection, &cursor, marks(c.bl, c.bc, c.el, c.ec));
    EXPECT_EQ(texts(kSection), c.after);
    // The cursor starts on the block's first line, which may itself be deleted. It must end on a
    // line still in the section, at column 0, even in the first case, where it started at column 2
    // and the line survived.
    EXPECT_GE(addendum::position_in_section(kSection, cursor.line), 0);
    EXPECT_EQ(cursor.col, 0);
    EXPECT_EQ(addendum::count_free_lines(), addendum::free_line_count());
  }
}

TEST_F(BlocksTest, MarksThatEditsLeftBehindTheirTextDeleteNothingOfIt) {
  // A hidden block whose end mark was carried onto its begin line by a refill,
  // now before the begin mark, which stands past the shortened text.
  set_section(kSection, {{std::string(60, 'a'), LINE_PARA_END}});
  TextPoint cursor = at(0, 0);
  // The marks go in without normalise_marks, so the begin stands behind the end on the same line.
  // Such a range counts as empty; exchanging the marks here would delete columns 26 to 55, thirty
  // characters the user did not mark.
  addendum::delete_block(kSection, &cursor, marks(0, 55, 0, 26));
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{std::string(60, 'a')}));
  set_section(kSection, {{std::string(78, 'b'), LINE_PARA_END}});
  addendum::delete_block(kSection, &cursor, marks(0, 70, 0, 5));
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{std::string(78, 'b')}));
}

TEST_F(BlocksTest, BlockTextSeparatesLinesAsTheFileWants) {
  struct Case {
    const char* name;
    Lines lines;
    int bl, bc, el, ec;
    std::string text;
  };
  // A line break is written where a paragraph's last character is in the block. Between lines of
  // one paragraph a blank is added only if the line does not already end in one: "one" gets a
  // blank, "two " does not, which gives "one two three".
  const Case cases[] = {
      // Columns 3 to 7 of one line: those five characters, no separator.
      {"ColumnsOfOneLine", {{"0123456789"}}, 0, 3, 0, 7, "34567"},
      {"ToTheEndOfAParagraph", {{"abc", LINE_PARA_END}}, 0, 0, 0, 2, "abc\r\n"},
      {"LinesOfOneParagraph",
       {{"one"}, {"two "}, {"three", LINE_PARA_END}},
       0,
       0,
       2,
       4,
       "one two three\r\n"},
      {"TwoParagraphs",
       {{"a b", LINE_PARA_END}, {"c d", LINE_PARA_END}},
       0,
       0,
       1,
       2,
       "a b\r\nc d\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_section(kSection, c.lines);
    EXPECT_EQ(addendum::block_text(marks(c.bl, c.bc, c.el, c.ec)), c.text);
  }
  // The length 8 is given because the literal holds zero bytes: four bytes in front, two of text,
  // two behind. The literal is broken before "ab" since a hex escape takes in all hex digits that
  // follow, and a and b are such digits.
  EXPECT_EQ(bytes("ab"), std::string("\xFF\x01\x01\x00"
                                     "ab"
                                     "\x00\x1A",
                                     8));
}

TEST_F(BlocksTest, ReadingRefusesWhatIsNoBlockFile) {
  const std::string sound = bytes("text\r\n");
  struct Case {
    const char* name;
    std::string data;
  };
  // Each case spoils one thing. NoMark only exchanges the first two bytes, NoEndBytes cuts the
  // last two off a sound file, and TooLong has a text as long as the limit, which the six bytes
  // around it push past.
  const Case cases[] = {
      {"Empty", ""},
      {"NoMark", std::string("\x01\xFF\x01\x00"
                             "text"
                             "\x00\x1A",
                             10)},
      {"OnlyTheMark", std::string("\xFF\x01", 2)},
      {"NoEndBytes", sound.substr(0, sound.size() - 2)},
      {"ZeroInTheText", bytes(std::string("ab\0cd", 5))},
      {"EndByteInTheText", bytes("ab\x1A"
                                 "cd")},
      {"TooLong", bytes(std::string(addendum::kBlockFileMaxBytes, 'a'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = parse(c.data);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "<refused>");
  }
  // A file with no text between its sound first and last bytes is accepted and gives no lines; a
  // refusal would have left the marker line here.
  EXPECT_TRUE(parse(bytes("")).empty());
}

TEST_F(BlocksTest, ReadingFillsParagraphsAndSkipsLineFeeds) {
  std::string long_text;
  for (int i = 0; i < 20; ++i) long_text += "word ";
  // The long paragraph has 103 characters. Fifteen words with their blanks between make 74, and a
  // sixteenth would end at 79, so the line breaks there and the blank at the break is dropped. The
  // other five words and "end" make the last line, which ends no paragraph because no line break
  // follows it. The empty paragraph keeps a line of its own.
  const auto lines = parse(bytes("first\r\n\r\n" + long_text + "end"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "first");
  EXPECT_TRUE(lines[0].para_end);
  EXPECT_EQ(lines[1].text, "");
  EXPECT_TRUE(lines[1].para_end);
  EXPECT_EQ(lines[2].text, long_text.substr(0, 74));
  EXPECT_FALSE(lines[2].para_end);
  EXPECT_EQ(lines[3].text, "word word word word word end");
  EXPECT_FALSE(lines[3].para_end);
}

// "second" and "para" are two lines of one paragraph. Writing joins them with a blank and reading
// fills them into one line, so the paragraphs survive the trip but the old line breaks do not.
TEST_F(BlocksTest, ATwoParagraphBlockReadsBackAsTwoParagraphs) {
  set_section(kSection, {{"first para", LINE_PARA_END}, {"second"}, {"para", LINE_PARA_END}});
  const std::string file = bytes(addendum::block_text(marks(0, 0, 2, 3)));
  const auto lines = parse(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "first para");
  EXPECT_TRUE(lines[0].para_end);
  EXPECT_EQ(lines[1].text, "second para");
  EXPECT_TRUE(lines[1].para_end);
}

TEST_F(BlocksTest, AFailedWriteLeavesTheOldFile) {
  ASSERT_EQ(addendum::write_block_file("C:\\LIB\\NOTE.LND", bytes("new")), 0);
  EXPECT_EQ(read_file("LIB/NOTE.LND"), bytes("new"));
  // A read-only block file cannot be replaced: it stays, and no temporary file is left.
  platform::dos_set_attributes("C:\\LIB\\NOTE.LND", platform::kAttrReadOnly);
  EXPECT_EQ(addendum::write_block_file("C:\\LIB\\NOTE.LND", bytes("newer")), 1);
  EXPECT_EQ(read_file("LIB/NOTE.LND"), bytes("new"));
  EXPECT_EQ(files_in("LIB"), (std::vector<std::string>{"NOTE.LND"}));
}

TEST_F(BlocksTest, CtrlKMarksAndWritesABlockThatCtrlKReadsIntoAnotherSection) {
  set_section(kSection, {{"alpha beta gamma", LINE_PARA_END}});
  // ^K B at column 6, ^K K at column 9 ("beta"), ^K W to the file NOTE.
  std::vector<KeyCode> script = {key::ctrl('k'), 'b'};
  // Three steps from column 6 reach column 9, the last letter of "beta", since the end mark
  // includes the character under the cursor. The block stops short of the paragraph's end, so the
  // file gets no line break.
  for (int i = 0; i < 3; ++i) script.push_back(key::kRight);
  script.insert(script.end(),
                {key::ctrl('k'), 'k', key::ctrl('k'), 'w', 'N', 'O', 'T', 'E', key::kReturn});
  edit(kSection, 0, 6, script);
  EXPECT_EQ(read_file("LIB/NOTE.LND"), bytes("beta"));

  set_section(2, {{"one two", LINE_PARA_END}});
  // The second key may be typed with Ctrl held as well, and the name in small letters finds the
  // same file. Column 4 splits "one two", and the text read goes between the halves. Reading
  // leaves no block marked.
  edit(2, 0, 4, {key::ctrl('k'), key::ctrl('r'), 'n', 'o', 't', 'e', key::kReturn});
  EXPECT_EQ(texts(2), (std::vector<std::string>{"one ", "beta", "two"}));
  EXPECT_EQ(addendum::section_editor_state().block_mode, addendum::kBlockNone);
}

TEST_F(BlocksTest, CtrlKVMovesTheBlockAndKeepsTheMarksOnIt) {
  set_section(kSection, {{"abc def", LINE_PARA_END}});
  edit(kSection, 0, 0,
       {key::ctrl('k'), 'b', key::kRight, key::kRight, key::ctrl('k'), 'k', key::kEnd,
        key::ctrl('k'), 'v'});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{" def", "abc"}));
  const auto& m = addendum::section_editor_state().marks;
  EXPECT_EQ(m.begin_line, line_no(kSection, 1));
  EXPECT_EQ(m.begin_col, 0);
  EXPECT_EQ(m.end_line, line_no(kSection, 1));
  EXPECT_EQ(m.end_col, 2);
}

TEST_F(BlocksTest, CtrlKVJustAfterTheBlockLeavesTheCursorOnALineOfTheSection) {
  // The whole end line moves, and the cursor stood at its end: it goes to the
  // line before the block, and what is typed next lands in the section.
  set_section(kSection, {{"keep", LINE_PARA_END}, {"abc", LINE_PARA_END}});
  // The X lands in front of "keep" because the deletion leaves the cursor at column 0 of the line
  // it falls back to. A cursor still on the removed line would put the X into a line of the free
  // pool.
  edit(kSection, 1, 0,
       {key::ctrl('k'), 'b', key::kEnd, key::ctrl('k'), 'k', key::ctrl('k'), 'v', 'X'});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"Xkeep", "abc"}));
  EXPECT_EQ(addendum::count_free_lines(), addendum::free_line_count());
}

TEST_F(BlocksTest, CtrlKVAtTheEndOfTheBeginLineMovesTheTextAndKeepsIt) {
  // The block begins at the end of its first line, where the cursor stands: the
  // copy goes in behind that line, ahead of the rest of the block, and only the
  // source text is taken away.
  set_section(kSection, {{"a ", LINE_PARA_END}, {"bcd", LINE_PARA_END}, {"efg", LINE_PARA_END}});
  // The block is the empty rest of "a " plus "bcd", so the copy is an empty line and "bcd". It now
  // stands between the source's first and last lines, and a deletion that simply ran from one to
  // the other would take the copy along.
  edit(kSection, 0, 2,
       {key::ctrl('k'), 'b', key::kDown, key::ctrl('k'), 'k', key::kUp, key::ctrl('k'), 'v'});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"a ", "", "bcd", "efg"}));
  EXPECT_EQ(addendum::count_free_lines(), addendum::free_line_count());
  const auto& m = addendum::section_editor_state().marks;
  EXPECT_EQ(m.begin_line, line_no(kSection, 1));
  EXPECT_EQ(m.end_line, line_no(kSection, 2));
}

TEST_F(BlocksTest, CtrlKVAtTheStartOfAnEmptyEndLineMovesTheTextAndKeepsIt) {
  // The block ends on an empty line, where the cursor stands: the copy goes in
  // before that line, behind the rest of the block, and only the source text is
  // taken away.
  set_section(kSection,
              {{"abc", LINE_PARA_END}, {"def", LINE_PARA_END}, {"", LINE_PARA_END}, {"ghi"}});
  // Here the copy, "def" and an empty line, also lands between the source's lines. The source
  // "def" goes, but the empty line that ended the block stays behind the copy, which is why two
  // empty lines precede "ghi".
  edit(kSection, 1, 0, {key::ctrl('k'), 'b', key::kDown, key::ctrl('k'), 'k', key::ctrl('k'), 'v'});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"abc", "def", "", "", "ghi"}));
  EXPECT_EQ(addendum::count_free_lines(), addendum::free_line_count());
  const auto& m = addendum::section_editor_state().marks;
  EXPECT_EQ(m.begin_line, line_no(kSection, 1));
  EXPECT_EQ(m.end_line, line_no(kSection, 2));
}

TEST_F(BlocksTest, CtrlKYDeletesAndCommandsWithoutABlockBeep) {
  set_section(kSection, {{"abc def", LINE_PARA_END}});
  const unsigned long before = bells();
  // Copy, delete and the end mark each beep once, the last because no begin mark was set before
  // it.
  edit(kSection, 0, 0, {key::ctrl('k'), 'c', key::ctrl('k'), 'y', key::ctrl('k'), 'k'});
  EXPECT_EQ(bells() - before, 3u);
  // The end mark at column 3 takes in the blank, so "abc " goes and "def" is left.
  edit(kSection, 0, 0,
       {key::ctrl('k'), 'b', key::kRight, key::kRight, key::kRight, key::ctrl('k'), 'k',
        key::ctrl('k'), 'y'});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"def"}));
}

TEST_F(BlocksTest, ReadingAForeignFileInsertsNothing) {
  write_file("LIB/FOREIGN.LND", "plain text\r\n");
  set_section(kSection, {{"abc"}});
  const unsigned long before = bells();
  // The file exists but does not start as a block file does, so it is refused as a whole with one
  // beep and the section keeps its text.
  edit(kSection, 0, 0, {key::ctrl('k'), 'r', 'F', 'O', 'R', 'E', 'I', 'G', 'N', key::kReturn});
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"abc"}));
  EXPECT_EQ(bells() - before, 1u);
}

TEST_F(BlocksTest, PrintingWithoutTheDocumentPrinterShowsTheSpawnError) {
  write_file("LIB/NOTE.LND", bytes("x"));
  set_host_text(platform::hb::kPrintDrive, "C:");
  set_host_text(platform::hb::kPrintDir, "\\");
  set_section(kSection, {{"abc"}});
  console_test::WatchedKeys watched;
  std::string shown;
  // The message is gone from the screen once the editor goes on, so it is caught just before a key
  // is read, while the error is showing. If it never appears, shown stays empty and the check
  // below fails.
  watched.before_read = [&] {
    if (text_at(10, 23, 31) == "Error...Cannot Spawn INKOUT.COM") shown = text_at(11, 27, 25);
  };
  // The blank answers the "Press any key" prompt, and F3 then leaves the section. Without the
  // blank the prompt would take the F3.
  for (KeyCode k : {key::ctrl('k'), KeyCode{'p'}, KeyCode{'N'}, KeyCode{'O'}, KeyCode{'T'},
                    KeyCode{'E'}, key::kReturn, KeyCode{' '}, key::kF3}) {
    watched.add(k);
  }
  edit_watched(kSection, 0, 0, watched);
  EXPECT_EQ(shown, "Press any key to continue");
  EXPECT_EQ(texts(kSection), (std::vector<std::string>{"abc"}));
  EXPECT_EQ(read_file("LIB/NOTE.LND"), bytes("x"));
}

TEST_F(BlocksTest, CtrlKJDeletesTheBlockFile) {
  write_file("LIB/OLD.LND", bytes("x"));
  set_section(kSection, {{"abc"}});
  // The name is completed to LIB/OLD.LND as it is for writing, and the file goes on Return without
  // a further question.
  edit(kSection, 0, 0, {key::ctrl('k'), 'j', 'O', 'L', 'D', key::kReturn});
  EXPECT_FALSE(exists("LIB/OLD.LND"));
}

}  // namespace
}  // namespace writer_test
