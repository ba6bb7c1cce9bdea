// The segment table built from the form's text geometries, the limits that end
// the program, and the empty look a loaded empty text gives each field.
#include <gtest/gtest.h>

#include "textedit_fixture.h"

namespace textedit_test {
namespace {

using addendum::text_state;

// One expected layout per form field. The sub-screen and field indexes count from 0 while the case
// names count from 1, so C_2_12 is sub-screen 1, field 11. An entry pairs an upper and a lower
// screen line; an upper_len of 0 means entry 0 has a lower line only.
struct ShapeCase {
  const char* name;
  char letter;
  int subscreen, field;
  int entries;                          // entries before the end of the table
  int upper_row, upper_col, upper_len;  // entry 0
  int lower_row, lower_col, lower_len;
  int last_row;  // row of the field's last line
  int last_len;  // length of the field's last line
  int margin;
};

class SegmentTableTest : public TextEditTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SegmentTableTest, EntriesFollowTheGeometry) {
  const ShapeCase& c = GetParam();
  addendum::screen_convert(form_field(c.letter, c.subscreen, c.field));
  const auto& s = text_state();
  // Fatal on a mismatch, because the checks below index the table with c.entries and c.entries -
  // 1.
  ASSERT_EQ(s.end_entry, c.entries);
  EXPECT_TRUE(s.seg[c.entries].ends_table());
  const auto& e0 = s.seg[0];
  EXPECT_EQ(e0.upper_len, c.upper_len);
  // Without an upper line the row and column in the case are mere fillers, so they are not
  // compared.
  if (c.upper_len > 0) {
    EXPECT_EQ(e0.upper_row, c.upper_row);
    EXPECT_EQ(e0.upper_col, c.upper_col);
  }
  EXPECT_EQ(e0.lower_row, c.lower_row);
  EXPECT_EQ(e0.lower_col, c.lower_col);
  EXPECT_EQ(e0.lower_len, c.lower_len);
  const auto& last = s.seg[c.entries - 1];
  // The last entry may stop after its upper line; the field's last line is then that upper one.
  const bool last_lower = last.lower_len > 0;
  EXPECT_EQ(last_lower ? last.lower_row : last.upper_row, c.last_row);
  EXPECT_EQ(last_lower ? last.lower_len : last.upper_len, c.last_len);
  EXPECT_EQ(s.right_margin, c.margin);
  // Every character of the capacity has a place.
  int total = 0;
  // The lengths have to add up to the capacity exactly: a shortfall would leave characters without
  // a cell, an excess would give the field cells it does not own.
  for (int e = 0; e < s.end_entry; ++e) total += s.seg[e].upper_len + s.seg[e].lower_len;
  EXPECT_EQ(total, s.capacity);
  // The cursor starts on the first line: the upper line of entry 0 when it has one.
  EXPECT_EQ(s.cur.lower, c.upper_len == 0);
  EXPECT_EQ(s.cur.row, c.upper_len > 0 ? c.upper_row : c.lower_row);
}

// The entry count follows from the rows. R_1_1 puts rows 4 and 5 in entry 0 and rows 6 to 21, 16
// lines, in eight more pairs, which makes 9. B_3_1 has row 4 alone in entry 0 and rows 5 to 12 in
// four pairs, which makes 5.
INSTANTIATE_TEST_SUITE_P(
    FormFields, SegmentTableTest,
    ::testing::Values(ShapeCase{"B_3_1", 'B', 2, 0, 5, 0, 0, 0, 4, 19, 28, 12, 48, 62},
                      ShapeCase{"C_2_12", 'C', 1, 11, 3, 0, 0, 0, 16, 18, 39, 20, 48, 62},
                      ShapeCase{"I_1_1", 'I', 0, 0, 3, 9, 40, 29, 10, 21, 48, 14, 48, 74},
                      ShapeCase{"I_1_2", 'I', 0, 1, 2, 16, 44, 25, 17, 21, 48, 19, 48, 74},
                      ShapeCase{"J_1_1", 'J', 0, 0, 3, 5, 24, 36, 6, 24, 48, 10, 48, 77},
                      ShapeCase{"R_1_1", 'R', 0, 0, 9, 4, 16, 48, 5, 16, 48, 21, 48, 69}),
    [](const auto& info) { return std::string(info.param.name); });

// A field without continuation lines still takes one entry, and its single line counts as the
// lower one. Code that walks the table therefore has to accept an upper length of 0.
TEST_F(TextEditTest, OneLineShapeHasOnlyALowerLine) {
  addendum::screen_convert(one_line(30, 7, 12));
  const auto& s = text_state();
  EXPECT_EQ(s.end_entry, 1);
  EXPECT_EQ(s.seg[0].upper_len, 0);
  EXPECT_EQ(s.seg[0].lower_len, 30);
  EXPECT_TRUE(s.cur.lower);
  EXPECT_EQ(s.cur.col, 12);
}

// Entry 0 of 10 columns and ten pairs of 4: capacity 90 fits, 91 does not.
form::TextGeometry ten_pairs(int capacity) {
  // 10 + 10 * 8 = 90: each pair holds 8 characters, two lines of 4. Character 91 would need an
  // eleventh pair, a twelfth entry in all.
  return form::TextGeometry{static_cast<std::int16_t>(capacity), 1, 10, 10, 10, 2, 10, 8, 4};
}

TEST_F(TextEditTest, TenContinuationPairsFitAndOneMoreCharacterEndsTheProgram) {
  addendum::screen_convert(ten_pairs(90));
  EXPECT_EQ(text_state().end_entry, 11);
  const app::ProgramExit exit = expect_exit([] { addendum::screen_convert(ten_pairs(91)); });
  EXPECT_EQ(exit.code, 2);
  EXPECT_EQ(exit.message, "SCREEN_CONVERT: Text field too large");
}

// The limit applies to the string and not to the field: the 18 lines of 48 in R_1_1 show only 864
// characters, yet 999 load and stay whole in the work buffer.
TEST_F(TextEditTest, StringOf999CharactersLoadsAndOneMoreEndsTheProgram) {
  addendum::screen_convert(form_field('R', 0, 0));
  const std::string fits = repeat('x', 999);
  addendum::init_text(fits.c_str());
  EXPECT_EQ(text(), fits);
  const std::string too_long = repeat('x', 1000);
  const app::ProgramExit exit = expect_exit([&] { addendum::init_text(too_long.c_str()); });
  EXPECT_EQ(exit.code, 2);
  EXPECT_EQ(exit.message, "INIT_TEXT: String too long");
}

// A null text loads as an empty one. Colour 6 marks the unfilled cells, where loaded characters
// get colour 7.
TEST_F(TextEditTest, EmptyTextShowsUnderscoresOnEveryLineAndNothingElse) {
  const form::TextGeometry g = form_field('B', 2, 0);
  const std::string before = screen_bytes();
  open(g, nullptr);
  EXPECT_EQ(text(), "");
  EXPECT_EQ(text_at(4, 19, 28), repeat('_', 28));
  EXPECT_EQ(colours_at(4, 19, 28), repeat('6', 28));
  for (int row = 5; row <= 12; ++row) {
    EXPECT_EQ(text_at(row, 9, 48), repeat('_', 48)) << row;
    EXPECT_EQ(colours_at(row, 9, 48), repeat('6', 48)) << row;
  }
  // Only the field's own cells changed.
  const std::string after = screen_bytes();
  // Each cell takes two bytes in the snapshot, hence the offset cell * 2; comparing both catches a
  // stray colour change as well as a stray character.
  for (int cell = 0; cell < platform::kScreenRows * platform::kScreenCols; ++cell) {
    const int row = cell / platform::kScreenCols, col = cell % platform::kScreenCols;
    const bool inside =
        (row == 4 && col >= 19 && col < 47) || (row >= 5 && row <= 12 && col >= 9 && col < 57);
    if (!inside) {
      EXPECT_EQ(after.substr(cell * 2, 2), before.substr(cell * 2, 2)) << row << "," << col;
    }
  }
}

TEST_F(TextEditTest, LoadedTextIsLaidOutAndTheCursorStartsAtTheField) {
  open(form_field('I', 0, 0), "first words here");
  EXPECT_EQ(text_at(9, 40, 16), "first words here");
  EXPECT_EQ(colours_at(9, 40, 16), repeat('7', 16));
  // Row 9 has 29 columns from column 40: 16 go to the text, and the remaining 13 from column 56
  // keep their underscores.
  EXPECT_EQ(text_at(9, 56, 13), repeat('_', 13));
  EXPECT_EQ(text_at(10, 21, 48), repeat('_', 48));
  EXPECT_EQ(text_state().cur.pos, 0);
  EXPECT_EQ(platform::screen_memory().cursor_row, 9);
  EXPECT_EQ(platform::screen_memory().cursor_col, 40);
  EXPECT_TRUE(text_state().layout_clean);
  EXPECT_FALSE(platform::screen_memory().cursor_hidden());
}

TEST_F(TextEditTest, ResetFieldRedrawsItEmpty) {
  // The 47 letters and the blank fill row 4; the 60 letters after them exceed one line of 48 and
  // run on into row 6. Rows 4 to 6 thus all hold text before the reset.
  open(form_field('R', 0, 0), (repeat('a', 47) + " " + repeat('b', 60)).c_str());
  addendum::reset_text_field();
  for (int row = 4; row <= 6; ++row) {
    EXPECT_EQ(text_at(row, 16, 48), repeat('_', 48)) << row;
    EXPECT_EQ(colours_at(row, 16, 48), repeat('6', 48)) << row;
  }
  // Repainting is not enough: the shift of entry 0 and the cursor position must also be back at
  // zero, or they would still describe the old text.
  EXPECT_EQ(text_state().seg[0].shift, 0);
  EXPECT_EQ(text_state().cur.pos, 0);
}

}  // namespace
}  // namespace textedit_test
