// Every one of the 30 screens drawn from an empty and from a filled report, checked at a few
// places against the screen inventory: title, frame, a static label, a field's label and its
// empty look or value, a box, a computed field, the continuation marker of a long text field
// and the highlighted heading of the grid column.
#include <gtest/gtest.h>

#include <string>

#include "pagedraw/page_draw_fixture.h"

namespace pagedraw_test {
namespace {

using console_test::attribute_of;

// Draws each screen of a table twice, with cleared and with filled values, and compares chosen
// cells with the table. A ScreenCase gathers the small structs below, and an expectation left as
// {} has row -1 or a null code and is skipped, so a screen lists only what it has. The fixture
// clears the report, the test fills it if asked, stands on the screen and draws it, and only then
// reads screen memory. The same table row serves both runs: the test derives the empty or filled
// look from the field's position and width.
struct Text {
  int row = -1, col = 0;
  const char* text = nullptr;
  int colour = 0;
};
struct TextField {  // a text-like field shown on one line of n columns from (row, col)
  const char* code = nullptr;
  Text label;  // row -1: no label is drawn (grid screens, fields without one)
  // For a field that runs over several lines, n is the width of its first line only.
  int row = 0, col = 0, n = 0;
};
// A box takes one cell: "_" in colour 6 when empty, "X" in colour 7 when marked.
struct Box {
  const char* code = nullptr;
  int row = 0, col = 0;
};
struct Computed {
  const char* code = nullptr;
  // The colour is part of the case because computed fields differ: the totals here use 8, while
  // the copied-width fields such as O-1-1 use 6.
  int row = 0, col = 0, width = 0, colour = 0;
  bool zero_when_cleared = false;  // type 6: the cleared value is a number, not empty
};
// The sign before a continuation line of a long text field, "+" or "-", always expected in colour
// 6.
struct Marker {
  int row = -1, col = 0;
  char ch = 0;
};

struct ScreenCase {
  // Row of the screen in form::screen_table, also used in the test name.
  int screen;
  Text title;
  int frame_bottom, frame_right;  // the frame's bottom-right corner
  Text label;
  TextField text;
  Box box;
  Computed computed;
  Marker marker;
  Text heading;  // grid screens: the current column's heading, in colour 5
};

// Same value as the default row of a Text, so expect_text would skip such a label as well.
constexpr int kNoLabel = -1;

// clang-format off
const ScreenCase kScreens[] = {
    {0,  {1, 31, "**** SUBJECT ****", 0}, 23, 79, {13, 14, "$", 1},
     {"A-1-1", {3, 2, "File Number:", 4}, 3, 15, 15}, {"A-1-19", 19, 62}, {}, {}, {}},
    {1,  {1, 29, "**** NEIGHBORHOOD ****", 0}, 22, 79, {4, 24, "Urban", 1},
     {"B-1-19", {14, 2, "Single Family", 4}, 14, 16, 4}, {"B-1-1", 4, 22},
     {"B-1-25", 21, 16, 4, 8, true}, {}, {}},
    {2,  {1, 29, "**** NEIGHBORHOOD ****", 0}, 19, 64, {4, 15, "NEIGHBORHOOD ANALYSIS", 0},
     {}, {"B-2-1", 7, 53}, {}, {}, {}},
    {3,  {1, 29, "**** NEIGHBORHOOD ****", 0}, 13, 73, {0, 29, "Land Appraisal Report", 0},
     {"B-3-1", {4, 9, "COMMENTS:", 4}, 4, 19, 28}, {}, {}, {5, 8, '-'}, {}},
    {4,  {1, 33, "**** SITE ****", 0}, 22, 79, {9, 30, "HIGHEST & BEST USE", 1},
     {"C-1-1", {3, 2, "Dimensions:", 4}, 3, 14, 55}, {"C-1-8", 17, 18}, {}, {}, {}},
    {5,  {1, 33, "**** SITE ****", 0}, 21, 73, {13, 8, "FEMA Flood Hazard:", 1},
     {"C-2-1", {4, 8, "Topography:", 4}, 4, 37, 20}, {}, {}, {17, 8, '-'}, {}},
    {6,  {1, 21, "**** SALES COMPARISON ITEM LABELS ****", 0}, 23, 51, {3, 38, "ITEM", 1},
     {"D-1-1", {8, 30, "Price/", 4}, 8, 37, 10}, {}, {}, {}, {}},
    {7,  {1, 22, "**** SALES COMPARISON ANALYSIS ****", 0}, 22, 79, {20, 15, "GROSS", 1},
     {"E-1-1", {kNoLabel}, 4, 0, 13}, {}, {"E-1-85", 21, 1, 12, 8, true}, {},
     {3, 3, "SUBJECT", 5}},
    {8,  {1, 22, "**** SALES COMPARISON ANALYSIS ****", 0}, 22, 79, {20, 15, "GROSS", 1},
     {"F-1-1", {kNoLabel}, 4, 0, 13}, {}, {"F-1-85", 21, 1, 12, 8, true}, {},
     {3, 16, "COMPARABLE NO. 1", 5}},
    {9,  {1, 22, "**** SALES COMPARISON ANALYSIS ****", 0}, 22, 79, {20, 15, "GROSS", 1},
     {"G-1-1", {kNoLabel}, 4, 0, 13}, {}, {"G-1-85", 21, 1, 12, 8, true}, {},
     {3, 38, "COMPARABLE NO. 2", 5}},
    {10, {1, 22, "**** SALES COMPARISON ANALYSIS ****", 0}, 22, 79, {20, 15, "GROSS", 1},
     {"H-1-1", {kNoLabel}, 4, 0, 13}, {}, {"H-1-85", 21, 1, 12, 8, true}, {},
     {3, 60, "COMPARABLE NO. 3", 5}},
    {11, {1, 21, "**** COMMENTS ON SALES COMPARISON ****", 0}, 21, 79, {4, 3, "SUBJECT", 1},
     {"I-1-1", {9, 6, "Comments on Sales Comparison:", 4}, 9, 40, 29}, {},
     {"I-1-3", 6, 1, 12, 8, true}, {10, 20, '+'}, {}},
    {12, {1, 25, "**** FINAL RECONCILIATION ****", 0}, 23, 79, {22, 2, "Review Status:", 1},
     {"J-1-2", {12, 2, "Estimated value as of", 4}, 12, 24, 19}, {"J-1-9", 18, 53}, {},
     {6, 23, '+'}, {}},
    {13, {1, 31, "**** COMMENTS ****", 0}, 17, 60, {4, 25, "LENDER DISCRETIONARY USE", 0},
     {"K-1-1", {6, 21, "Sale Price:", 4}, 6, 39, 13}, {}, {}, {}, {}},
    {14, {1, 31, "**** Invoice ****", 0}, 23, 79, {17, 39, "Amount Due:", 1},
     {"L-1-1", {2, 11, "Invoice Date:", 4}, 2, 25, 18}, {}, {"L-1-21", 17, 59, 10, 8, true}, {},
     {}},
    {15, {1, 24, "**** LETTER OF TRANSMITTAL ****", 0}, 23, 79, {3, 2, "LETTER OF TRANSMITTAL", 0},
     {"M-1-1", {3, 53, "Date:", 4}, 3, 59, 18}, {}, {}, {}, {}},
    {16, {1, 22, "**** SALES COMPARISON ANALYSIS ****", 0}, 22, 79, {20, 15, "GROSS", 1},
     {"O-1-13", {kNoLabel}, 4, 14, 21}, {}, {"O-1-1", 4, 0, 13, 6, false}, {},
     {3, 16, "COMPARABLE NO. 4", 5}},
    {17, {1, 22, "**** SALES COMPARISON ANALYSIS ****", 0}, 22, 79, {20, 15, "GROSS", 1},
     {"P-1-13", {kNoLabel}, 4, 14, 21}, {}, {"P-1-1", 4, 0, 13, 6, false}, {},
     {3, 38, "COMPARABLE NO. 5", 5}},
    {18, {1, 22, "**** SALES COMPARISON ANALYSIS ****", 0}, 22, 79, {20, 15, "GROSS", 1},
     {"Q-1-13", {kNoLabel}, 4, 14, 21}, {}, {"Q-1-1", 4, 0, 13, 6, false}, {},
     {3, 60, "COMPARABLE NO. 6", 5}},
    {19, {1, 25, "**** ADDITIONAL COMMENTS ****", 0}, 23, 79, {0, 29, "Land Appraisal Report", 0},
     {"R-1-1", {kNoLabel}, 4, 16, 48}, {}, {}, {5, 15, '+'}, {}},
    {20, {1, 25, "**** ADDITIONAL COMMENTS ****", 0}, 23, 79, {0, 29, "Land Appraisal Report", 0},
     {"R-2-1", {kNoLabel}, 4, 16, 48}, {}, {}, {6, 15, '-'}, {}},
    {21, {1, 25, "**** ADDITIONAL COMMENTS ****", 0}, 23, 79, {0, 29, "Land Appraisal Report", 0},
     {"R-3-1", {kNoLabel}, 4, 16, 48}, {}, {}, {7, 15, '+'}, {}},
    {22, {1, 25, "**** ADDITIONAL COMMENTS ****", 0}, 23, 79, {0, 29, "Land Appraisal Report", 0},
     {"R-4-1", {kNoLabel}, 4, 16, 48}, {}, {}, {5, 15, '+'}, {}},
    {23, {1, 25, "**** ADDITIONAL COMMENTS ****", 0}, 23, 79, {0, 29, "Land Appraisal Report", 0},
     {"R-5-1", {kNoLabel}, 4, 16, 48}, {}, {}, {5, 15, '+'}, {}},
    {24, {1, 25, "**** ADDITIONAL COMMENTS ****", 0}, 23, 79, {0, 29, "Land Appraisal Report", 0},
     {"R-6-1", {kNoLabel}, 4, 16, 48}, {}, {}, {5, 15, '+'}, {}},
    {25, {1, 27, "*** EXTRA PHOTO PAGES ***", 0}, 23, 79, {4, 24, "1 Photo", 1},
     {"S-1-1", {2, 8, "Page Title:", 4}, 2, 20, 50}, {"S-1-2", 4, 21}, {}, {}, {}},
    {26, {1, 27, "*** EXTRA PHOTO PAGES ***", 0}, 23, 79, {4, 24, "1 Photo", 1},
     {"S-2-1", {2, 8, "Page Title:", 4}, 2, 20, 50}, {"S-2-2", 4, 21}, {}, {}, {}},
    {27, {1, 27, "*** EXTRA PHOTO PAGES ***", 0}, 23, 79, {4, 24, "1 Photo", 1},
     {"S-3-1", {2, 8, "Page Title:", 4}, 2, 20, 50}, {"S-3-2", 4, 21}, {}, {}, {}},
    {28, {1, 32, "*** OPTIONS ***", 0}, 23, 79, {4, 2, "Site Area Options", 1},
     {}, {"T-1-1", 5, 41}, {}, {}, {}},
    {29, {1, 33, "*** CUSTOM ***", 0}, 23, 79, {0, 29, "Land Appraisal Report", 0},
     {}, {}, {}, {}, {}},
};
// clang-format on

// What the filled report holds: "Val" in text-like fields, "X" in boxes, "77" in computed
// fields, "H" in hidden ones.
void fill_every_value() {
  // Goes through the value tables themselves, not the screens, and stops each one at its end
  // marker, so fields no case looks at are filled too.
  for (int t = 0; t < form::kValueTableCount; ++t)
    for (int i = 0; !form::value_tables[t].fields[i].is_end(); ++i) {
      const form::FieldEntry* f = &form::value_tables[t].fields[i];
      const char* text = "Val";
      switch (f->type()) {
        case form::FIELD_CHAR:
        case form::FIELD_GROUP:
        // A one-letter value on such a head counts as a box mark. A word would stretch over the
        // group and keep its boxes from being drawn.
        case form::FIELD_GROUP_TEXT:
        case form::FIELD_BOX:
        case form::FIELD_GROUP_PLAIN:
          text = "X";
          break;
        case form::FIELD_CALC_NUMBER:
        case form::FIELD_CALC:
          // Stored as finished text, not calculated. The fixture installs no draw triggers, so
          // nothing recalculates it during the draw.
          text = "77";
          break;
        case form::FIELD_HIDDEN:
          text = "H";
          break;
        default:
          break;
      }
      // The size limits the text to the field's width plus the terminator: a field 2 wide receives
      // "Va", one that is 1 wide just "V".
      std::snprintf(form::table_values(t)[i], f->width + 1u, "%s", text);
    }
}

// The parameter pairs a screen with a flag that is true for the filled report.
class ScreenSpots : public PageDrawFixture,
                    public ::testing::WithParamInterface<std::tuple<ScreenCase, bool>> {
 protected:
  // Number-format class 0 shows zero as "-0-", so that a cleared computed number is seen.
  void SetUp() override {
    // Must run first, since it prepares the segment that is written to next.
    PageDrawFixture::SetUp();
    std::strcpy(
        reinterpret_cast<char*>(segment_ + platform::kHostHeaderSize + platform::hb::kZeroTexts),
        "-0-");
    // Has to follow the zero text: clearing stores computed numbers as formatted zeros, so values
    // cleared earlier would not contain "-0-".
    form::clear_all_values();
  }
  // Does nothing for a negative row, which lets callers pass parts that a screen does not have.
  static void expect_text(const Text& t, const char* what) {
    if (t.row < 0) return;
    const int n = static_cast<int>(std::strlen(t.text));
    EXPECT_EQ(text_at(t.row, t.col, n), t.text) << what;
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(attr_at(t.row, t.col + i), attribute_of(t.colour)) << what << " column " << i;
  }
  // The counterpart for text built at run time, such as a run of underscores. It has no way to
  // skip, so callers first check that the part exists.
  static void expect_run(int row, int col, const std::string& text, int colour, const char* what) {
    EXPECT_EQ(text_at(row, col, static_cast<int>(text.size())), text) << what;
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
      EXPECT_EQ(attr_at(row, col + i), attribute_of(colour)) << what << " column " << i;
  }
};

TEST_P(ScreenSpots, DrawnAsTheInventoryShowsIt) {
  const auto& [c, filled] = GetParam();
  // Filling comes before the draw because the screen shows the values as they are at that moment.
  if (filled) fill_every_value();
  stand_on(c.screen);
  form::draw_screen(c.screen);

  expect_text(c.title, "title");
  // The lower right corner character stands where the bottom and right edges meet, so one cell
  // confirms both the height and the width of the frame.
  EXPECT_EQ(text_at(c.frame_bottom, c.frame_right, 1), "\xD9") << "frame corner";
  EXPECT_EQ(attr_at(c.frame_bottom, c.frame_right), attribute_of(3)) << "frame colour";
  expect_text(c.label, "static label");
  // The same cells on every screen: five letters that end in column 79 start at 75.
  expect_run(0, 75, "SMITH", 5, "report name");

  if (c.text.code != nullptr) {
    // Labels look the same in both runs, so this check does not depend on the filled flag.
    if (c.text.label.row != kNoLabel) expect_text(c.text.label, "field label");
    if (filled) {
      expect_run(c.text.row, c.text.col, "Val", 7, c.text.code);
      // The value takes three cells and underscores keep the rest. A-1-1 is 15 wide from column
      // 15, so "Val" fills 15 to 17 and 12 underscores follow from 18. This needs n to be at least
      // 3; the narrowest field in the table has 4.
      expect_run(c.text.row, c.text.col + 3, repeat('_', c.text.n - 3), 6, c.text.code);
    } else {
      expect_run(c.text.row, c.text.col, repeat('_', c.text.n), 6, c.text.code);
    }
  }
  if (c.box.code != nullptr) {
    if (filled)
      expect_run(c.box.row, c.box.col, "X", 7, c.box.code);
    else
      expect_run(c.box.row, c.box.col, "_", 6, c.box.code);
  }
  if (c.computed.code != nullptr) {
    const Computed& k = c.computed;
    if (filled) {
      // Unlike text fields, the value and the underscores after it share one colour. B-1-25 is 4
      // wide and shows "77__" in colour 8.
      expect_run(k.row, k.col, "77" + repeat('_', k.width - 2), k.colour, k.code);
    } else if (k.zero_when_cleared) {
      // The cleared value is the formatted zero, drawn over the underscores in the field's
      // own colour.
      const std::string zero = value_of(k.code);
      // Stops here if the zero text did not reach this field. Without it, an empty value would
      // lead to a plain run of underscores and the comparison below would no longer test a zero.
      ASSERT_NE(zero.find("-0-"), std::string::npos) << k.code;
      const std::string shown = text_at(k.row, k.col, k.width);
      // The expected text comes from the stored value, whatever the format puts around the zero,
      // and is padded on the right to the field's width.
      EXPECT_EQ(shown, zero + repeat('_', k.width - static_cast<int>(zero.size()))) << k.code;
      for (int i = 0; i < k.width; ++i)
        EXPECT_EQ(attr_at(k.row, k.col + i), attribute_of(k.colour)) << k.code;
    } else {
      // This kind of field is cleared to empty text, so its whole width is underscores.
      expect_run(k.row, k.col, repeat('_', k.width), k.colour, k.code);
    }
  }
  // Expected in both runs, because "Val" fits on the first line and leaves the continuation lines
  // empty.
  if (c.marker.row >= 0)
    expect_run(c.marker.row, c.marker.col, std::string(1, c.marker.ch), 6, "marker");
  // Only the grid screens name a heading, so the caption row is checked for them alone.
  if (c.heading.row >= 0) {
    expect_text(c.heading, "grid heading");
    // The caption of the grid fields at row 23 is the editor's; drawing leaves it blank.
    expect_run(23, 32, repeat(' ', 15), 11, "caption row");
  }
}

// The screen number with the suffix gives each pair its own name, such as Row7Filled and
// Row7Empty.
std::string case_name(const ::testing::TestParamInfo<std::tuple<ScreenCase, bool>>& info) {
  const auto& [c, filled] = info.param;
  return "Row" + std::to_string(c.screen) + (filled ? "Filled" : "Empty");
}

// Combine pairs the 30 screens with both values of the flag, which makes 60 tests.
INSTANTIATE_TEST_SUITE_P(AllScreens, ScreenSpots,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::Bool()),
                         case_name);

}  // namespace
}  // namespace pagedraw_test
