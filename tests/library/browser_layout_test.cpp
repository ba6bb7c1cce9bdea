// Where the browser box goes and how it lays out a document, for the kinds of field the form
// has: plain one-line fields, the city with its address row, multi-line text, fields whose
// documents span several fields, and the scrap file.
#include "library/browser_layout.h"

#include <gtest/gtest.h>

#include "tables/table_lookup.h"

namespace library_test {
namespace {

using library::EntryLayout;

struct LayoutCase {
  const char* code;
  bool scraps;
  int left, top, width, height, header_rows, lines_per_entry, entries_per_page;
  EntryLayout layout;
};

class BrowserShape : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BrowserShape, FollowsTheField) {
  const LayoutCase& c = GetParam();
  int row = -1, index = -1;
  ASSERT_TRUE(tables_test::parse_code(c.code, &row, &index));
  const form::ScreenEntry& screen = form::screen_table[row];
  const library::BrowserBox b = library::shape_browser(
      c.scraps, {screen.fields, screen.geometries, index, screen.letter, form::subscreen_of(row)});
  EXPECT_EQ(b.left, c.left);
  EXPECT_EQ(b.top, c.top);
  EXPECT_EQ(b.width, c.width);
  EXPECT_EQ(b.height, c.height);
  EXPECT_EQ(b.header_rows, c.header_rows);
  EXPECT_EQ(b.lines_per_entry, c.lines_per_entry);
  EXPECT_EQ(b.entries_per_page, c.entries_per_page);
  EXPECT_EQ(b.layout, c.layout);
  // The box stays on the screen and off the field's row.
  const int field_row = screen.fields[index].row;
  EXPECT_TRUE(b.top + b.height < field_row || b.top > field_row);
  EXPECT_LE(b.top + b.height, 23);
  EXPECT_LE(b.left + b.width, 79);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BrowserShape,
    ::testing::Values(
        // A field on row 5 gets a box from row 6 down; one on row 18 a box above it ending on
        // row 16.
        LayoutCase{"A-1-3", false, 17, 6, 46, 17, 3, 1, 12, EntryLayout::kPlain},
        LayoutCase{"C-1-11", false, 20, 0, 40, 16, 3, 1, 11, EntryLayout::kPlain},
        LayoutCase{"A-1-3", true, 9, 6, 62, 17, 3, 3, 4, EntryLayout::kGeometry},
        LayoutCase{"A-1-4", false, 6, 8, 68, 15, 5, 1, 8, EntryLayout::kAddress},
        LayoutCase{"J-1-1", false, 9, 6, 62, 17, 3, 6, 2, EntryLayout::kGeometry},
        LayoutCase{"R-1-1", false, 9, 5, 62, 18, 3, 13, 1, EntryLayout::kGeometry},
        LayoutCase{"M-1-2", false, 4, 5, 71, 12, 3, 7, 1, EntryLayout::kMultiField},
        // Above the field and smaller than the room there: moved down to end two rows above.
        LayoutCase{"J-1-5", false, 13, 3, 54, 9, 3, 4, 1, EntryLayout::kMultiField}),
    [](const auto& info) {
      std::string name = std::string(info.param.code) + (info.param.scraps ? "_scraps" : "");
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

TEST(BrowserShape, AGeometryEntryNeverHoldsMoreThanItsRows) {
  int row = -1, index = -1;
  ASSERT_TRUE(tables_test::parse_code("R-1-1", &row, &index));
  const form::ScreenEntry& screen = form::screen_table[row];
  const library::BrowserBox b =
      library::shape_browser(false, {screen.fields, screen.geometries, index, 'R', 0});
  EXPECT_EQ(b.geometry.capacity, 12 * 48 + 48);
  EXPECT_EQ(b.geometry.column, b.left + library::kEntryIndent);
  EXPECT_EQ(b.geometry.continuation_column, b.left + library::kEntryIndent);
}

}  // namespace
}  // namespace library_test
