// The site area: each method's area from the dimensions, square feet or acres, the numbers of
// the dimensions, the Site/View text of the grid, and leaving C-1-1 with its questions, menu,
// angle and diagonal, the message when no area can be given, and the screen given back.
#include "calc/site_area.h"

#include <string>
#include <vector>

#include "calc_fixture.h"
#include "console/screen.h"
#include "platform/host_block.h"

namespace calc_test {
namespace {

using calc::AreaMethod;

using SiteAreaText = CalcFixture;

TEST_F(SiteAreaText, EachMethodGivesItsArea) {
  struct Case {
    const char* name;
    const char* dimensions;
    AreaMethod method;
    const char* extra;
    const char* acres;  // T-1-1
    const char* area;
  };
  const Case cases[] = {
      {"product", "100X150", AreaMethod::plain, "", "", "15000 Sq.Ft. +/-"},
      // The expression reader scans in capitals: a small x multiplies too.
      {"small x", "100x150", AreaMethod::plain, "", "", "15000 Sq.Ft. +/-"},
      {"one figure", "43560", AreaMethod::plain, "", "", "43560 Sq.Ft. +/-"},
      {"acres", "100X150", AreaMethod::plain, "", "Y", "0.34 Acres +/-"},
      {"acres, small y", "43560", AreaMethod::plain, "", "y", "1.00 Acres +/-"},
      {"square feet unless Y", "100X150", AreaMethod::plain, "", "N", "15000 Sq.Ft. +/-"},
      // A K typed among the dimensions is read as thousands; the area shows as a plain number.
      {"a K among the dimensions", "100X1.5K", AreaMethod::plain, "", "", "150000 Sq.Ft. +/-"},
      {"a K, in acres", "100X1.5K", AreaMethod::plain, "", "Y", "3.44 Acres +/-"},
      {"negative area keeps its sign", "-100X150", AreaMethod::plain, "", "", "-15000 Sq.Ft. +/-"},
      {"not an expression", "100X", AreaMethod::plain, "", "", ""},
      {"no dimensions", "", AreaMethod::plain, "", "", ""},
      {"triangle", "30X40X50", AreaMethod::triangular, "", "", "600 Sq.Ft. +/-"},
      {"triangle in acres", "300X400X500", AreaMethod::triangular, "", "Y", "1.38 Acres +/-"},
      {"triangle that cannot close", "10X10X30", AreaMethod::triangular, "", "", ""},
      {"flat triangle: area 0", "10X10X20", AreaMethod::triangular, "", "", ""},
      {"opposite sides", "100X50X120X60", AreaMethod::opposite_sides, "", "", "6050 Sq.Ft. +/-"},
      {"90 degrees", "40X30X40X30", AreaMethod::right_angle, "", "", "1200 Sq.Ft. +/-"},
      {"90 degrees, far side too short", "40X1X1X30", AreaMethod::right_angle, "", "", ""},
      {"angle of 90", "40X30X40X30", AreaMethod::angle, "90.00", "", "1200 Sq.Ft. +/-"},
      // A rhombus of side 10 at 60 degrees: two equilateral triangles, 86.6.
      {"angle of 60", "10X10X10X10", AreaMethod::angle, "60.00", "", "87 Sq.Ft. +/-"},
      {"angle, triangle that cannot close", "10X1X1X10", AreaMethod::angle, "90.00", "", ""},
      {"diagonal", "40X30X40X30", AreaMethod::diagonal, "50.00", "", "1200 Sq.Ft. +/-"},
      {"diagonal too long", "40X30X40X30", AreaMethod::diagonal, "100.00", "", ""},
      {"irregular", "40X30X40X30", AreaMethod::irregular, "", "", "Irregular"},
      {"irregular without dimensions", "", AreaMethod::irregular, "", "Y", "Irregular"},
  };
  for (const Case& c : cases) {
    set_value("T-1-1", c.acres);
    EXPECT_EQ(calc::site_area_text(c.dimensions, c.method, c.extra), c.area) << c.name;
  }
}

TEST_F(SiteAreaText, DimensionsAreTheRunsOfDigits) {
  struct Case {
    const char* text;
    int n;
    int count;
    double numbers[4];
  };
  const Case cases[] = {
      {"100X150X200", 3, 3, {100, 150, 200, 0}},
      {"12.5 x 40 ft", 4, 2, {12.5, 40, 0, 0}},
      // A comma inside a number is left out, as the expression reader leaves it out, so the
      // sides are the numbers that were counted.
      {"1,250X1,300X900", 3, 3, {1250, 1300, 900, 0}},
      {"100,X50", 4, 2, {100, 50, 0, 0}},
      {"1X2X3X4X5", 4, 4, {1, 2, 3, 4}},
      {"", 4, 0, {0, 0, 0, 0}},
      {"(80+20)X60", 4, 3, {80, 20, 60, 0}},
  };
  for (const Case& c : cases) {
    double numbers[4] = {-1, -1, -1, -1};
    EXPECT_EQ(calc::parse_dimensions(numbers, c.n, c.text), c.count) << c.text;
    for (int i = 0; i < c.n; ++i) EXPECT_DOUBLE_EQ(numbers[i], c.numbers[i]) << c.text << " " << i;
  }
}

TEST_F(SiteAreaText, SiteViewTextFitsTheGridRow) {
  struct Case {
    const char* area;
    const char* view;
    const char* text;
  };
  const Case cases[] = {
      {"1.25 ACRES", "Good", "1.25/Good"},
      {"0.34 Acres +/-", "", "0.34"},
      {"15000 Sq.Ft. +/-", "", "15000"},
      {"15000 Sq.Ft. +/-", "Good", "15000/Good"},
      {"15,000 Sq.Ft. +/-", "Good", "15000/Good"},  // typed with a thousands separator
      {"15000 Sq.Ft. +/-", "Panoramic Mountain View", "15000/Panoram"},
      {"Irregular", "Good", "Irregular/Goo"},
      {"", "Good", "/Good"},
      // The style the area was typed in shows again: a sign, thousands with a K.
      {"+15000 Sq.Ft.", "Good", "+15000/Good"},
      {"12.6K Sq.Ft.", "Good", "13K/Good"},
      {"-2.5 Acres", "", "-2.50"},
      {"", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calc::site_view_text(c.area, c.view), c.text) << c.area << " + " << c.view;
}

// Leaving C-1-1 with dimensions typed, under carry_mode 2 so that a computed area replaces
// what C-1-2 held.
class SiteArea : public CalcFixture {
 protected:
  void SetUp() override {
    CalcFixture::SetUp();
    set_host_byte(platform::hb::kCarryMode, 2);
  }
  // The dimensions typed into C-1-1 (empty before) and the keys answering what it asks.
  void leave_dimensions(const char* dimensions, const std::vector<KeyCode>& keys) {
    set_value("C-1-1", "");
    for (const KeyCode k : keys) script.add(k);
    EXPECT_EQ(enter("C-1-1", dimensions), 1);
    EXPECT_EQ(script.pending(), 0u) << dimensions;
  }
};

TEST_F(SiteArea, TheAnswersDecideTheMethod) {
  struct Case {
    const char* name;
    const char* dimensions;
    std::vector<KeyCode> keys;
    const char* area;  // "old" when nothing was computed
  };
  const Case cases[] = {
      {"product", "100X150", {}, "15000 Sq.Ft. +/-"},
      {"sum: no question", "100+50+25", {}, "175 Sq.Ft. +/-"},
      {"triangle", "30X40X50", {'y'}, "600 Sq.Ft. +/-"},
      {"other keys ignored", "30X40X50", {'a', key::kReturn, 'Y'}, "600 Sq.Ft. +/-"},
      {"not a triangle", "30X40X50", {'n'}, "old"},
      {"opposite sides", "100X50X120X60", {'1'}, "6050 Sq.Ft. +/-"},
      {"90 degrees", "40X30X40X30", {'2'}, "1200 Sq.Ft. +/-"},
      {"angle", "40X30X40X30", {'3', '9', '0', key::kReturn}, "1200 Sq.Ft. +/-"},
      {"diagonal", "40X30X40X30", {'4', '5', '0', key::kReturn}, "1200 Sq.Ft. +/-"},
      {"a key that leaves the line is dropped",
       "40X30X40X30",
       {'4', '5', key::kTab, '0', key::kReturn},
       "1200 Sq.Ft. +/-"},
      {"irregular", "40X30X40X30", {'5'}, "Irregular"},
      {"menu: N", "40X30X40X30", {'x', 'N'}, "old"},
      {"menu: Esc", "40X30X40X30", {key::kEsc}, "old"},
      {"menu: Enter", "40X30X40X30", {key::kReturn}, "old"},
      {"angle cancelled", "40X30X40X30", {'3', '9', '0', key::kEsc}, "old"},
      {"angle of 0", "40X30X40X30", {'3', '0', key::kReturn}, "old"},
      {"diagonal not a number", "40X30X40X30", {'4', 'a', 'b', key::kReturn}, "old"},
      {"five dimensions", "10X20X30X40X50", {}, "old"},
  };
  for (const Case& c : cases) {
    set_value("C-1-2", "old");
    leave_dimensions(c.dimensions, c.keys);
    EXPECT_EQ(value("C-1-2"), c.area) << c.name;
  }
}

TEST_F(SiteArea, EveryWayOutGivesTheScreenBack) {
  struct Case {
    const char* dimensions;
    std::vector<KeyCode> keys;
  };
  const Case cases[] = {
      {"30X40X50", {'n'}},
      {"40X30X40X30", {key::kEsc}},
      {"40X30X40X30", {'3', '1', key::kEsc}},
      {"10X20X30X40X50", {}},
  };
  for (const Case& c : cases) {
    set_value("C-1-1", "");
    stand_on("C-1-1");
    type("C-1-1", c.dimensions);
    const std::string before = screen_bytes();
    for (const KeyCode k : c.keys) script.add(k);
    leave_forward();
    EXPECT_EQ(screen_bytes(), before) << c.dimensions;
    EXPECT_EQ(console::window_depth(), -1);
  }
}

TEST_F(SiteArea, TheQuestionsStandWhereTheyBelong) {
  console_test::WatchedKeys keys;
  std::vector<std::string> rows;
  std::uint8_t question_attr = 0;
  keys.before_read = [&] {
    question_attr = attr_at(12, 13);
    rows.push_back(text_at(12, 13, 55));
    rows.push_back(text_at(15, 34, 16));
    rows.push_back(text_at(11, 10, 56));
  };
  platform::set_keyboard(&keys);
  keys.add({'3', '9', '0', key::kReturn});
  enter("C-1-1", "40X30X40X30");
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[1], "(1,2,3,4,5,N): _");
  EXPECT_EQ(rows[5], "Enter Angle of First and Last Dimension: _______ Degrees");
  EXPECT_EQ(value("C-1-2"), "1200 Sq.Ft. +/-");

  rows.clear();
  keys.add('y');
  enter("C-1-1", "30X40X50");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "Calculate 3-Dimension Site Area as Triangular (y/n): _ ");
  EXPECT_EQ(question_attr, attribute_of(9));
}

TEST_F(SiteArea, NoAreaShowsTheMessageAndCarriesTheEmptyText) {
  console_test::WatchedKeys keys;
  std::string message;
  keys.before_read = [&] { message = text_at(12, 18, 44); };
  platform::set_keyboard(&keys);
  set_value("C-1-2", "old");
  keys.add({'y', ' '});
  const unsigned long bells = beeps();
  enter("C-1-1", "10X10X30");
  EXPECT_EQ(message, "Cannot calculate area from given dimensions.");
  EXPECT_EQ(beeps() - bells, 1u);
  EXPECT_EQ(value("C-1-2"), "");
  EXPECT_EQ(keys.pending(), 0u);
}

TEST_F(SiteArea, TheAreaAndTheViewReachTheGrid) {
  set_value("C-2-5", "Good");
  leave_dimensions("100X150", {});
  EXPECT_EQ(shown("C-1-2").substr(0, 16), "15000 Sq.Ft. +/-");
  EXPECT_EQ(value("E-1-8"), "15000/Good");

  // A new view on C-2 carries on into the grid.
  enter("C-2-5", "Average");
  EXPECT_EQ(value("E-1-8"), "15000/Average");

  // The area typed by hand into C-1-2 goes on into the grid too.
  enter("C-1-2", "1.25 ACRES");
  EXPECT_EQ(value("E-1-8"), "1.25/Average");
}

TEST_F(SiteArea, UnchangedDimensionsComputeNothing) {
  set_value("C-1-1", "100X150");
  set_value("C-1-2", "kept");
  stand_on("C-1-1");
  leave_forward();
  EXPECT_EQ(value("C-1-2"), "kept");
}

TEST_F(SiteArea, AcresFollowTheOption) {
  set_value("T-1-1", "Y");
  leave_dimensions("200X217.8", {});
  EXPECT_EQ(value("C-1-2"), "1.00 Acres +/-");
  EXPECT_EQ(value("E-1-8"), "1.00");
}

// Under carry_mode 1 a different area is asked about; N keeps what C-1-2 held.
TEST_F(SiteArea, AnotherAreaIsAskedAboutUnderTheAskingMode) {
  set_host_byte(platform::hb::kCarryMode, 1);
  set_value("C-1-2", "12000 Sq.Ft. +/-");
  leave_dimensions("100X150", {'n'});
  EXPECT_EQ(value("C-1-2"), "12000 Sq.Ft. +/-");
  leave_dimensions("100X160", {'y'});
  EXPECT_EQ(value("C-1-2"), "16000 Sq.Ft. +/-");
}

}  // namespace
}  // namespace calc_test
