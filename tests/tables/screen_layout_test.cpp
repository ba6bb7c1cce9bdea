// The drawing side of the screen tables: frames, inner frames, dividers, titles, grid columns,
// static labels (with their code page 437 bytes) and the geometries of multi-line fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/screen_tables.h"
#include "tables/table_lookup.h"

namespace {

using namespace form;

// The expected drawing data of one screen; row is the index into screen_table, not a position on
// the display. An empty dividers list stands for a screen without any, and grid_column is 0
// outside the comparison grid.
struct ScreenCase {
  int row;
  WindowRect frame;
  const char* title;
  int label_count;
  std::vector<DividerRecord> dividers;
  int grid_column;
};

// Copies the divider list up to the entry whose kind is kEndMarker, leaving that entry out. A null
// list and a list that begins with the marker both give an empty vector, so the caller can compare
// sizes without treating screens without dividers as a special case.
std::vector<DividerRecord> dividers_of(const ScreenEntry& s) {
  std::vector<DividerRecord> out;
  for (const DividerRecord* d = s.dividers; d != nullptr && d->kind != kEndMarker; ++d)
    out.push_back(*d);
  return out;
}

// Compares the corners by value, so two screens may keep equal frames in different objects and
// still match.
bool same(const WindowRect& a, const WindowRect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// clang-format off
const ScreenCase kScreens[] = {
    {0,  {2, 0, 23, 79},  "**** SUBJECT ****", 12, {}, 0},
    {1,  {2, 0, 22, 79},  "**** NEIGHBORHOOD ****", 45, {{10, 0, 1, 79}, {10, 22, 0, 13}, {10, 41, 0, 13}, {10, 62, 0, 13}}, 0},
    {2,  {3, 13, 19, 64}, "**** NEIGHBORHOOD ****", 11, {}, 0},
    {3,  {3, 6, 13, 73},  "**** NEIGHBORHOOD ****", 2, {}, 0},
    {4,  {2, 0, 22, 79},  "**** SITE ****", 11, {{12, 0, 1, 79}, {12, 34, 0, 11}}, 0},
    {5,  {3, 5, 21, 73},  "**** SITE ****", 3, {{15, 5, 1, 68}}, 0},
    {6,  {2, 28, 23, 51}, "**** SALES COMPARISON ITEM LABELS ****", 16, {}, 0},
    {7,  {19, 0, 22, 79}, "**** SALES COMPARISON ANALYSIS ****", 45, {{3, 13, 0, 20}, {3, 35, 0, 20}, {3, 57, 0, 20}}, 1},
    {8,  {19, 0, 22, 79}, "**** SALES COMPARISON ANALYSIS ****", 45, {{3, 13, 0, 20}, {3, 35, 0, 20}, {3, 57, 0, 20}}, 2},
    {9,  {19, 0, 22, 79}, "**** SALES COMPARISON ANALYSIS ****", 45, {{3, 13, 0, 20}, {3, 35, 0, 20}, {3, 57, 0, 20}}, 3},
    {10, {19, 0, 22, 79}, "**** SALES COMPARISON ANALYSIS ****", 45, {{3, 13, 0, 20}, {3, 35, 0, 20}, {3, 57, 0, 20}}, 4},
    {11, {3, 0, 21, 79},  "**** COMMENTS ON SALES COMPARISON ****", 22, {{7, 0, 1, 79}, {3, 13, 0, 5}, {3, 35, 0, 5}, {3, 57, 0, 5}}, 0},
    {12, {3, 0, 23, 79},  "**** FINAL RECONCILIATION ****", 7, {}, 0},
    {13, {3, 18, 17, 60}, "**** COMMENTS ****", 7, {}, 0},
    {14, {1, 0, 23, 79},  "**** Invoice ****", 4, {}, 0},
    {15, {2, 0, 23, 79},  "**** LETTER OF TRANSMITTAL ****", 4, {{13, 0, 1, 79}, {15, 0, 1, 79}}, 0},
    {16, {19, 0, 22, 79}, "**** SALES COMPARISON ANALYSIS ****", 45, {{3, 13, 0, 20}, {3, 35, 0, 20}, {3, 57, 0, 20}}, 2},
    {17, {19, 0, 22, 79}, "**** SALES COMPARISON ANALYSIS ****", 45, {{3, 13, 0, 20}, {3, 35, 0, 20}, {3, 57, 0, 20}}, 3},
    {18, {19, 0, 22, 79}, "**** SALES COMPARISON ANALYSIS ****", 45, {{3, 13, 0, 20}, {3, 35, 0, 20}, {3, 57, 0, 20}}, 4},
    {19, {2, 0, 23, 79},  "**** ADDITIONAL COMMENTS ****", 2, {}, 0},
    {20, {2, 0, 23, 79},  "**** ADDITIONAL COMMENTS ****", 2, {}, 0},
    {21, {2, 0, 23, 79},  "**** ADDITIONAL COMMENTS ****", 2, {}, 0},
    {22, {2, 0, 23, 79},  "**** ADDITIONAL COMMENTS ****", 2, {}, 0},
    {23, {2, 0, 23, 79},  "**** ADDITIONAL COMMENTS ****", 2, {}, 0},
    {24, {2, 0, 23, 79},  "**** ADDITIONAL COMMENTS ****", 2, {}, 0},
    {25, {1, 0, 23, 79},  "*** EXTRA PHOTO PAGES ***", 8, {{8, 0, 1, 79}, {8, 26, 0, 16}, {8, 53, 0, 16}}, 0},
    {26, {1, 0, 23, 79},  "*** EXTRA PHOTO PAGES ***", 8, {{8, 0, 1, 79}, {8, 26, 0, 16}, {8, 53, 0, 16}}, 0},
    {27, {1, 0, 23, 79},  "*** EXTRA PHOTO PAGES ***", 8, {{8, 0, 1, 79}, {8, 26, 0, 16}, {8, 53, 0, 16}}, 0},
    {28, {2, 0, 23, 79},  "*** OPTIONS ***", 5, {}, 0},
    {29, {2, 0, 23, 79},  "*** CUSTOM ***", 2, {}, 0},
};
// clang-format on

TEST(ScreenLayout, FramesTitlesDividersAndGridColumns) {
  // The four E to H rows differ here in grid_column alone, 1 to 4. The O to Q rows run from 2 to
  // 4, because the subject column has no screen of its own in that group.
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.row);
    const ScreenEntry& s = screen_table[c.row];
    // The frame is dereferenced on the next line, so a missing one has to end the test here.
    ASSERT_NE(s.frame, nullptr);
    EXPECT_TRUE(same(*s.frame, c.frame));
    EXPECT_STREQ(s.title, c.title);
    EXPECT_EQ(label_count(s.labels), c.label_count);
    // The title is also drawn: it is the label on row 1.
    bool title_drawn = false;
    // The && binds tighter than |=, so the flag turns true at the first label that is on row 1 and
    // carries the title, and stays true. Wrapping the label in std::string makes this a comparison
    // of characters, not of addresses.
    for (int i = 0; i < label_count(s.labels); ++i)
      title_drawn |= s.labels[i].row == 1 && std::string(s.labels[i].text) == c.title;
    EXPECT_TRUE(title_drawn);
    std::vector<DividerRecord> got = dividers_of(s);
    // The sizes must agree before the loop below, which uses one index for both vectors.
    ASSERT_EQ(got.size(), c.dividers.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].row, c.dividers[i].row);
      EXPECT_EQ(got[i].col, c.dividers[i].col);
      EXPECT_EQ(got[i].kind, c.dividers[i].kind);
      EXPECT_EQ(got[i].length, c.dividers[i].length);
    }
    EXPECT_EQ(s.grid_column, c.grid_column);
    // Only screen A has an inner frame.
    EXPECT_EQ(s.inner_frame != nullptr, c.row == 0);
  }
  // Checked after the loop, which has already shown that row 0 has an inner frame to dereference.
  EXPECT_TRUE(same(*screen_table[0].inner_frame, WindowRect{17, 60, 23, 79}));
}

// One static label: screen_row selects the screen, while row and col give the label's place on the
// display and are what it is searched by.
struct LabelCase {
  int screen_row;
  int row, col, colour;
  const char* text;
};

// clang-format off
const LabelCase kLabels[] = {
    {0,  17, 79, 3, "\xB4"},
    {0,  23, 60, 3, "\xC1"},
    {0,   0, 29, 0, "Land Appraisal Report"},
    {0,  22, 64, 1, "PUD"},
    {1,  15, 64, 1, "$ (000) (yrs.)"},
    {1,  21, 20, 0, "%"},
    {1,   9, 24, 1, "Under 3 Months"},
    {2,   4, 15, 0, "NEIGHBORHOOD ANALYSIS"},
    {2,   5, 62, 1, "4"},
    {3,   1, 29, 0, "**** NEIGHBORHOOD ****"},
    {4,  14, 68, 1, "Pub. Priv."},
    {5,  13,  8, 1, "FEMA Flood Hazard:"},
    {6,  22, 30, 1, "of Subject"},
    {7,   3, 13, 3, "\xB3"},
    {7,  19, 57, 3, "\xC5"},
    {7,   6,  0, 2, "N/A          "},
    {7,   8, 24, 2, "N/A        "},
    {7,   7, 14, 2, "N/A       "},
    {7,   3, 60, 1, "COMPARABLE NO. 3"},
    {11,  6, 70, 1, "$"},
    {12, 12, 43, 1, "19"},
    {13, 12, 21, 1, "Discount Points and Other Concessions"},
    {14, 17, 39, 1, "Amount Due:"},
    {15, 16,  2, 0, "STATIONERY HEADING & FOOTING TEXT"},
    {16,  3, 16, 1, "COMPARABLE NO. 4"},
    {16, 19, 35, 3, "\xC5"},
    {22,  1, 25, 0, "**** ADDITIONAL COMMENTS ****"},
    {26,  5, 50, 1, "4.0 x 6.0 inch photos"},
    {27,  7, 24, 1, "Stationery"},
    {28, 23, 30, 1, "F1 to Return to Menu"},
    {29,  1, 33, 0, "*** CUSTOM ***"},
};
// clang-format on

TEST(ScreenLayout, StaticLabelsKeepTheirExactBytes) {
  for (const LabelCase& c : kLabels) {
    SCOPED_TRACE(testing::Message()
                 << "screen row " << c.screen_row << " at " << c.row << "," << c.col);
    // The lookup returns the first label at exactly this position, or null when none starts there.
    // A label that moved by one column therefore fails at the assertion below instead of being
    // read through a null pointer.
    const LabelEntry* label = tables_test::label_at(c.screen_row, c.row, c.col);
    ASSERT_NE(label, nullptr);
    // The whole string is compared, so trailing blanks count. The "N/A" labels of screen row 7 are
    // padded to different lengths, and a changed padding would fail here even though the visible
    // letters are the same.
    EXPECT_EQ(std::string(label->text), std::string(c.text));
    EXPECT_EQ(label->colour, c.colour);
  }
}

// The headings are reached through kGridHeadingLabel, which gives a label's index in the array.
// Adding or moving a label ahead of a heading shifts that index and needs the constant changed
// with it.
TEST(ScreenLayout, GridHeadingsSitAtTheirLabelIndexes) {
  const char* kEh[] = {"SUBJECT", "COMPARABLE NO. 1", "COMPARABLE NO. 2", "COMPARABLE NO. 3"};
  const char* kOq[] = {"SUBJECT", "COMPARABLE NO. 4", "COMPARABLE NO. 5", "COMPARABLE NO. 6"};
  // Columns count from 1 while the arrays of expected texts start at 0, hence column - 1. Column 4
  // reads kEh[3], "COMPARABLE NO. 3", and kOq[3], "COMPARABLE NO. 6"; column 1 is the subject in
  // both grids.
  for (int column = 1; column <= 4; ++column) {
    const LabelEntry& eh = screen_table[7].labels[kGridHeadingLabel[column]];
    const LabelEntry& oq = screen_table[16].labels[kGridHeadingLabel[column]];
    EXPECT_STREQ(eh.text, kEh[column - 1]);
    EXPECT_STREQ(oq.text, kOq[column - 1]);
    EXPECT_EQ(eh.row, 3);
    // Colour 1 is the plain state in the constant table; a highlight is stored elsewhere and does
    // not alter it.
    EXPECT_EQ(eh.colour, 1);
    EXPECT_EQ(oq.colour, 1);
  }
}

// The expected geometry of the field named by code. The capacity is the first stretch plus whole
// continuation lines: B-3-1 has 28 + 8 * 48 = 412 and R-1-1 has 96 + 16 * 48 = 864. Where
// first_width is larger than split, it already takes in one continuation line, as in I-1-1 with 77
// = 29 + 48.
struct GeometryCase {
  const char* code;
  TextGeometry shape;
};

// clang-format off
const GeometryCase kGeometries[] = {
    {"B-3-1",  {412,  4, 19, 28, 28,  5,  9, 96, 48}},
    {"C-2-12", {231, 16, 18, 39, 39, 17,  9, 96, 48}},
    {"I-1-1",  {269,  9, 40, 77, 29, 10, 21, 96, 48}},
    {"I-1-2",  {169, 16, 44, 73, 25, 17, 21, 96, 48}},
    {"J-1-1",  {276,  5, 24, 84, 36,  6, 24, 96, 48}},
    {"J-1-6",  { 80, 15, 20, 80, 40, 16, 20, 80, 40}},
    {"J-1-8",  { 80, 19, 20, 80, 40, 20, 20, 80, 40}},
    {"R-1-1",  {864,  4, 16, 96, 48,  5, 16, 96, 48}},
    {"R-3-1",  {864,  4, 16, 96, 48,  5, 16, 96, 48}},
    {"R-6-1",  {864,  4, 16, 96, 48,  5, 16, 96, 48}},
    // One-line fields, and a group head whose layout byte is a choice string.
    {"A-1-3",  { 37,  5, 20, 37, 37,  0,  0,  0,  0}},
    {"L-1-8",  { 10,  9, 59, 10, 10,  0,  0,  0,  0}},
    {"A-1-19", {  1, 19, 62,  1,  1,  0,  0,  0,  0}},
};
// clang-format on

TEST(ScreenLayout, GeometriesOfTextFields) {
  for (const GeometryCase& c : kGeometries) {
    SCOPED_TRACE(c.code);
    int row = -1, index = -1;
    // Both indexes start at -1, so a code that does not parse must stop the test before they are
    // used for the geometry.
    ASSERT_TRUE(tables_test::parse_code(c.code, &row, &index));
    // A field without a multi-line layout still gets a geometry: capacity, first_width and split
    // are all its width, and the continuation members are 0. A-1-3 gives 37 for the first three.
    const TextGeometry g = field_geometry(row, index);
    EXPECT_EQ(g.capacity, c.shape.capacity);
    EXPECT_EQ(g.row, c.shape.row);
    EXPECT_EQ(g.column, c.shape.column);
    EXPECT_EQ(g.first_width, c.shape.first_width);
    EXPECT_EQ(g.split, c.shape.split);
    EXPECT_EQ(g.next_row, c.shape.next_row);
    EXPECT_EQ(g.continuation_column, c.shape.continuation_column);
    EXPECT_EQ(g.pair_width, c.shape.pair_width);
    EXPECT_EQ(g.continuation_width, c.shape.continuation_width);
  }
}

TEST(ScreenLayout, EveryMultiLineFieldHoldsItsWidth) {
  // A geometry's capacity is the width of the field that uses it, and the field starts where
  // its geometry does.
  for (int row = 0; row < kScreenCount; ++row) {
    const FieldEntry* fields = screen_table[row].fields;
    for (int i = 0; i < field_count(fields); ++i) {
      // Layout 0 means the field has no entry in the geometry table. The type is tested first
      // because the layout of other field types can mean something else, such as a choice string,
      // and must not be used as an index.
      if (!is_text_like(fields[i].type()) || fields[i].layout == 0) continue;
      // The layout is an index into this screen's own geometry array, so the same number may mean
      // different shapes on two screens.
      const TextGeometry& g = screen_table[row].geometries[fields[i].layout];
      // Row and index are printed with each failure, since the field has no code at hand here.
      EXPECT_EQ(g.capacity, fields[i].width) << row << " " << i;
      EXPECT_EQ(g.row, fields[i].row) << row << " " << i;
      EXPECT_EQ(g.column, fields[i].col) << row << " " << i;
    }
  }
}

}  // namespace
