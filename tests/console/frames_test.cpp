// Frames, dividers and boxes: the line characters, their colour, the shadow
// and the title.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/screen.h"
#include "platform/screen_memory.h"
#include "support/console_fixture.h"
#include "support/module_fixture.h"

namespace {

using console_test::attribute_of;

class Frames : public console_test::ConsoleFixture {};

// Listing the bytes as unsigned char allows codes such as 0xDA, which would be a narrowing error
// in a list of plain char where char is signed.
std::string chars(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(Frames, FrameOfARectangle) {
  // A WindowRect is given as top, left, bottom, right: rows 2 to 5 and columns 10 to 14, hence the
  // five cells read from each row.
  console::draw_frame(console::WindowRect{2, 10, 5, 14});
  EXPECT_EQ(text_at(2, 10, 5), chars({0xDA, 0xC4, 0xC4, 0xC4, 0xBF}));
  EXPECT_EQ(text_at(3, 10, 5), chars({0xB3, ' ', ' ', ' ', 0xB3}));
  EXPECT_EQ(text_at(4, 10, 5), chars({0xB3, ' ', ' ', ' ', 0xB3}));
  EXPECT_EQ(text_at(5, 10, 5), chars({0xC0, 0xC4, 0xC4, 0xC4, 0xD9}));
  EXPECT_EQ(attr_at(2, 10), attribute_of(3));
  EXPECT_EQ(attr_at(4, 14), attribute_of(3));
  EXPECT_EQ(attr_at(5, 12), attribute_of(3));
  EXPECT_EQ(attr_at(3, 11), 0x07);  // the inside is not touched
  EXPECT_EQ(text_at(1, 10, 5), "     ");
  EXPECT_EQ(text_at(6, 10, 5), "     ");
}

TEST_F(Frames, AllZeroRectangleDrawsNothing) {
  // Taken literally, this rectangle would be a frame of one cell at the top left corner, so
  // draw_frame has to treat it as no frame. Comparing the whole screen shows that no cell changed.
  const std::string before = screen_bytes();
  console::draw_frame(console::WindowRect{0, 0, 0, 0});
  EXPECT_EQ(screen_bytes(), before);
}

TEST_F(Frames, OneRowFrameDrawsTheBottomOverTheTop) {
  // Top and bottom are both row 0 and there are just two columns, so the frame consists of
  // corners. The bottom pair is what remains, which fixes the order of drawing: top line first,
  // bottom line later.
  console::draw_frame(console::WindowRect{0, 0, 0, 1});
  EXPECT_EQ(text_at(0, 0, 3), chars({0xC0, 0xD9, ' '}));
  EXPECT_EQ(text_at(1, 0, 2), "  ");
}

TEST_F(Frames, FrameLeavesThePositionAfterTheLastCharacter) {
  console::draw_frame(console::WindowRect{1, 1, 3, 3});
  int row, col;
  console::get_position(&row, &col);
  // Row 2 is the only row between the top and bottom lines, and column 2 follows the left side at
  // column 1. The cell written last is therefore (2, 1), not the bottom right corner.
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 2);
}

struct DividerCase {
  const char* name;
  console::DividerRecord divider;
  // Cells from (row, col) along the divider's direction, one past its end.
  std::string expect;
};

class DividerCases : public Frames, public ::testing::WithParamInterface<DividerCase> {};

TEST_P(DividerCases, DrawsTeeLineTee) {
  const DividerCase& c = GetParam();
  console::draw_divider(c.divider);
  std::string seen;
  // The length of the expected string sets how far the test reads, so its closing blank checks
  // that the divider stops where it should.
  for (int i = 0; i < static_cast<int>(c.expect.size()); ++i) {
    // Kind 1 runs along the row; every other kind runs down the column, which is why the cases
    // below use 0 and 7 as well as 2.
    const int r = c.divider.kind == 1 ? c.divider.row : c.divider.row + i;
    const int col = c.divider.kind == 1 ? c.divider.col + i : c.divider.col;
    seen += text_at(r, col, 1);
    // The blank past the end was not drawn by the divider and does not have its colour.
    if (c.expect[static_cast<std::size_t>(i)] != ' ') {
      EXPECT_EQ(attr_at(r, col), attribute_of(3));
    }
  }
  EXPECT_EQ(seen, c.expect);
}

// A horizontal divider covers length + 1 cells, a vertical one length cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, DividerCases,
    ::testing::Values(
        DividerCase{"Horizontal", {4, 10, 1, 4}, chars({0xC3, 0xC4, 0xC4, 0xC4, 0xB4, ' '})},
        DividerCase{"HorizontalLength1", {4, 10, 1, 1}, chars({0xC3, 0xB4, ' '})},
        DividerCase{"Vertical", {4, 10, 2, 4}, chars({0xC2, 0xB3, 0xB3, 0xC1, ' '})},
        DividerCase{"VerticalAnyOtherKind", {4, 10, 0, 3}, chars({0xC2, 0xB3, 0xC1, ' '})},
        DividerCase{"VerticalLength2", {4, 10, 7, 2}, chars({0xC2, 0xC1, ' '})}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShadowCase {
  std::uint8_t frame;
  std::uint8_t shadow;
};

class ShadowCases : public test_support::ModuleParamFixture<ShadowCase> {};

TEST_P(ShadowCases, NibblesSwappedWithTheSignCarriedAndNoBlink) {
  EXPECT_EQ(console::shadow_attribute(GetParam().frame), GetParam().shadow);
}

// For 0x9F the high nibble moves down with the sign bit copied, giving 0xF9, and the low nibble
// moves up, giving 0xF0. Together they are 0xF9, and clearing the blink bit 0x80 leaves 0x79.
// Without the sign copy 0x80 would give 0x08 instead of 0x78.
INSTANTIATE_TEST_SUITE_P(Cases, ShadowCases,
                         ::testing::Values(ShadowCase{0x1E, 0x61}, ShadowCase{0x9F, 0x79},
                                           ShadowCase{0x07, 0x70}, ShadowCase{0x70, 0x07},
                                           ShadowCase{0x80, 0x78}, ShadowCase{0xFF, 0x7F},
                                           ShadowCase{0x00, 0x00}));

TEST_F(Frames, BoxClearsFramesShadowsAndCentresTheTitle) {
  // Colour 3 is the frame's, and the shadow is derived from it: 0x1E swaps to 0xE1, which without
  // the blink bit is the 0x61 expected below. The dots make cleared cells visible.
  set_colour(3, 0x1E);
  for (int r = 0; r < 12; ++r) console::put_text(r, 0, std::string(80, '.').c_str(), 1);
  // draw_box takes left, top, right, bottom, so columns come before rows, unlike the fields of
  // WindowRect.
  console::draw_box(13, 6, 22, 10, "Menu", 11);
  // Frame corners and cleared inside in the box colour.
  EXPECT_EQ(text_at(6, 13, 1), chars({0xDA}));
  EXPECT_EQ(text_at(10, 22, 1), chars({0xD9}));
  EXPECT_EQ(attr_at(6, 13), 0x1E);
  EXPECT_EQ(text_at(8, 14, 8), std::string(8, ' '));
  EXPECT_EQ(attr_at(8, 15), attribute_of(11));
  // Title on the first row inside: 13 + (22 - 4 - 13 + 1) / 2 = 16, colour 0.
  EXPECT_EQ(text_at(7, 14, 8), "  Menu  ");
  EXPECT_EQ(attr_at(7, 16), attribute_of(0));
  EXPECT_EQ(attr_at(7, 15), attribute_of(11));
  // Shadow: row 11 columns 14..23 and column 23 rows 7..11.
  EXPECT_EQ(text_at(11, 13, 12), "." + std::string(10, ' ') + ".");
  EXPECT_EQ(attr_at(11, 13), attribute_of(1));
  for (int c = 14; c <= 23; ++c) EXPECT_EQ(attr_at(11, c), 0x61) << c;
  for (int r = 7; r <= 11; ++r) {
    EXPECT_EQ(text_at(r, 23, 1), " ") << r;
    EXPECT_EQ(attr_at(r, 23), 0x61) << r;
  }
  // The shadow lies one row down and one column to the right, so the cell beside the top right
  // corner keeps its dot.
  EXPECT_EQ(text_at(6, 23, 1), ".");
  EXPECT_EQ(text_at(6, 24, 1), ".");
}

struct NoShadowCase {
  int left, top, right, bottom;
};

class NoShadowCases : public Frames, public ::testing::WithParamInterface<NoShadowCase> {};

TEST_P(NoShadowCases, BoxOnTheLastRowOrColumnHasNoShadow) {
  const NoShadowCase& c = GetParam();
  console::draw_box(c.left, c.top, c.right, c.bottom, "", 11);
  for (int r = 0; r < 25; ++r) {
    for (int col = 0; col < 80; ++col) {
      // Only attributes outside the box are compared. A shadow changes the attribute of the cells
      // it falls on, so one that was drawn in part would show up here too.
      const bool inside = r >= c.top && r <= c.bottom && col >= c.left && col <= c.right;
      if (!inside) {
        ASSERT_EQ(attr_at(r, col), 0x07) << r << "," << col;
      }
    }
  }
}

// The boxes touch the last row, the last column and both; touching either one is enough to drop
// the whole shadow.
INSTANTIATE_TEST_SUITE_P(Cases, NoShadowCases,
                         ::testing::Values(NoShadowCase{10, 20, 30, 24}, NoShadowCase{60, 3, 79, 9},
                                           NoShadowCase{0, 0, 79, 24}));

TEST_F(Frames, BoxWithEmptyOrNullTitleDrawsNoTitle) {
  console::draw_box(10, 5, 30, 9, "", 11);
  EXPECT_EQ(text_at(6, 11, 19), std::string(19, ' '));
  // This box starts at column 40, clear of the first one, so what it shows comes from the null
  // title alone.
  console::draw_box(40, 5, 60, 9, nullptr, 11);
  EXPECT_EQ(text_at(6, 41, 19), std::string(19, ' '));
  EXPECT_EQ(attr_at(6, 50), attribute_of(11));
}

}  // namespace
