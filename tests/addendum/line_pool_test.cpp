// The line pool: the cyclic free-line search, release and counting of free
// lines, and the walks first_text_line and count_print_lines.
#include <gtest/gtest.h>

#include <cstring>

#include "addendum_fixture.h"
#include "support/module_fixture.h"

namespace addendum_test {
namespace {

using namespace addendum;

// Gives each test a freshly initialised pool, so that the line indices and free counts the tests
// expect do not depend on what ran before.
class LinePool : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    init_line_pool();
  }
  // Index of the n-th line of a section's chain.
  static int nth_line(int section, int n) {
    // Position 0 is the section's first line. A chain with n or fewer lines gives -1, and so does
    // a section without lines.
    int cur = section_first(section);
    while (n-- > 0 && cur != -1) cur = line(cur).next;
    return cur;
  }
};

TEST_F(LinePool, FirstSearchGivesLineZeroAndTheSearchWrapsAfterLine399) {
  EXPECT_EQ(free_line_count(), kPoolLines);
  // Lines stay free until linked, so each search hands out the next index.
  for (int i = 0; i < kPoolLines; ++i) ASSERT_EQ(alloc_line(), i);
  EXPECT_EQ(alloc_line(), 0);
  EXPECT_EQ(free_line_count(), -1);  // counted once per hand-out, as callers link each line
}

TEST_F(LinePool, TheSingleLineOfASectionIsNeverHandedOut) {
  int first = alloc_line();
  ASSERT_EQ(first, 0);
  section_first(4) = static_cast<std::int16_t>(first);  // both links -1, text empty
  pool_state().cursor = kPoolLines;                     // the search starts at line 0 again
  EXPECT_EQ(alloc_line(), 1);
}

// With all 400 lines holding text the search has to give up after going round, and a failed search
// must not be counted as a hand-out.
TEST_F(LinePool, AFullPoolGivesNoLineAndLeavesTheCounterAlone) {
  set_section(2, Lines(kPoolLines, Line{"x"}));
  std::int16_t before = free_line_count();
  EXPECT_EQ(before, 0);
  EXPECT_EQ(alloc_line(), -1);
  EXPECT_EQ(free_line_count(), before);
}

TEST_F(LinePool, ReleaseEmptiesTheLineAndCountsItFree) {
  set_section(1, {{"one", LINE_PARA_END | LINE_STAR, 7}, {"two"}});
  int second = nth_line(1, 1);
  // Both sides of the link are cut before the release; otherwise the first line would still lead
  // to an index that can be handed out again.
  line(nth_line(1, 0)).next = -1;  // unlinked by the caller
  line(second).prev = -1;
  std::int16_t before = free_line_count();
  release_line(second);
  EXPECT_EQ(free_line_count(), before + 1);
  const AddendumLine& l = line(second);
  EXPECT_EQ(l.prev, -1);
  EXPECT_EQ(l.next, -1);
  EXPECT_STREQ(l.text, "");
  EXPECT_EQ(l.flags, 0);
  EXPECT_EQ(l.reserved, 0);
}

TEST_F(LinePool, CountFreeLinesIsExactWhateverTheCounterSaid) {
  set_section(0, {{"a"}, {"b"}, {"c"}});
  set_section(3, kOneEmptyLine);  // free by its links, but the first line of section 3
  set_section(5, {{"alone"}});    // links -1 but not empty
  // A deliberately wrong value: the recount must come from the lines themselves and then replace
  // the counter. In use are 3 + 1 + 1 = 5 lines, so 395 are free.
  pool_state().free_line_count = 123;
  EXPECT_EQ(count_free_lines(), kPoolLines - 5);
  EXPECT_EQ(free_line_count(), kPoolLines - 5);
}

TEST_F(LinePool, FreeSectionLinesGivesEveryLineBack) {
  set_section(6, {{"a"}, {"b"}, {"c"}});
  free_section_lines(6);
  EXPECT_EQ(section_first(6), -1);
  // Read before the recount below, because count_free_lines overwrites the counter and would hide
  // an error in the running count.
  EXPECT_EQ(free_line_count(), kPoolLines);
  EXPECT_EQ(count_free_lines(), kPoolLines);
}

struct FirstTextCase {
  const char* name;
  Lines lines;
  // 0 passes all default lines at the start of the section; 1 passes only the first default
  // paragraph, after which a later default line counts as text.
  int mode;
  int expected;  // position in the chain afterwards, -1 none
  Lines after;   // the chain afterwards
};

class FirstTextLine : public LinePool, public ::testing::WithParamInterface<FirstTextCase> {};

const std::string kRuler(78, '\xF9');
// Ends a default paragraph: d1 with LINE_DEFAULT alone followed by d2 with this value is one
// paragraph of two lines.
constexpr std::uint8_t kDefPara = LINE_DEFAULT | LINE_PARA_END;

// In Mode1PassesOnlyTheFirstDefaultParagraph the walk passes d1 and d2, skips the empty line and
// stops at d3, position 3, although d3 is a default line. When mode 0 runs off the end it appends
// an empty line and returns it; a lone ruler is also given a paragraph end. Mode1DefaultsOnly
// appends the line too, yet returns -1.
INSTANTIATE_TEST_SUITE_P(
    Walks, FirstTextLine,
    ::testing::Values(
        FirstTextCase{"EmptyLine", kOneEmptyLine, 0, 0, kOneEmptyLine},
        FirstTextCase{"LoneRulerGetsALineAndAParagraphEnd",
                      {{kRuler, LINE_RULER}},
                      0,
                      1,
                      {{kRuler, LINE_RULER | LINE_PARA_END}, {""}}},
        FirstTextCase{"RulerThenText",
                      {{kRuler, LINE_RULER}, {"abc"}},
                      0,
                      1,
                      {{kRuler, LINE_RULER}, {"abc"}}},
        FirstTextCase{"Mode0PassesAllDefaultLines",
                      {{"d1", LINE_DEFAULT}, {"d2", kDefPara}, {"d3", kDefPara}, {"mine"}},
                      0,
                      3,
                      {{"d1", LINE_DEFAULT}, {"d2", kDefPara}, {"d3", kDefPara}, {"mine"}}},
        FirstTextCase{
            "Mode1PassesOnlyTheFirstDefaultParagraph",
            {{"d1", LINE_DEFAULT}, {"d2", kDefPara}, {"", 0}, {"d3", kDefPara}, {"mine"}},
            1,
            3,
            {{"d1", LINE_DEFAULT}, {"d2", kDefPara}, {"", 0}, {"d3", kDefPara}, {"mine"}}},
        FirstTextCase{"Mode1SkipsRulersAfterTheFirstParagraph",
                      {{"d1", kDefPara}, {kRuler, LINE_RULER}, {"mine"}},
                      1,
                      2,
                      {{"d1", kDefPara}, {kRuler, LINE_RULER}, {"mine"}}},
        FirstTextCase{"Mode1DefaultsOnly", {{"d1", kDefPara}}, 1, -1, {{"d1", kDefPara}, {""}}},
        FirstTextCase{"Mode0DefaultsOnlyEndsOnANewEmptyLine",
                      {{kRuler, LINE_RULER}, {"d1", kDefPara}},
                      0,
                      2,
                      {{kRuler, LINE_RULER}, {"d1", kDefPara}, {""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FirstTextLine, FindsWhereTheUsersTextStarts) {
  const FirstTextCase& c = GetParam();
  set_section(2, c.lines);
  int found = first_text_line(2, c.mode);
  // The position is looked up after the call, since the expected line may be one the call has just
  // appended. -1 is handled apart because nth_line would return the first line for a negative n.
  EXPECT_EQ(found, c.expected < 0 ? -1 : nth_line(2, c.expected));
  EXPECT_EQ(section_lines(2), c.after);
}

TEST_F(LinePool, FirstTextLineWithoutAFreeLineGivesNone) {
  // 399 lines here and the ruler below fill the pool, so the empty line needed behind the ruler
  // cannot be had.
  set_section(1, Lines(kPoolLines - 1, Line{"x"}));
  set_section(2, {{kRuler, LINE_RULER}});
  EXPECT_EQ(first_text_line(2, 0), -1);
  EXPECT_EQ(first_text_line(3, 0), -1);  // a section without lines
}

struct PrintCase {
  const char* name;
  Lines lines;
  int expected;
};

class CountPrintLines : public LinePool, public ::testing::WithParamInterface<PrintCase> {};

// The count runs up to the last line with text, leaving out rulers: a, empty, b, empty, empty
// gives 3, as the empty line between a and b is printed too.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountPrintLines,
    ::testing::Values(
        PrintCase{"OnlyEmptyLine", kOneEmptyLine, 0},
        PrintCase{"OnlyEmptyLines", {{""}, {""}, {""}}, 0},
        PrintCase{"TrailingEmptyLinesDoNotCount", {{"a"}, {""}, {"b"}, {""}, {""}}, 3},
        PrintCase{
            "RulersDoNotCount", {{kRuler, LINE_RULER}, {"a"}, {kRuler, LINE_RULER}, {"b"}}, 2},
        PrintCase{"RulerOnly", {{kRuler, LINE_RULER}, {""}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(CountPrintLines, CountsPrintedLines) {
  set_section(7, GetParam().lines);
  EXPECT_EQ(count_print_lines(7), GetParam().expected);
}

TEST(Sections, TableHoldsCodesAndTitlesInMenuOrder) {
  const char* codes[] = {"1", "A-1-8", "B-3-1", "C-2-12", "I-1-1", "I-1-2", "J-1-1", "R-1-1", "2"};
  for (int s = 0; s < kSectionCount; ++s) {
    EXPECT_STREQ(section_table[s].code, codes[s]);
    EXPECT_EQ(section_of_code(codes[s]), s);
  }
  // The table has one entry more than there are sections, with an empty code. Looking up an empty
  // code must still give -1 and not the index of this entry.
  EXPECT_STREQ(section_table[kSectionCount].code, "");
  EXPECT_STREQ(section_table[5].title, "I  I. Comments and Conditions of Appraisal");
  EXPECT_EQ(section_of_code("A-1-9"), -1);
  EXPECT_EQ(section_of_code(""), -1);
}

TEST(Sections, HasTextMarkIsTheTitlesSecondCharacter) {
  set_section_mark(8, true);
  EXPECT_STREQ(section_table[8].title, "2* 2. <Ending Addenda>");
  // The table is shared by the whole program, so the star stays until it is reset; the reset puts
  // the blank back and leaves the rest of the title alone.
  reset_sections();
  EXPECT_STREQ(section_table[8].title, "2  2. <Ending Addenda>");
}

}  // namespace
}  // namespace addendum_test
