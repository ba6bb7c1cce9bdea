// Spot checks of fields on every screen: the label, its place, the value's place and width,
// and the type, colour, decimals, number-format class and layout bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form/screen_tables.h"
#include "support/module_fixture.h"
#include "tables/table_lookup.h"

namespace {

using namespace form;

// Compares a sample of form fields with the screen tables, then checks some properties of the
// tables as a whole. Each FieldCase row becomes a parameterised test of its own, which looks the
// entry up by its code and compares it member by member. A second test walks the same sample to
// see which screens it touches, and the last leaves the sample aside and walks the value tables.
// The tests only read the tables, so they do not depend on one another's order.
struct FieldCase {
  const char* code;
  const char* label;
  // The label's place is kept apart from the value's: E-1-3 has its label at row 23, column 30,
  // but its value at row 7, column 1. Cases such as A-1-22 put 0 in both, with an empty label, and
  // their label position is not compared.
  int label_row, label_col;
  int row, col, width;
  // For the head of a box group, layout is one less than the number of boxes: A-1-19 heads four
  // boxes and has layout 3. It is compared for the other types too.
  int type, colour, decimals, number_class, layout;
};

// clang-format off
const FieldCase kFields[] = {
    {"A-1-1",  "File Number:", 3, 2, 3, 15, 15, FIELD_TEXT, 6, 0, 0, 0},
    {"A-1-11", "Sale Price:", 13, 2, 13, 15, 12, FIELD_NUMBER, 6, 0, 0, 0},
    {"A-1-13", "Loan charges/concessions to be paid by seller:", 15, 2, 15, 50, 22, FIELD_NUMBER, 6, 2, 0, 0},
    {"A-1-17", "Client:", 19, 2, 19, 10, 42, FIELD_TEXT, 6, 0, 0, 0},
    {"A-1-18", "Client:", 19, 2, 21, 2, 51, FIELD_TEXT, 6, 0, 0, 0},
    {"A-1-19", "PROPERTY RIGHTS", 18, 62, 19, 62, 1, FIELD_GROUP, 6, 0, 0, 3},
    {"A-1-22", "", 0, 0, 22, 62, 1, FIELD_BOX, 6, 0, 0, 0},
    {"B-1-25", "", 0, 0, 21, 16, 4, FIELD_CALC_NUMBER, 8, 0, 0, 0},
    {"B-1-30", "To:", 19, 24, 20, 25, 16, FIELD_TEXT, 6, 0, 0, 0},
    {"B-1-32", "OCCUPANCY", 12, 47, 14, 60, 1, FIELD_GROUP, 6, 0, 0, 1},
    {"B-1-42", "Predominant", 20, 65, 21, 73, 5, FIELD_NUMBER, 6, 0, 0, 0},
    {"B-2-33", "Protection from Detrimental Cond.", 15, 15, 15, 53, 10, FIELD_GROUP_TEXT, 6, 0, 0, 3},
    {"B-2-48", "", 0, 0, 18, 62, 1, FIELD_BOX, 6, 0, 0, 0},
    {"B-3-1",  "COMMENTS:", 4, 9, 4, 19, 412, FIELD_TEXT, 6, 0, 0, 1},
    {"C-1-8",  "Electricity:", 17, 2, 17, 18, 1, FIELD_CHAR, 6, 0, 0, 0},
    {"C-1-19", "Street:", 17, 36, 17, 69, 6, FIELD_GROUP_TEXT, 6, 0, 0, 1},
    {"C-2-10", "No:", 13, 44, 13, 48, 9, FIELD_TEXT, 6, 0, 0, 0},
    {"C-2-12", "COMMENTS:", 16, 8, 16, 18, 231, FIELD_TEXT, 6, 0, 0, 1},
    {"D-1-1",  "Price/", 8, 30, 8, 37, 10, FIELD_TEXT, 6, 0, 0, 0},
    {"D-1-5",  "", 0, 0, 19, 30, 14, FIELD_TEXT, 6, 0, 0, 0},
    {"E-1-3",  "*** Sales Price ***", 23, 30, 7, 1, 12, FIELD_NUMBER, 6, 0, 0, 0},
    {"E-1-4",  "", 0, 0, 8, 0, 10, FIELD_RTEXT, 6, 0, 0, 0},
    {"E-1-87", "", 0, 0, 21, 14, 5, FIELD_CALC_NUMBER, 8, 2, 0, 0},
    {"F-1-15", "*** Proximity to Subject ***", 23, 25, 6, 14, 21, FIELD_TEXT, 6, 0, 0, 0},
    {"F-1-20", "*** Sales or Financing Concessions ***", 23, 20, 10, 28, 7, FIELD_RTEXT, 6, 0, 1, 0},
    {"G-1-41", "", 0, 0, 8, 36, 10, FIELD_RTEXT, 6, 0, 0, 0},
    {"G-1-49", "*** Location ***", 23, 31, 13, 36, 13, FIELD_TEXT, 6, 0, 0, 0},
    {"H-1-76", "*** Site/View ***", 23, 31, 14, 72, 7, FIELD_RTEXT, 6, 0, 1, 0},
    {"H-1-97", "", 0, 0, 21, 71, 8, FIELD_CALC, 8, 0, 0, 0},
    {"I-1-1",  "Comments on Sales Comparison:", 9, 6, 9, 40, 269, FIELD_TEXT, 6, 0, 0, 1},
    {"I-1-2",  "Comments and Conditions of Appraisal:", 16, 6, 16, 44, 169, FIELD_TEXT, 6, 0, 0, 2},
    {"I-1-12", "", 0, 0, 5, 71, 8, FIELD_CALC, 8, 0, 0, 0},
    {"J-1-4",  "to be", 12, 49, 12, 57, 11, FIELD_NUMBER, 6, 0, 0, 0},
    {"J-1-8",  "Certification:", 19, 2, 19, 20, 80, FIELD_TEXT, 6, 0, 0, 3},
    {"J-1-9",  "Inspect", 18, 71, 18, 53, 1, FIELD_GROUP, 6, 0, 0, 1},
    {"K-1-1",  "Sale Price:", 6, 21, 6, 39, 13, FIELD_RTEXT, 6, 2, 0, 0},
    {"K-1-7",  "Source:", 16, 21, 16, 30, 22, FIELD_TEXT, 6, 0, 0, 0},
    {"L-1-18", "Tax @", 15, 39, 15, 45, 5, FIELD_TEXT, 6, 3, 0, 0},
    {"L-1-19", "Tax @", 15, 39, 15, 59, 10, FIELD_NUMBER, 8, 2, 0, 0},
    {"L-1-21", "", 0, 0, 17, 59, 10, FIELD_CALC_NUMBER, 8, 2, 0, 0},
    {"L-1-35", "", 0, 0, 0, 0, 80, FIELD_HIDDEN, 8, 0, 0, 0},
    {"M-1-11", "Property Description (type):", 14, 2, 14, 31, 46, FIELD_TEXT, 6, 0, 0, 0},
    {"M-1-17", "Firm Phone:", 22, 2, 22, 15, 62, FIELD_TEXT, 6, 0, 0, 0},
    {"O-1-1",  "*** Address ***", 23, 32, 4, 0, 13, FIELD_CALC, 6, 0, 0, 0},
    {"O-1-12", "", 0, 0, 18, 0, 13, FIELD_CALC, 6, 0, 0, 0},
    {"P-1-24", "*** Date of Sale/Time ***", 23, 27, 12, 28, 7, FIELD_RTEXT, 6, 0, 1, 0},
    {"Q-1-64", "*** Sales Price ***", 23, 30, 7, 69, 10, FIELD_NUMBER, 6, 0, 0, 0},
    {"Q-1-96", "", 0, 0, 21, 64, 5, FIELD_CALC_NUMBER, 8, 2, 0, 0},
    {"R-1-1",  "", 0, 0, 4, 16, 864, FIELD_TEXT, 6, 0, 0, 1},
    {"R-6-1",  "", 0, 0, 4, 16, 864, FIELD_TEXT, 6, 0, 0, 1},
    {"S-1-2",  "Page Layout:", 4, 8, 4, 21, 1, FIELD_GROUP_PLAIN, 6, 0, 0, 3},
    {"S-2-6",  "Photo Size:", 4, 35, 4, 47, 1, FIELD_GROUP_PLAIN, 6, 0, 0, 1},
    {"S-2-21", "Photo 2", 9, 36, 11, 28, 24, FIELD_TEXT, 6, 0, 0, 0},
    {"S-3-43", "Photo 3", 9, 63, 22, 55, 24, FIELD_TEXT, 6, 0, 0, 0},
    {"T-1-1",  "Calculate Site Area as ACRES (y/n):", 5, 5, 5, 41, 1, FIELD_CHAR, 6, 0, 0, 0},
    {"T-1-4",  "Calculate Indicated Value By Price/           ", 8, 5, 8, 52, 1, FIELD_CHAR, 6, 0, 0, 0},
    {"T-1-5",  "Decimal Points of Indicated Value (0,1,2,3):", 9, 5, 9, 52, 1, FIELD_CHAR, 6, 0, 0, 0},
    {"T-1-25", "", 0, 0, 0, 0, 1, FIELD_HIDDEN, 6, 0, 0, 0},
    {"U-1-1",  "", 3, 2, 3, 28, 50, FIELD_HIDDEN, 6, 0, 0, 0},
    {"U-1-20", "", 22, 2, 22, 28, 50, FIELD_HIDDEN, 6, 0, 0, 0},
};
// clang-format on

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.code; }

// The parameterised base resets machine and module around each case, and a failure in one case
// leaves the others running.
class FieldSpotCheck : public test_support::ModuleParamFixture<FieldCase> {};

TEST_P(FieldSpotCheck, MatchesTheInventory) {
  const FieldCase& c = GetParam();
  const FieldEntry* f = tables_test::field_by_code(c.code);
  // The lookup gives null for a code that names no field, so the test has to stop here before f is
  // read.
  ASSERT_NE(f, nullptr);
  // Compares characters, not pointers, and blanks count: the label of T-1-4 ends in a run of them.
  EXPECT_STREQ(f->label, c.label);
  // An empty label alone does not skip the position. U-1-1 has no label text but gives row 3, so
  // its row and column are compared; A-1-22 has neither text nor row and is passed over.
  if (c.label[0] != '\0' || c.label_row != 0) {
    EXPECT_EQ(f->label_row, c.label_row);
    EXPECT_EQ(f->label_col, c.label_col);
  }
  EXPECT_EQ(f->row, c.row);
  EXPECT_EQ(f->col, c.col);
  EXPECT_EQ(f->width, c.width);
  EXPECT_EQ(f->type(), c.type);
  EXPECT_EQ(f->colour(), c.colour);
  EXPECT_EQ(f->decimals(), c.decimals);
  EXPECT_EQ(f->number_class(), c.number_class);
  EXPECT_EQ(f->layout, c.layout);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FieldSpotCheck, ::testing::ValuesIn(kFields),
                         [](const auto& info) {
                           // Google Test allows only letters, digits and underscores in these
                           // names, so A-1-11 becomes A_1_11. The names must also differ, so a
                           // code can stand in kFields only once.
                           std::string name = info.param.code;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

// Guards the sample itself: taking the last case of a screen out of kFields fails here, unless the
// screen is one of the rows excused below.
TEST(FieldInventory, SpotChecksReachEveryScreen) {
  bool seen[kScreenCount] = {};
  for (const FieldCase& c : kFields) {
    int row = -1, index = -1;
    // Only a parsed code gives a usable row; the -1 it starts with must not index the array. A
    // code that fails to parse marks nothing, so its screen can still be reported as not seen.
    if (tables_test::parse_code(c.code, &row, &index)) seen[row] = true;
  }
  for (int row = 0; row < kScreenCount; ++row) {
    // Rows 20-23 (R-2 to R-5) are like R-1 and R-6; every other row has its own case.
    if (row >= 20 && row <= 23) continue;
    // EXPECT lets the loop go on, so one run lists all the screens without a case.
    EXPECT_TRUE(seen[row]) << "screen row " << row;
  }
}

TEST(FieldInventory, KnownTypesOnlyAndNoCodeFields) {
  // Goes by value table, not by screen, so the table that screens E to H share is visited once and
  // not four times.
  for (int t = 0; t < kValueTableCount; ++t) {
    const FieldEntry* fields = value_tables[t].fields;
    for (int i = 0; i < field_count(fields); ++i) {
      const int type = fields[i].type();
      // Types up to FIELD_HIDDEN pass as a range, and FIELD_RTEXT is let in by name. A new type
      // above FIELD_HIDDEN has to be added here before a table may use it.
      EXPECT_TRUE(type <= FIELD_HIDDEN || type == FIELD_RTEXT) << value_tables[t].name << " " << i;
      // Stated apart from the range, so FIELD_CODE is refused wherever its number lies.
      EXPECT_NE(type, FIELD_CODE);
      // Hidden fields are held to this as well: T-1-25 is never given a place beyond 0, 0 but
      // still has width 1.
      EXPECT_GT(fields[i].width, 0);
    }
  }
}

}  // namespace
