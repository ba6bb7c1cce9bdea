// Which grid column is edited: Tab and Shift-Tab across the columns with the heading lit,
// PgUp and PgDn, the edit range kept to the column, off its end, and up out of a column or of
// the page after the grid.
#include "calc/column_tracking.h"

#include <string>

#include "calc_fixture.h"
#include "form/grid_columns.h"

namespace calc_test {
namespace {

using ColumnTracking = CalcFixture;

// The three state values that have to move together when the column changes. In table A columns 1
// to 4 are pages E to H on screens 7 to 10; in table B columns 2 to 4 are pages O to Q on screens
// 16 to 18. Column 0 means outside the grid.
struct Where {
  int grid_column;
  int page;
  int screen;
};

Where where() {
  const auto& st = form::state();
  return {st.grid_column, st.current_page, st.current_screen};
}

bool operator==(const Where& a, const Where& b) {
  return a.grid_column == b.grid_column && a.page == b.page && a.screen == b.screen;
}

// Lets a failed comparison print the position in readable form; the page is stored as an int, so
// it is cast to show its letter.
std::ostream& operator<<(std::ostream& os, const Where& w) {
  return os << "column " << w.grid_column << " page " << static_cast<char>(w.page) << " screen "
            << w.screen;
}

// The column follows from the zero-based index of the next field: in table A 12 to 35 is F, 36 to
// 59 is G and 60 to 83 is H, so Tab to 42 lands in G. PgUp goes to the table's lowest column and
// PgDn to its highest, wherever the cursor stood.
TEST_F(ColumnTracking, TheColumnFollowsTabPgUpAndPgDn) {
  struct Case {
    const char* from;
    int next;
    KeyCode key;
    Where to;
  };
  const Case cases[] = {
      {"F-1-20", 42, key::kTab, {3, 'G', 9}},
      {"F-1-20", 66, key::kTab, {4, 'H', 10}},
      {"G-1-43", 19, key::kShiftTab, {2, 'F', 8}},
      {"F-1-13", 0, key::kShiftTab, {1, 'E', 7}},
      {"E-1-1", 12, key::kTab, {2, 'F', 8}},
      {"F-1-20", -1, key::kTab, {4, 'H', 10}},  // next counts unsigned: -1 is beyond the last
      {"G-1-43", -1, key::kPgUp, {1, 'E', 7}},
      {"F-1-13", -1, key::kPgDn, {4, 'H', 10}},
      {"F-1-20", 20, key::kReturn, {2, 'F', 8}},
      {"P-1-37", 20, key::kShiftTab, {2, 'O', 16}},
      {"O-1-13", 5, key::kShiftTab, {2, 'O', 16}},  // table B has no subject column to edit
      {"O-1-13", 70, key::kTab, {4, 'Q', 18}},
      {"Q-1-61", -1, key::kPgUp, {2, 'O', 16}},
      {"O-1-13", -1, key::kPgDn, {4, 'Q', 18}},
  };
  for (const Case& c : cases) {
    stand_on(c.from);
    // Tab and Shift-Tab pass on the next field of the case. Other keys are called with -1, so
    // their column can come only from the key and the column stood on.
    const int next = c.key == key::kTab || c.key == key::kShiftTab ? c.next : -1;
    int (*track)(int, int) = c.from[0] >= 'O' ? calc::track_column_b : calc::track_column_a;
    EXPECT_EQ(track(next, c.key), next) << c.from;
    EXPECT_EQ(where(), c.to) << c.from << " " << c.next;
  }
}

// This goes through the exit triggers, so the tracking is tested as the form's table runs it. The
// first check makes sure that F's heading was lit, as otherwise its return to colour 1 would prove
// nothing.
TEST_F(ColumnTracking, TabMovesTheHighlightedHeading) {
  stand_on("F-1-20");
  ASSERT_EQ(attr_at(3, 16), attribute_of(5));
  leave(42, key::kTab);  // into G-1-43, as next_on_row gives it
  EXPECT_EQ(text_at(3, 38, 16), "COMPARABLE NO. 2");
  EXPECT_EQ(attr_at(3, 38), attribute_of(5));
  EXPECT_EQ(attr_at(3, 16), attribute_of(1));
  EXPECT_EQ(where(), (Where{3, 'G', 9}));
}

// Column F covers indexes 12 to 35, and the kept range is 12 up to but not including 36. A next
// field of 36, one past the end, does not narrow the range, while 11 and 37 do. F10 narrows it
// even with the next field inside the column.
TEST_F(ColumnTracking, TheEditRangeIsKeptToTheColumnWhenTheCursorLeavesIt) {
  struct Case {
    int next;
    KeyCode key;
    bool kept;
  };
  const Case cases[] = {{20, key::kReturn, false}, {36, key::kReturn, false}, {11, key::kUp, true},
                        {37, key::kReturn, true},  {-1, key::kF1, true},      {-2, key::kUp, true},
                        {20, key::kF10, true}};
  for (const Case& c : cases) {
    stand_on("F-1-20");
    // Values that differ from a kept range, so that untouched state can be told from state that
    // was set.
    auto& st = form::state();
    st.edit_first = 0;
    st.edit_last = 84;
    st.resume_field = 7;
    st.return_field = 7;
    EXPECT_EQ(calc::keep_column_range(c.next, c.key), c.next);
    EXPECT_EQ(st.edit_first, c.kept ? 12 : 0) << c.next;
    EXPECT_EQ(st.edit_last, c.kept ? 36 : 84) << c.next;
    EXPECT_EQ(st.resume_field, c.kept ? -1 : 7) << c.next;
    EXPECT_EQ(st.return_field, c.kept ? -1 : 7) << c.next;
  }
}

// G-1-60 has index 59, the last of its column, so the next field, 60, would already be the first
// of H. The answer -1 stops the cursor from running on into that column. Up is no such key, and
// its next field comes back unchanged.
TEST_F(ColumnTracking, TheColumnsEndLeavesThePageOnTheKeysThatMoveOn) {
  for (KeyCode k : {key::kReturn, key::kF9, key::kDown, key::ctrl('x')}) {
    stand_on("G-1-60");
    EXPECT_EQ(leave(60, k), -1) << k;
    EXPECT_EQ(form::state().edit_first, 36);
    EXPECT_EQ(form::state().edit_last, 60);
  }
  stand_on("G-1-60");
  EXPECT_EQ(calc::leave_column_end(59, key::kUp), 59);
}

// The answer -2 leaves the page and drops the key. Here edit_last becomes the index of the
// previous column's last field itself: from H-1-61 it is 59, which is G-1-60. From the lowest
// column of a table the grid is left, so the column becomes 0 and edit_last stays.
TEST_F(ColumnTracking, UpOutOfAColumnGoesToThePreviousColumnOrScreen) {
  struct Case {
    const char* from;
    int key;  // -1: the editor's move up out of the first field
    int result;
    Where to;
    int edit_last;  // -1: not changed
  };
  const Case cases[] = {
      {"G-1-37", key::kUp, -2, {2, 'F', 8}, 35},
      {"H-1-61", key::kF5, -2, {3, 'G', 9}, 59},
      {"F-1-13", key::ctrl('e'), -2, {1, 'E', 7}, 11},
      {"E-1-1", key::kUp, -2, {0, 'E', 7}, -1},  // out of the grid
      {"O-1-13", -1, -2, {0, 'O', 16}, -1},      // O is the lowest column of table B
      {"P-1-37", key::kUp, -2, {2, 'O', 16}, 35},
      {"G-1-38", key::kUp, 36, {3, 'G', 9}, -1},  // not the column's first field
      {"G-1-37", key::kReturn, 37, {3, 'G', 9}, -1},
  };
  for (const Case& c : cases) {
    stand_on(c.from);
    form::state().edit_last = 84;
    const int next = form::state().current_field - 1;
    // Of the results listed, only -2 is compared as such; in the other cases the handler must give
    // back the next field it was handed.
    const int expected = c.result == -2 ? -2 : next;
    EXPECT_EQ(calc::leave_column_start(next, c.key), expected) << c.from;
    EXPECT_EQ(where(), c.to) << c.from;
    EXPECT_EQ(form::state().edit_last, c.edit_last == -1 ? 84 : c.edit_last) << c.from;
  }
}

// Up enters the last column of the table before the page, with edit_last 83 for its bottom field:
// H from page I, Q from page R. PgUp also sets the column and page, but it answers with the next
// field it was given, 0, and works from any field tried here.
TEST_F(ColumnTracking, UpOrPgUpFromThePageAfterTheGridGoesBackIntoIt) {
  struct Case {
    const char* from;
    int key;
    int result;
    Where to;
  };
  const Case cases[] = {
      {"I-1-1", key::kUp, -2, {4, 'H', 10}}, {"I-1-1", -1, -2, {4, 'H', 10}},
      {"I-1-2", key::kUp, 0, {0, 'I', 11}},   // only from the page's first field
      {"I-1-2", key::kPgUp, 0, {2, 'F', 8}},  // navigation's PgUp then shows E
      {"R-1-1", key::kUp, -2, {4, 'Q', 18}}, {"R-1-1", key::kPgUp, 0, {3, 'P', 17}},
  };
  for (const Case& c : cases) {
    stand_on(c.from);
    EXPECT_EQ(calc::leave_column_start(0, c.key), c.result) << c.from;
    EXPECT_EQ(where(), c.to) << c.from;
    if (c.result == -2) {
      EXPECT_EQ(form::state().edit_last, 83) << c.from;
    }
  }
}

// The prompt has no next field to hand on, so only the state shows the result. From page I, PgUp
// sets column F just as leave_column_start does. Page J does not adjoin the grid, so its column
// stays 0.
TEST_F(ColumnTracking, PgUpAndPgDnAtThePromptRunTheTracking) {
  stand_on("G-1-40");
  calc::page_column_keys(key::kPgDn);
  EXPECT_EQ(where(), (Where{4, 'H', 10}));
  stand_on("P-1-40");
  calc::page_column_keys(key::kPgUp);
  EXPECT_EQ(where(), (Where{2, 'O', 16}));
  stand_on("I-1-2");
  calc::page_column_keys(key::kPgUp);
  EXPECT_EQ(where(), (Where{2, 'F', 8}));
  stand_on("J-1-1");
  calc::page_column_keys(key::kPgUp);
  EXPECT_EQ(where(), (Where{0, 'J', 12}));
}

}  // namespace
}  // namespace calc_test
