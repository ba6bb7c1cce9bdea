// Alt-X in the section editor: the same section of another report inserted at the cursor,
// appended or put in the section's place; the chain's links in both directions, the cursor the
// editor goes on from, and the cases that leave the section as it was.
#include <string>
#include <utility>
#include <vector>

#include "addendum/extract.h"
#include "addendum/section_editor.h"
#include "addendum/text_editor.h"
#include "extract/extract_fixture.h"

namespace extract_test {
namespace {

using addendum::LINE_DEFAULT;
using addendum::LINE_HIGHLIGHT;
using addendum::LINE_PARA_END;
using addendum::LINE_RULER;

struct Line {
  std::string text;
  std::uint8_t flags;
};

class AddendumExtract : public ExtractFixture {
 protected:
  void SetUp() override {
    ExtractFixture::SetUp();
    section_ = addendum::section_of_code("I-1-1");
    write_source("JONES.LND", tagged_values("s"));
    // The source's section: a ruler and a default paragraph before its own text.
    set_section({{std::string(78, '\xF9'), LINE_RULER},
                 {"Default wording", LINE_DEFAULT | LINE_HIGHLIGHT | LINE_PARA_END},
                 {"Sales 1 and 2 bracket", 0},
                 {"the subject.", LINE_PARA_END}});
    EXPECT_EQ(addendum::save_addendum("JONES.LND"), 0);
    set_section({{"First line of", 0}, {"my comments.", LINE_PARA_END}});
    addendum::editor_state().line_mode = true;
  }
  void set_section(const std::vector<Line>& lines) const {
    addendum::free_section_lines(section_);
    for (const Line& l : lines) {
      const int n = addendum::alloc_line();
      ASSERT_GE(n, 0);
      std::snprintf(addendum::line(n).text, sizeof addendum::line(n).text, "%s", l.text.c_str());
      addendum::line(n).flags = l.flags;
      addendum::append_line(section_, n);
    }
  }
  // The section's lines, checked to be linked the same way in both directions.
  std::vector<Line> lines() const {
    std::vector<Line> out;
    int prev = -1;
    for (int l = addendum::section_first(section_); addendum::valid_line(l);
         l = addendum::line(l).next) {
      EXPECT_EQ(addendum::line(l).prev, prev);
      out.push_back({addendum::line(l).text, addendum::line(l).flags});
      prev = l;
    }
    return out;
  }
  int line_at(int position) const {
    int l = addendum::section_first(section_);
    for (int i = 0; i < position; ++i) l = addendum::line(l).next;
    return l;
  }
  // Alt-X at (line, column) with the placement answered.
  int extract(int position, int col, const char* placement) {
    answer({"JONES", placement});
    return form::extract_addendum_section(section_, line_at(position), col);
  }
  static std::vector<std::string> texts(const std::vector<Line>& ls) {
    std::vector<std::string> out;
    for (const Line& l : ls) out.push_back(l.text);
    return out;
  }
  static addendum::SectionEditorState& editor() { return addendum::section_editor_state(); }

  int section_ = -1;
};

using Texts = std::vector<std::string>;

TEST_F(AddendumExtract, ReplaceTakesTheWholeSectionAsItIs) {
  EXPECT_EQ(extract(1, 3, "R"), 1);
  const std::vector<Line> got = lines();
  EXPECT_EQ(texts(got), (Texts{std::string(78, '\xF9'), "Default wording", "Sales 1 and 2 bracket",
                               "the subject."}));
  EXPECT_EQ(got[0].flags, LINE_RULER);
  EXPECT_EQ(editor().line, addendum::section_first(section_));
  EXPECT_EQ(editor().col, 0);
  EXPECT_TRUE(addendum::editor_state().line_mode);  // back in line mode for the editor
}

TEST_F(AddendumExtract, AppendAddsTheTextAfterTheLastLine) {
  EXPECT_EQ(extract(0, 0, "a"), 1);
  EXPECT_EQ(texts(lines()),
            (Texts{"First line of", "my comments.", "Sales 1 and 2 bracket", "the subject."}));
  EXPECT_EQ(editor().line, line_at(2));
  EXPECT_EQ(editor().col, 0);
}

struct InsertCase {
  const char* name;
  int position, col;
  Texts expected;
  int cursor_position, cursor_col;
};

class Insert : public AddendumExtract, public ::testing::WithParamInterface<InsertCase> {};

// The text comes in front of the current line, at its start and at its end alike, and between
// the two halves of a line split at a column inside its text; the cursor stays on its line but
// at the start, where the new text's first line becomes the current one.
TEST_P(Insert, TheTextComesInAtTheCursor) {
  const InsertCase& c = GetParam();
  EXPECT_EQ(extract(c.position, c.col, "I"), 1);
  const std::vector<Line> got = lines();
  EXPECT_EQ(texts(got), c.expected);
  EXPECT_EQ(editor().line, line_at(c.cursor_position));
  EXPECT_EQ(editor().col, c.cursor_col);
  // Exactly one paragraph end more than before: the source's last line.
  int ends = 0;
  for (const Line& l : got) ends += (l.flags & LINE_PARA_END) ? 1 : 0;
  EXPECT_EQ(ends, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Insert,
    ::testing::Values(
        InsertCase{"AtTheStart",
                   0,
                   0,
                   {"Sales 1 and 2 bracket", "the subject.", "First line of", "my comments."},
                   0,
                   0},
        InsertCase{"InsideALine",
                   0,
                   6,
                   {"First ", "Sales 1 and 2 bracket", "the subject.", "line of", "my comments."},
                   0,
                   6},
        InsertCase{"AtALinesEnd",
                   1,
                   12,
                   {"First line of", "Sales 1 and 2 bracket", "the subject.", "my comments."},
                   3,
                   12},
        InsertCase{"AtTheEndOfTheFirstLine",
                   0,
                   13,
                   {"Sales 1 and 2 bracket", "the subject.", "First line of", "my comments."},
                   2,
                   13}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddendumExtract, ASplitLineKeepsItsParagraphEndOnItsSecondHalf) {
  EXPECT_EQ(extract(1, 3, "I"), 1);
  const std::vector<Line> got = lines();
  ASSERT_EQ(texts(got),
            (Texts{"First line of", "my ", "Sales 1 and 2 bracket", "the subject.", "comments."}));
  EXPECT_EQ(got[1].flags & LINE_PARA_END, 0);
  EXPECT_NE(got[4].flags & LINE_PARA_END, 0);
}

// A block marked from "line" on the first line to "comments" on the second: Append leaves it
// where it is; a line split in front of a mark takes that mark along to its second half, one
// split behind it leaves it; Replace, which releases the section's lines, drops the block.
TEST_F(AddendumExtract, TheMarkedBlockStaysOnItsText) {
  struct Case {
    const char* placement;
    int col;
    bool kept;
    int begin_position, begin_col;  // where the begin mark is afterwards
  } cases[] = {
      {"A", 0, true, 0, 6}, {"I", 3, true, 3, 3}, {"I", 10, true, 0, 6}, {"R", 0, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + " at column " + std::to_string(c.col));
    set_section({{"First line of", 0}, {"my comments.", LINE_PARA_END}});
    const int second = line_at(1);
    editor().marks = {line_at(0), 6, second, 10};
    editor().block_mode = addendum::kBlockShown;
    EXPECT_EQ(extract(0, c.col, c.placement), 1);
    if (!c.kept) {
      EXPECT_EQ(editor().marks.begin_line, addendum::kNoLine);
      EXPECT_EQ(editor().marks.end_line, addendum::kNoLine);
      EXPECT_EQ(editor().block_mode, addendum::kBlockNone);
      continue;
    }
    EXPECT_EQ(editor().block_mode, addendum::kBlockShown);
    EXPECT_EQ(editor().marks.begin_line, line_at(c.begin_position));
    EXPECT_EQ(editor().marks.begin_col, c.begin_col);
    EXPECT_EQ(std::string(addendum::line(line_at(c.begin_position)).text)
                  .substr(static_cast<std::size_t>(c.begin_col), 4),
              "line");
    EXPECT_EQ(editor().marks.end_line, second);
    EXPECT_EQ(editor().marks.end_col, 10);
  }
}

// A ruler line is not split (its halves would be rulers of less than a line): the text goes in
// front of it, as in front of any line that is not split, and the ruler stays whole.
TEST_F(AddendumExtract, ARulerLineIsNotSplit) {
  set_section({{std::string(78, '\xF9'), LINE_RULER}, {"text", LINE_PARA_END}});
  EXPECT_EQ(extract(0, 10, "I"), 1);
  const std::vector<Line> got = lines();
  EXPECT_EQ(texts(got),
            (Texts{"Sales 1 and 2 bracket", "the subject.", std::string(78, '\xF9'), "text"}));
  EXPECT_EQ(got[2].flags, LINE_RULER);
  EXPECT_EQ(editor().line, line_at(2));
  EXPECT_EQ(editor().col, 10);
}

// A section of one line is set aside while the source's section is read: its line must not be
// taken for the new text.
TEST_F(AddendumExtract, ASectionOfOneLineKeepsItsLine) {
  set_section({{"Only line", LINE_PARA_END}});
  // The free-line search looks at that line first.
  const int own = addendum::section_first(section_);
  addendum::pool_state().cursor = own > 0 ? own - 1 : addendum::kPoolLines - 1;
  EXPECT_EQ(extract(0, 0, "A"), 1);
  EXPECT_EQ(texts(lines()), (Texts{"Only line", "Sales 1 and 2 bracket", "the subject."}));
}

// What leaves the section exactly as it was, with the answer 0.
TEST_F(AddendumExtract, NothingChangesWhenThereIsNothingToTake) {
  const Texts before = texts(lines());
  // The source's section without text of its own: only default wording.
  set_section({{"Default wording", LINE_DEFAULT | LINE_PARA_END}});
  ASSERT_EQ(addendum::save_addendum("EMPTY.LND"), 0);
  write_source("EMPTY.LND", tagged_values("e"));
  set_section({{"First line of", 0}, {"my comments.", LINE_PARA_END}});
  for (const char* placement : {"A", "I"}) {
    SCOPED_TRACE(placement);
    answer({"EMPTY", placement});
    EXPECT_EQ(form::extract_addendum_section(section_, line_at(0), 6), 0);
    EXPECT_EQ(texts(lines()), before);
  }
  // Esc, an invalid answer followed by Esc, a damaged source report.
  keys.add(key::kEsc);
  EXPECT_EQ(form::extract_addendum_section(section_, line_at(0), 0), 0);
  answer({"JONES", "X"});
  keys.add({'x', key::kEsc});
  EXPECT_EQ(form::extract_addendum_section(section_, line_at(0), 0), 0);
  write_data_file("BAD.LND", "LFR:");
  answer({"BAD", "R"});
  keys.add('x');
  EXPECT_EQ(form::extract_addendum_section(section_, line_at(0), 0), 0);
  EXPECT_TRUE(BoxKeys::showed(keys.question_rows, "Error...Incompatible or Bad Report!"));
  EXPECT_EQ(texts(lines()), before);
  EXPECT_EQ(keys.pending(), 0u);
}

// With the pool full a line cannot be split: nothing changes.
TEST_F(AddendumExtract, NoFreeLineForTheSplit) {
  const int filler = addendum::section_of_code("2");
  for (int n = addendum::alloc_line(); n >= 0; n = addendum::alloc_line()) {
    std::snprintf(addendum::line(n).text, sizeof addendum::line(n).text, "%s", "filler");
    addendum::append_line(filler, n);
  }
  const Texts before = texts(lines());
  EXPECT_EQ(extract(0, 6, "I"), 0);
  EXPECT_EQ(texts(lines()), before);
}

}  // namespace
}  // namespace extract_test
