// Page drawing in detail: the header line, boxes and group texts, the grid heading and column
// set-up, the empty look of text fields with their markers, bad field types and the editable
// end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen.h"
#include "form/value_store.h"
#include "pagedraw/page_draw_fixture.h"
#include "platform/screen_memory.h"

namespace pagedraw_test {
namespace {

using console_test::attribute_of;
using form::FieldEntry;
using form::TextGeometry;

// Sets report values, draws, then compares characters and colours cell by cell with what screen
// memory holds. Most tests go through draw_screen, which needs stand_on first so that the page
// letter and sub-screen match the row, and needs the values in place beforehand because they are
// read while drawing. Others call draw_field, draw_text_blank, draw_screen_extras or draw_page
// directly, to check a return value or to feed in hand-made tables. The navigation state in
// form::state() is both input and result: drawing sets the grid column, the resume field and the
// editable end, which several tests read back.
constexpr int kRowA = 0, kRowB1 = 1, kRowB3 = 3, kRowC1 = 4, kRowE = 7, kRowF = 8, kRowO = 16,
              kRowU = 29;

class PageDraw : public PageDrawFixture {
 protected:
  // Checks the text as one run and then the colour of each cell, so a failure names the exact
  // column. The colour is a logical number that attribute_of turns into the attribute byte held in
  // screen memory.
  static void expect_cells(int row, int col, const std::string& text, int colour) {
    EXPECT_EQ(text_at(row, col, static_cast<int>(text.size())), text) << row << "," << col;
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
      EXPECT_EQ(attr_at(row, col + i), attribute_of(colour)) << row << "," << col + i;
  }
};

// --- Header line ---

struct HeaderCase {
  const char* report;
  // The expected column is 80 minus the length of the shown name: SMITH has 5 letters and starts
  // at 75, DEFAULTS has 8 and starts at 72.
  int col;
  const char* shown;
};

class HeaderLine : public PageDraw, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderLine, ReportNameUpToItsFirstDotEndsAtTheRightEdge) {
  const HeaderCase& c = GetParam();
  // Replaces the SMITH.LND that SetUp stored, so it has to come before the draw.
  std::strcpy(form::state().report_name, c.report);
  stand_on(kRowA);
  form::draw_screen(kRowA);
  expect_cells(0, c.col, c.shown, 5);
  // The cell to the left must be blank, which shows that nothing longer than the expected name was
  // drawn. A name starting in column 0 would have no such cell.
  if (c.col > 0) {
    EXPECT_EQ(text_at(0, c.col - 1, 1), " ");
  }
}

INSTANTIATE_TEST_SUITE_P(Names, HeaderLine,
                         ::testing::Values(HeaderCase{"SMITH.LND", 75, "SMITH"},
                                           HeaderCase{"DEFAULTS", 72, "DEFAULTS"},
                                           HeaderCase{"A.B.C", 79, "A"}),
                         [](const auto& info) { return std::string(info.param.shown); });

// --- Screen A: boxes, inner frame, labels ---

TEST_F(PageDraw, ScreenAEmptyShowsUnderscoresEmptyBoxesAndTheInnerFrame) {
  stand_on(kRowA);
  form::draw_screen(kRowA);
  // The four boxes of the group stand one below the other in column 62, and an empty box is a
  // single underscore in colour 6.
  for (int row = 19; row <= 22; ++row) expect_cells(row, 62, "_", 6);
  expect_cells(17, 60, "\xDA", 3);  // inner frame corner
  expect_cells(17, 79, "\xB4", 3);  // the label joining it to the outer frame
  expect_cells(23, 60, "\xC1", 3);
  expect_cells(18, 62, "PROPERTY RIGHTS", 4);
  expect_cells(5, 20, repeat('_', 37), 6);  // A-1-3
  expect_cells(2, 0, "\xDA", 3);
  // Everything else of row 24 is the cleared background.
  expect_cells(24, 0, repeat(' ', 80), 11);
  EXPECT_EQ(form::state().grid_column, 0);
  EXPECT_EQ(form::state().resume_field, -1);
}

TEST_F(PageDraw, MarkedBoxShowsItsMarkAndTheOthersStayEmpty) {
  // A-1-21 is the third of the four boxes, so its mark belongs in row 21. A value is drawn in
  // colour 7 where the empty look uses 6.
  set_value("A-1-21", "X");
  stand_on(kRowA);
  form::draw_screen(kRowA);
  expect_cells(19, 62, "_", 6);
  expect_cells(20, 62, "_", 6);
  expect_cells(21, 62, "X", 7);
  expect_cells(22, 62, "_", 6);
}

// A type 3 head holding a word: the text at the head, underscores up to the last box's
// column, and the group's boxes are not drawn (box 2 holds a mark that must not show).
struct GroupTextCase {
  const char* word;
  std::string cells_69_to_74;
  // The group covers columns 69 to 74. "Pav" fills 69 to 71, so underscores start at 72 and 75 -
  // 72 = 3 of them follow; "Asphal" fills all six columns and leaves none.
  int underscore_from;  // first column drawn as "_" in colour 6, -1 none
};

class GroupText : public PageDraw, public ::testing::WithParamInterface<GroupTextCase> {};

TEST_P(GroupText, WordSpansTheGroupAndItsBoxesAreNotDrawn) {
  const GroupTextCase& c = GetParam();
  set_value("C-1-19", c.word);
  set_value("C-1-20", "X");
  stand_on(kRowC1);
  form::draw_screen(kRowC1);
  // Used only for the word that fills the group: 69 + 6 = 75 is the first cell after it, which
  // must still have the background colour 11.
  const int length = static_cast<int>(std::strlen(c.word));
  EXPECT_EQ(text_at(17, 69, 6), c.cells_69_to_74);
  expect_cells(17, 69, c.word, 7);
  if (c.underscore_from >= 0)
    expect_cells(17, c.underscore_from, repeat('_', 75 - c.underscore_from), 6);
  else
    EXPECT_EQ(attr_at(17, 69 + length), attribute_of(11));
}

INSTANTIATE_TEST_SUITE_P(Words, GroupText,
                         ::testing::Values(GroupTextCase{"Pav", "Pav___", 72},
                                           GroupTextCase{"Paved", "Paved_", 74},
                                           GroupTextCase{"Asphal", "Asphal", -1}),
                         [](const auto& info) { return std::string(info.param.word); });

// One character is not enough to make the head a word. The mark stays in the head's own cell and
// the second box is drawn as usual, here empty in column 74.
TEST_F(PageDraw, SingleMarkOnAGroupTextHeadIsABoxMark) {
  set_value("C-1-19", "X");
  stand_on(kRowC1);
  form::draw_screen(kRowC1);
  expect_cells(17, 69, "X", 7);
  expect_cells(17, 74, "_", 6);
}

// The return value is the number of following entries already dealt with by the text. Entry 18 is
// C-1-19, counted from zero: a word there covers the one box after it, while a single mark covers
// none and leaves that box to be drawn on its own.
TEST_F(PageDraw, DrawFieldTellsHowManyEntriesAGroupTextCovered) {
  const FieldEntry* fields = form::screen_table[kRowC1].fields;
  const TextGeometry* geometries = form::screen_table[kRowC1].geometries;
  char** values = form::row_values(kRowC1);
  set_value("C-1-19", "Paved");
  EXPECT_EQ(form::draw_field(fields, values, 18, geometries), 1);
  set_value("C-1-19", "X");
  EXPECT_EQ(form::draw_field(fields, values, 18, geometries), 0);
}

// --- Dividers ---

TEST_F(PageDraw, DividersOfScreenBJoinTheFrame) {
  // The line characters have to fit together: the tee in column 0 and the 21 dashes in columns 1
  // to 21 lead to the downward tee in column 22, whose vertical line ends in an upward tee on the
  // bottom frame row.
  stand_on(kRowB1);
  form::draw_screen(kRowB1);
  expect_cells(10, 0, "\xC3", 3);
  expect_cells(10, 1, repeat('\xC4', 21), 3);
  expect_cells(10, 22, "\xC2", 3);
  expect_cells(11, 22, "\xB3", 3);
  expect_cells(22, 22, "\xC1", 3);
  expect_cells(10, 79, "\xB4", 3);
}

// --- Grid screens ---

struct GridCase {
  int row;
  int column;
  // Index into kGridHeadingLabel, counted from 1 like the grid column.
  int heading_label;
  // Entry where editing starts, left in resume_field. Column 1 begins at entry 0, column 2 at 12,
  // and the next two follow 24 entries apart, at 36 and 60.
  int first_field;
};

class GridScreens : public PageDraw, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridScreens, ColumnSetUpHighlightsOnlyItsHeadingAndRestoresTheTable) {
  const GridCase& c = GetParam();
  stand_on(c.row);
  form::draw_screen(c.row);
  EXPECT_EQ(form::state().grid_column, c.column);
  EXPECT_EQ(form::state().resume_field, c.first_field);
  const form::LabelEntry* labels = form::screen_table[c.row].labels;
  // All four headings are checked, not just the current one, because a highlight on a second
  // heading would be as wrong as a missing one.
  for (int column = 1; column <= 4; ++column) {
    const form::LabelEntry& heading = labels[form::kGridHeadingLabel[column]];
    const int shown = (column == c.heading_label) ? 5 : 1;
    expect_cells(heading.row, heading.col, heading.text, shown);
    EXPECT_EQ(heading.colour, 1) << "column " << column;  // the table keeps colour 1
  }
  // No field label is drawn on the grid: the captions of row 23 stay blank.
  expect_cells(23, 0, repeat(' ', 80), 11);
}

INSTANTIATE_TEST_SUITE_P(Columns, GridScreens,
                         ::testing::Values(GridCase{kRowE, 1, 1, 0}, GridCase{kRowF, 2, 2, 12},
                                           GridCase{9, 3, 3, 36}, GridCase{10, 4, 4, 60},
                                           GridCase{kRowO, 2, 2, 12}, GridCase{17, 3, 3, 36},
                                           GridCase{18, 4, 4, 60}),
                         [](const auto& info) {
                           // Test names must be unique within a suite. The page letter is enough
                           // here because each of these rows has a different one.
                           return std::string(1, form::screen_table[info.param.row].letter);
                         });

TEST_F(PageDraw, HeadingStaysHighlightedOnlyWhileThePageIsDrawn) {
  stand_on(kRowF);
  // Cleared so that the column can only come from the call that follows.
  form::state().grid_column = 0;
  EXPECT_EQ(form::draw_screen_extras(kRowF), 1);
  // 13 is the position of the column 2 heading in the label table, not a grid column. The
  // highlight is kept apart from the table and lasts until restore_heading, after which -1 means
  // that no label is highlighted.
  EXPECT_EQ(form::highlighted_label(kRowF), 13);
  form::restore_heading(kRowF);
  EXPECT_EQ(form::highlighted_label(kRowF), -1);
  EXPECT_EQ(form::screen_table[kRowF].labels[13].colour, 1);  // the table never changes
}

TEST_F(PageDraw, ExtrasOffTheGridLeaveTheColumnAndStartField) {
  // An arbitrary value that drawing would not choose for these rows, so any write to the field
  // shows up.
  form::state().resume_field = 7;
  for (int row : {kRowA, kRowB1, kRowB3, kRowU}) {
    EXPECT_EQ(form::draw_screen_extras(row), 1);
    EXPECT_EQ(form::state().grid_column, 0) << row;
    EXPECT_EQ(form::state().resume_field, 7) << row;
  }
}

// --- Empty look of text fields ---

TEST_F(PageDraw, CommentOfScreenBThreeMarksItsContinuationLines) {
  stand_on(kRowB3);
  form::draw_screen(kRowB3);
  expect_cells(4, 19, repeat('_', 28), 6);
  // The first line is shorter because it starts after the label. The eight further lines are 48
  // wide and go in pairs, "-" before the first line of a pair and "+" before the second, so odd
  // rows have "-" and even rows "+".
  for (int row = 5; row <= 12; ++row) {
    expect_cells(row, 8, row % 2 == 1 ? "-" : "+", 6);
    expect_cells(row, 9, repeat('_', 48), 6);
  }
  expect_cells(13, 8, "\xC4", 3);  // the frame, not a further line
}

struct BlankCase {
  const char* name;
  // In "SplitFirstLine" the 30 characters are laid out as 8 in row 5 from column 20, 10 in row 6
  // to complete the first 18, and 12 in row 7. Row 6 gets "+" because it finishes a line begun
  // above, and row 7 gets "-" because it begins a new one.
  TextGeometry geometry;
  // Any column other than 0 means a grid screen, where the continuation lines are drawn without
  // markers.
  int grid_column;
  std::vector<std::pair<int, std::string>> rows;  // row: cells from column 3 on
};

// clang-format off
const BlankCase kBlankCases[] = {
    {"OneLine", {10, 5, 20, 10, 10, 6, 0, 0, 0}, 0,
     {{5, repeat(' ', 17) + repeat('_', 10) + " "}, {6, repeat(' ', 30)}}},
    {"SplitFirstLine", {30, 5, 20, 18, 8, 6, 4, 24, 12}, 0,
     {{5, repeat(' ', 17) + repeat('_', 8) + " "},
      {6, "+" + repeat('_', 10) + " "},
      {7, "-" + repeat('_', 12) + " "},
      {8, repeat(' ', 14)}}},
    {"PairsOfLines", {5 + 4 * 6 + 2, 5, 20, 5, 5, 6, 4, 12, 6}, 0,
     {{6, "-" + repeat('_', 6) + " "}, {7, "+" + repeat('_', 6) + " "},
      {8, "-" + repeat('_', 6) + " "}, {9, "+" + repeat('_', 6) + " "},
      {10, "-__ "}, {11, repeat(' ', 8)}}},
    {"GridHasNoMarkers", {30, 5, 20, 18, 8, 6, 4, 24, 12}, 1,
     {{6, " " + repeat('_', 10) + " "}, {7, " " + repeat('_', 12) + " "}}},
    {"NoContinuationWidth", {30, 5, 20, 10, 10, 6, 4, 0, 0}, 0,
     {{5, repeat(' ', 17) + repeat('_', 10) + " "}, {6, repeat(' ', 30)}}},
};
// clang-format on

class TextBlank : public PageDraw, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(TextBlank, UnderscoresAndMarkers) {
  const BlankCase& c = GetParam();
  // draw_text_blank writes only the field's own cells, so the blanks expected around it depend on
  // this clear.
  console::clear_screen(11);
  form::state().grid_column = c.grid_column;
  form::draw_text_blank(c.geometry);
  for (const auto& [row, cells] : c.rows) {
    EXPECT_EQ(text_at(row, 3, static_cast<int>(cells.size())), cells) << "row " << row;
    // Blank cells are left out of the colour check since they keep the background colour instead
    // of the field's.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
      if (cells[static_cast<std::size_t>(i)] != ' ') {
        EXPECT_EQ(attr_at(row, 3 + i), attribute_of(6)) << "row " << row << " column " << 3 + i;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Geometries, TextBlank, ::testing::ValuesIn(kBlankCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageDraw, FieldTooLongForTheScreenStopsAtTheLastRow) {
  console::clear_screen(11);
  // After the 10 characters of row 20, 890 remain at 10 to a line, far more than the screen can
  // hold. Rows 21 to 24 get "-", "+", "-", "+", so the last row shows a "+" line and drawing must
  // end there.
  const TextGeometry tall{900, 20, 10, 10, 10, 21, 4, 20, 10};
  form::draw_text_blank(tall);
  expect_cells(24, 3, "+" + repeat('_', 10), 6);
  EXPECT_EQ(text_at(0, 0, 80), repeat(' ', 80));  // nothing wrapped round to the top
}

// --- Text values ---

TEST_F(PageDraw, OneLineTextValueOverItsUnderscores) {
  set_value("A-1-3", "12 Main St");
  stand_on(kRowA);
  form::draw_screen(kRowA);
  expect_cells(5, 20, "12 Main St", 7);
  // The field is 37 columns wide from column 20. The value takes 10 of them, so 27 underscores
  // remain from column 30.
  expect_cells(5, 30, repeat('_', 27), 6);
}

TEST_F(PageDraw, TextValuesLeaveTheRestOfTheirRowAlone) {
  // Both fields share row 19 with a label and the frame. The 14 letters and 28 underscores end at
  // column 51, so drawing the text must not touch the box in column 62 or anything to its right.
  set_value("A-1-17", "Smith Mortgage");
  set_value("A-1-19", "X");
  stand_on(kRowA);
  form::draw_screen(kRowA);
  expect_cells(19, 10, "Smith Mortgage", 7);
  expect_cells(19, 24, repeat('_', 28), 6);
  expect_cells(19, 62, "X", 7);
  expect_cells(19, 64, "Fee Simple", 1);
  expect_cells(19, 79, "\xB3", 3);
}

TEST_F(PageDraw, LongCommentWrapsOverItsLines) {
  // Forty words of five characters including the space. Rows 4 to 8 offer 28 + 4 * 48 = 220 cells,
  // so even with words moved whole to the next line, row 11 stays empty.
  std::string text;
  while (text.size() < 200) text += "word ";
  set_value("B-3-1", text.c_str());
  stand_on(kRowB3);
  form::draw_screen(kRowB3);
  EXPECT_EQ(text_at(4, 19, 4), "word");
  EXPECT_EQ(text_at(5, 9, 4), "word");
  EXPECT_EQ(attr_at(5, 9), attribute_of(7));
  expect_cells(5, 8, "-", 6);
  expect_cells(11, 9, repeat('_', 48), 6);  // past the text the lines stay empty
}

// --- Bad field types, editable end ---

TEST_F(PageDraw, BadFieldTypeIsReportedOnStandardOutputAndSkipped) {
  // The middle buffer holds "ab" so that the blank cells checked later prove the field was skipped
  // and not merely empty.
  char first[6] = "", second[6] = "ab", third[6] = "";
  form::LabelEntry labels[] = {{0, 0, "", form::kEndMarker}};
  const FieldEntry fields[] = {
      {5, 0, "One:", form::FIELD_CHAR, 5, 10, 1, 6, 0},
      {6, 0, "Bad:", 12, 6, 10, 5, 6, 0},
      {7, 0, "Two:", form::FIELD_TEXT, 7, 10, 5, 6, 0},
      {0, 0, "", form::kEndMarker, 0, 0, 0, 0, 0},
  };
  char* values[] = {first, second, third, nullptr};
  const TextGeometry geometries[] = {{0, 0, 0, 0, 0, 0, 0, 0, 0}};
  console::clear_screen(11);
  // Row 24 is used by none of the three fields, so the message cannot overwrite a cell that is
  // checked.
  console::set_cursor(24, 0);  // standard output writes at the hardware cursor
  form::draw_page(labels, fields, geometries, values);
  expect_cells(5, 10, "_", 6);
  expect_cells(7, 10, "_____", 6);
  EXPECT_EQ(text_at(6, 10, 5), "     ");  // the bad field itself is not drawn
  expect_cells(6, 0, "Bad:", 4);          // its label is, before the type is looked at
  EXPECT_EQ(text_at(24, 0, 28), "Error - draw_page/ftype bad.");
  // The end is one past the last editable entry. The bad entry keeps its place in the count, so
  // the three fields give 3.
  EXPECT_EQ(form::state().edit_last, 3);
}

struct EditLastCase {
  int row;
  int edit_last;
};

class EditLast : public PageDraw, public ::testing::WithParamInterface<EditLastCase> {};

TEST_P(EditLast, DrawPageSetsTheEditableEnd) {
  const EditLastCase& c = GetParam();
  // No screen yields this value, so a draw that failed to set the end could not pass, not even for
  // the custom page that expects 0.
  form::state().edit_last = -5;
  stand_on(c.row);
  form::draw_screen(c.row);
  EXPECT_EQ(form::state().edit_last, c.edit_last);
  EXPECT_EQ(form::edit_last(), c.edit_last);
}

// A ends with the three boxes of its property-rights group; B-1 with a number field; the
// custom page, before its definitions are read, holds only hidden fields.
INSTANTIATE_TEST_SUITE_P(Screens, EditLast,
                         ::testing::Values(EditLastCase{kRowA, 19}, EditLastCase{kRowB1, 42},
                                           EditLastCase{kRowB3, 1}, EditLastCase{kRowU, 0}),
                         [](const auto& info) { return "Row" + std::to_string(info.param.row); });

}  // namespace
}  // namespace pagedraw_test
