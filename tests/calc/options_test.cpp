// The options: Alt-O's menu and question boxes on the grid pages, the acres box of C-1, the
// comments half of page I, what each answer stores, the grid recomputed only when a grid
// option changed (drawing the half on the screen), and the price-basis label of page T.
#include <cstring>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/options_page.h"
#include "calc_fixture.h"
#include "console/screen.h"
#include "form/grid_options.h"
#include "form/screen_tables.h"
#include "platform/screen_memory.h"

namespace calc_test {
namespace {

class Options : public CalcFixture {
 protected:
  // Alt-O on the page of `code` with the keys given.
  void alt_o(const std::string& code, const std::vector<KeyCode>& keys) {
    stand_on(code);
    for (const KeyCode k : keys) script.add(k);
    calc::grid_options();
    EXPECT_EQ(script.pending(), 0u) << code;
    EXPECT_FALSE(platform::screen_memory().cursor_hidden());
  }
};

TEST_F(Options, EachAnswerStoresWhatTheOptionTakes) {
  struct Case {
    const char* name;
    const char* page;
    const char* option;
    const char* before;
    std::vector<KeyCode> keys;
    const char* after;
  };
  const Case cases[] = {
      {"price basis y", "F-1-13", "T-1-4", "", {key::kReturn, 'y', key::kReturn, key::kEsc}, "y"},
      {"Yes is cut to Y",
       "F-1-13",
       "T-1-4",
       "",
       {'C', key::kReturn, 'Y', 'e', 's', key::kReturn, key::kEsc},
       "Y"},
      {"x empties it",
       "F-1-13",
       "T-1-4",
       "Y",
       {key::kReturn, key::kDel, 'x', key::kReturn, key::kEsc},
       ""},
      {"Esc keeps it",
       "F-1-13",
       "T-1-4",
       "Y",
       {key::kReturn, key::kDel, 'n', key::kEsc, key::kF3},
       "Y"},
      {"d moves to the decimals",
       "G-1-37",
       "T-1-5",
       "",
       {'d', key::kReturn, '2', key::kReturn, key::kEsc},
       "2"},
      {"decimals 4 empties it",
       "O-1-13",
       "T-1-5",
       "2",
       {key::kDown, key::kReturn, key::kDel, '4', key::kReturn, key::kEsc},
       ""},
      {"print percentages",
       "E-1-1",
       "T-1-6",
       "",
       {'p', key::kReturn, 'n', key::kReturn, key::kEsc},
       "n"},
      {"acres on C-1, without the menu", "C-1-1", "T-1-1", "", {'Y', key::kReturn}, "Y"},
      {"a leaving key is dropped",
       "C-1-1",
       "T-1-1",
       "",
       {key::kUp, 'y', key::kTab, key::kReturn},
       "y"},
  };
  for (const Case& c : cases) {
    set_value(c.option, c.before);
    alt_o(c.page, c.keys);
    EXPECT_EQ(value(c.option), c.after) << c.name;
  }
}

TEST_F(Options, OtherPagesAndTheSecondSitePageDoNothing) {
  for (const char* code : {"A-1-3", "C-2-1", "T-1-1", "L-1-1"}) {
    stand_on(code);
    const std::string before = screen_bytes();
    calc::grid_options();
    EXPECT_EQ(screen_bytes(), before) << code;
    EXPECT_FALSE(platform::screen_memory().cursor_hidden());
  }
}

TEST_F(Options, TheBoxStandsBelowTheMenuWithTheValueAfterItsLabel) {
  console_test::WatchedKeys keys;
  std::vector<std::string> rows;
  std::vector<int> cursor_cols;
  std::vector<bool> cursor_hidden;
  keys.before_read = [&] {
    rows.push_back(text_at(12, 13, 52));
    int row = 0, col = 0;
    console::read_cursor(&row, &col);
    cursor_cols.push_back(col);
    cursor_hidden.push_back(platform::screen_memory().cursor_hidden());
  };
  platform::set_keyboard(&keys);
  set_value("D-1-1", "Sq.Ft.");
  stand_on("F-1-13");
  keys.add({key::kReturn, key::kEsc, key::kEsc});
  const std::string before = screen_bytes();
  calc::grid_options();
  ASSERT_EQ(rows.size(), 3u);
  // A six-character unit: a label of 42 characters and the value at column 58.
  EXPECT_EQ(rows[1].substr(2, 42), "Calculate Indicated Value By Price/Sq.Ft.:");
  EXPECT_EQ(cursor_cols[1], 58);
  // Alt-O hides the cursor until the menu and its boxes are done, the answer's place included.
  EXPECT_EQ(cursor_hidden, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(text_at(24, 74, 5), "     ");  // the type word is gone again
  EXPECT_EQ(screen_bytes(), before);
}

// Comparable 1 of table A and comparable 4 of table B, each with a sales price of 100000 and an
// adjustment of 50; the price per unit is 200 for comparable 1, 400 for comparable 4.
class GridOptions : public Options {
 protected:
  void SetUp() override {
    Options::SetUp();
    for (const char* table : {"F", "O"}) {
      set_value((std::string(table) + "-1-16").c_str(), "    100000");
      set_value((std::string(table) + "-1-17").c_str(), "       200");
      set_value((std::string(table) + "-1-20").c_str(), "     50");
    }
    set_value("O-1-17", "       400");
  }
};

TEST_F(GridOptions, ThePriceBasisRecomputesBothHalvesAndDrawsTheOneShown) {
  alt_o("F-1-13", {key::kReturn, 'y', key::kReturn, key::kEsc});
  EXPECT_EQ(value("F-1-89"), "     250");
  EXPECT_EQ(shown("F-1-89"), "     250");
  EXPECT_EQ(value("F-1-87"), "25.00");
  EXPECT_EQ(shown("F-1-87"), "25.00");
  // Table B is recomputed too, but not drawn: it stands in the same places as table A.
  EXPECT_EQ(value("O-1-89"), "     450");
  EXPECT_EQ(value("O-1-87"), "12.50");
}

// A price basis changed on page O gives table A's subject its new base value too, which page I
// shows, although only table B's is on the screen.
TEST_F(GridOptions, ThePriceBasisChangedOnPageOReachesTheBaseOfTableA) {
  for (const char* table : {"E", "O"}) {
    set_value((std::string(table) + "-1-3").c_str(), "150000");
    set_value((std::string(table) + "-1-4").c_str(), "3000");
    set_value((std::string(table) + "-1-85").c_str(), "      150000");
  }
  alt_o("O-1-13", {key::kReturn, 'y', key::kReturn, key::kEsc});
  EXPECT_EQ(value("O-1-85"), "        3000");
  EXPECT_EQ(shown("O-1-85"), "        3000");
  EXPECT_EQ(value("E-1-85"), "        3000");
  open("I-1-1");
  EXPECT_EQ(shown("I-1-3"), "        3000");
}

TEST_F(GridOptions, NoChangeRecomputesNothing) {
  struct Case {
    const char* name;
    const char* decimals;
    std::vector<KeyCode> keys;
  };
  const Case cases[] = {
      {"already empty", "", {'d', key::kReturn, '4', key::kReturn, key::kEsc}},
      {"Esc", "", {'d', key::kReturn, '2', key::kEsc, key::kEsc}},
      {"the same digit", "1", {'d', key::kReturn, key::kDel, '1', key::kReturn, key::kEsc}},
  };
  for (const Case& c : cases) {
    set_value("T-1-5", c.decimals);
    stand_on("F-1-13");
    set_value("F-1-89", "sentinel");
    for (const KeyCode k : c.keys) script.add(k);
    calc::grid_options();
    EXPECT_EQ(value("F-1-89"), "sentinel") << c.name;
  }
  // A real change recomputes at once.
  set_value("T-1-5", "");
  alt_o("F-1-13", {'d', key::kReturn, '2', key::kReturn, key::kEsc});
  EXPECT_EQ(value("F-1-89"), "100050.0");  // two decimals do not fit: one
}

TEST_F(Options, TheCommentsPageSwitchesItsHalf) {
  stand_on("I-1-1");
  calc::grid_options();
  EXPECT_EQ(calc::calc_state().comments_half, 1);
  EXPECT_EQ(text_at(4, 16, 16), "COMPARABLE NO. 4");
  calc::grid_options();
  EXPECT_EQ(calc::calc_state().comments_half, 0);
  EXPECT_EQ(text_at(4, 16, 16), "COMPARABLE NO. 1");
}

TEST_F(Options, ThePriceBasisLabelEndsWithTheUnit) {
  struct Case {
    const char* unit;
    const char* label;
  };
  const Case cases[] = {
      {"Sq.Ft.", "Calculate Indicated Value By Price/Sq.Ft.:"},
      {"", "Calculate Indicated Value By Price/:"},
      {"Front Ft.", "Calculate Indicated Value By Price/Front Ft.:"},
      {"Acre Total", "Calculate Indicated Value By Price/Acre Total:"},  // all 46 places
      {"Lot", "Calculate Indicated Value By Price/Lot:"},
  };
  for (const Case& c : cases) {
    set_value("D-1-1", c.unit);
    open("T-1-1");
    EXPECT_EQ(std::string(form::price_basis_label), c.label) << c.unit;
    // The label drawn with the page was the one of the unit before: nothing of it is left.
    const std::string shown_label = text_at(8, 5, 46);
    EXPECT_EQ(shown_label, std::string(c.label) + std::string(46 - std::strlen(c.label), ' '));
    EXPECT_EQ(attr_at(8, 5), attribute_of(4));
  }
}

}  // namespace
}  // namespace calc_test
