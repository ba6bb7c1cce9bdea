// Carry forward: the rule under the three carry modes, the question box and its geometry, the
// texts built for the grid's Location and the client's address, and each carry handler as the
// exit and entry triggers run it.
#include "calc/carry_forward.h"

#include <string>
#include <vector>

#include "calc_fixture.h"
#include "console/screen.h"
#include "platform/host_block.h"

namespace calc_test {
namespace {

// The frame corners of a box as screen memory holds them (code page 437).
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF';

class Carry : public CalcFixture {
 protected:
  // The property address typed into A-1-3 over old_address, E-1-1 holding grid.
  void carry_address(const char* old_address, const char* address, const char* grid) {
    set_value("A-1-3", old_address);
    set_value("E-1-1", grid);
    enter("A-1-3", address);
  }
  // The cursor from the field stood on into `code`: the exit triggers, then the entry
  // triggers of the field entered, as the field editor runs them.
  void move_to(const std::string& code) {
    const int index = field_index(code);
    leave(index, key::kReturn);
    calc::run_entry_triggers(index, key::kReturn);
    stand_on(code);
  }
  static int field_index(const std::string& code) { return std::stoi(code.substr(4)) - 1; }
};

TEST_F(Carry, TheCarryModeDecidesAboutADestinationThatHoldsSomethingElse) {
  struct Case {
    const char* name;
    int mode;
    const char* grid;  // E-1-1 before
    std::vector<KeyCode> answers;
    const char* after;
    unsigned long bells;  // one before each key of the question
  };
  const Case cases[] = {
      {"empty, keep", 0, "", {}, "14 Oak St", 0},
      {"empty, ask", 1, "", {}, "14 Oak St", 0},
      {"still the old address, keep", 0, "12 Oak St", {}, "14 Oak St", 0},
      {"still the old address, ask", 1, "12 Oak St", {}, "14 Oak St", 0},
      {"old address in capitals", 1, "12 OAK ST", {}, "14 Oak St", 0},
      {"other text, keep", 0, "Lot 7", {}, "Lot 7", 0},
      {"other text, unknown mode keeps", 7, "Lot 7", {}, "Lot 7", 0},
      {"other text, replace", 2, "Lot 7", {}, "14 Oak St", 0},
      {"other text, asked: N", 1, "Lot 7", {'n'}, "Lot 7", 1},
      {"other text, asked: other keys, then Y",
       1,
       "Lot 7",
       {'x', key::kReturn, 'Y'},
       "14 Oak St",
       3},
      // The same text but for case and leading blanks: nothing to carry, nothing asked.
      {"already there", 1, "  14 OAK ST", {}, "  14 OAK ST", 0},
  };
  for (const Case& c : cases) {
    set_host_byte(platform::hb::kCarryMode, c.mode);
    for (const KeyCode k : c.answers) script.add(k);
    const unsigned long bells = beeps();
    carry_address("  12 Oak St", "  14 Oak St", c.grid);
    EXPECT_EQ(value("E-1-1"), c.after) << c.name;
    EXPECT_EQ(beeps() - bells, c.bells) << c.name;
    EXPECT_EQ(script.pending(), 0u) << c.name;
  }
}

TEST_F(Carry, CapitalsModeCarriesCapitals) {
  set_host_byte(platform::hb::kCapitalsMode, 1);
  carry_address("", "14 Oak St", "");
  EXPECT_EQ(value("E-1-1"), "14 OAK ST");
  enter("A-1-4", "Springfield");
  EXPECT_EQ(value("E-1-2"), "SPRINGFIELD");
}

TEST_F(Carry, TheQuestionBoxIsCentredOnItsLongestLine) {
  console_test::WatchedKeys keys;
  std::vector<std::string> rows;
  int cursor_row = -1, cursor_col = -1;
  keys.before_read = [&] {
    rows.clear();
    for (int r = 5; r <= 18; ++r) rows.push_back(text_at(r, 0, 80));
    console::read_cursor(&cursor_row, &cursor_col);
  };
  platform::set_keyboard(&keys);
  keys.add('n');
  const std::string before = screen_bytes();
  // A 30-character new text: the first message (41 characters) is the longest line, so the
  // box is 45 columns wide from column 17.
  const std::string fresh = "123456789012345678901234567890";
  EXPECT_FALSE(calc::confirm_replace(fresh, "Lot 7", 30, "C-1-2", "*Lone* and **** RUN ****",
                                     "*** Address ***"));
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0][17], kTopLeft);
  EXPECT_EQ(rows[0][61], kTopRight);
  EXPECT_EQ(rows[2].substr(19, 41), "Carry forward destination field contains:");
  EXPECT_EQ(rows[3].substr(37, 5), "Lot 7");
  EXPECT_EQ(rows[4].substr(25, 28), "Do you wish to replace with:");
  EXPECT_EQ(rows[5].substr(24, 30), fresh);
  // Runs of asterisks go, a lone one stays.
  EXPECT_EQ(rows[7].substr(31, 16), "*Lone* and  RUN ");
  EXPECT_EQ(rows[8].substr(35, 9), " Address ");
  EXPECT_EQ(rows[9].substr(37, 5), "C-1-2");
  EXPECT_EQ(rows[11].substr(36, 8), "(Y/N)? _");
  EXPECT_EQ(cursor_row, 16);
  EXPECT_EQ(cursor_col, 43);
  EXPECT_EQ(screen_bytes(), before);
}

TEST_F(Carry, TheQuestionShowsTheGridTitleAndTheDestinationsCode) {
  console_test::WatchedKeys keys;
  std::string title, code;
  keys.before_read = [&] {
    title = text_at(12, 0, 80);
    code = text_at(14, 0, 80);
  };
  platform::set_keyboard(&keys);
  set_host_byte(platform::hb::kCarryMode, 1);
  keys.add('y');
  carry_address("", "14 Oak St", "Lot 7");
  EXPECT_NE(title.find(" SALES COMPARISON ANALYSIS "), std::string::npos) << title;
  EXPECT_EQ(title.find('*'), std::string::npos) << title;
  EXPECT_NE(code.find("E-1-1"), std::string::npos) << code;
  EXPECT_EQ(value("E-1-1"), "14 Oak St");
}

TEST_F(Carry, TheSalePriceArrivesAsANumberWithoutAQuestion) {
  set_host_byte(platform::hb::kCarryMode, 1);
  set_value("E-1-3", "      999999");
  enter("A-1-11", "125000");
  EXPECT_EQ(value("E-1-3"), "      125000");
  enter("A-1-11", "N/A");
  EXPECT_EQ(value("E-1-3"), "N/A         ");
}

TEST_F(Carry, TheDateOfSaleArrivesWithoutLeadingBlanks) {
  enter("A-1-12", "   03/14/2024");
  EXPECT_EQ(value("E-1-6"), "03/14/2024");
}

TEST_F(Carry, UnchangedSourcesCarryNothing) {
  set_value("A-1-3", "14 Oak St");
  set_value("A-1-12", "03/14/2024");
  for (const char* source : {"A-1-3", "A-1-12"}) {
    stand_on(source);
    leave_forward();
  }
  EXPECT_EQ(value("E-1-1"), "");
  EXPECT_EQ(value("E-1-6"), "");
}

TEST_F(Carry, LocationTextFromTheBoxes) {
  struct Case {
    const char* location[3];
    const char* rating[4];
    const char* text;
  };
  const Case cases[] = {
      {{"", "X", ""}, {"", "X", "", ""}, "Suburban/Avg."},
      {{"", "", ""}, {"", "X", "", ""}, "Average"},
      {{"X", "", ""}, {"X", "", "", ""}, "Urban/Good"},
      {{"", "", "X"}, {"", "", "X", ""}, "Rural/Fair"},
      {{"", "", "X"}, {"", "", "", "X"}, "Rural/Poor"},
      {{"", "", "X"}, {"Excellent", "", "", ""}, "Rural/Excellent"},
      {{"", "", ""}, {"  Excellent", "", "", ""}, "Excellent"},
      {{"", "", "X"}, {"   ", "", "", ""}, "Rural"},
      {{"X", "X", ""}, {"", "X", "", ""}, "Average"},   // two locations: none
      {{"", "X", ""}, {"", "X", "X", ""}, "Suburban"},  // two ratings: none
      {{"", "x", ""}, {"", "", "", ""}, ""},            // only X marks
  };
  for (const Case& c : cases)
    EXPECT_EQ(calc::location_text(c.location, c.rating), c.text) << c.text;
}

TEST_F(Carry, TheLocationFollowsBothGroups) {
  stand_on("B-1-1");
  set_value("B-1-2", "X");
  leave(3, key::kReturn);
  EXPECT_EQ(value("E-1-7"), "Suburban");

  stand_on("B-2-45");
  set_value("B-2-46", "X");
  leave(48, key::kReturn);
  EXPECT_EQ(value("E-1-7"), "Suburban/Avg.");

  // The cursor staying on the group carries nothing yet.
  stand_on("B-2-45");
  set_value("B-2-46", "");
  set_value("B-2-48", "X");
  leave(44, key::kReturn);
  EXPECT_EQ(value("E-1-7"), "Suburban/Avg.");
  leave(48, key::kReturn);
  EXPECT_EQ(value("E-1-7"), "Suburban/Poor");
}

TEST_F(Carry, ClientAddressAsOneLine) {
  struct Case {
    const char* address;
    const char* address2;
    const char* csz;
    const char* line;
  };
  const Case cases[] = {
      {"12 Oak St", "Suite 4", "Springfield IL", "12 Oak St, Suite 4 Springfield IL"},
      {"  12 Oak St  ", "  Suite 4 ", " Springfield IL  ", "12 Oak St, Suite 4 Springfield IL"},
      {"12 Oak St,", "Suite 4", "Springfield IL", "12 Oak St, Suite 4 Springfield IL"},
      {"12 Oak St", "", "Springfield IL", "12 Oak St Springfield IL"},
      {"12 Oak St", "Suite 4", "", "12 Oak St Suite 4"},
      // Without the first line the blank before the second one stays.
      {"", "Suite 4", "Springfield IL", " Suite 4 Springfield IL"},
      {"", "", "Springfield IL", " Springfield IL"},
      {"", "", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calc::client_address_text(c.address, c.address2, c.csz), c.line) << c.line;
}

TEST_F(Carry, TheClientsNameArrivesTrimmed) {
  enter("M-1-3", "  Jane Doe  ");
  EXPECT_EQ(value("A-1-17"), "Jane Doe");
}

class ClientAddress : public Carry {
 protected:
  void SetUp() override {
    Carry::SetUp();
    set_host_byte(platform::hb::kCarryMode, 1);
    set_value("M-1-4", "12 Oak St");
    set_value("M-1-5", "Suite 4");
    set_value("M-1-6", "Springfield IL");
  }
  // Into the address lines from M-1-3, M-1-5 changed to suite, then on to M-1-6 and out.
  void change_suite(const char* suite) {
    stand_on("M-1-3");
    move_to("M-1-4");
    move_to("M-1-5");
    type("M-1-5", suite);
    move_to("M-1-6");
    EXPECT_EQ(value("A-1-18"), before_) << "carried while still in the lines";
    move_to("M-1-7");
  }
  // A-1-18 holding text, the suite changed: asked about, and N keeps the text.
  void expect_asked_and_kept(const char* text) {
    set_value("A-1-18", text);
    before_ = text;
    script.add('n');
    change_suite("Suite 9");
    EXPECT_EQ(value("A-1-18"), text);
    EXPECT_EQ(script.pending(), 0u);
  }
  std::string before_;
};

TEST_F(ClientAddress, InStepItIsReplacedWithoutAQuestion) {
  set_value("A-1-18", "12 Oak St, Suite 4 Springfield IL");
  before_ = value("A-1-18");
  const unsigned long bells = beeps();
  change_suite("Suite 9");
  EXPECT_EQ(value("A-1-18"), "12 Oak St, Suite 9 Springfield IL");
  EXPECT_EQ(beeps(), bells);
}

TEST_F(ClientAddress, TypedOverItIsAskedAbout) { expect_asked_and_kept("c/o Attorney Brown"); }

// A-1-18 typed over after a visit to the lines that changed nothing: the next change asks,
// since what was in step at that visit is no longer.
TEST_F(ClientAddress, AnEarlierVisitDoesNotCountAsInStep) {
  set_value("A-1-18", "12 Oak St, Suite 4 Springfield IL");
  stand_on("M-1-3");
  move_to("M-1-4");
  move_to("M-1-5");
  move_to("M-1-6");
  move_to("M-1-7");
  expect_asked_and_kept("c/o Attorney Brown");
}

}  // namespace
}  // namespace calc_test
