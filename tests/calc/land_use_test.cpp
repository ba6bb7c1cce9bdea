// The neighbourhood checks: the land-use total, its message and the cursor held in the block,
// the predominant price and age within their ranges, the range headers lit, the Fair and Poor
// ratings marked on B-2, and the notes of B-3.
#include <string>

#include "calc/neighbourhood_checks.h"
#include "calc_fixture.h"

namespace calc_test {
namespace {

constexpr int kMessage = 9;
constexpr char kOver[] = "Total Land Use Over 100%";

class LandUse : public CalcFixture {
 protected:
  // The percentages typed into B-1-19 onward, each left with Enter; the cursor ends on the
  // field after the last one typed, or wherever the checks put it.
  int type_land_use(std::initializer_list<const char*> percentages) {
    int field = 18;
    for (const char* p : percentages) field = enter("B-1-" + std::to_string(field + 1), p);
    return field;
  }
  static std::string message() { return text_at(24, 43, 31); }
};

TEST_F(LandUse, TheTotalFollowsEachPercentage) {
  type_land_use({"  50", "  30", "  10"});
  EXPECT_EQ(value("B-1-25"), "  90");
  EXPECT_EQ(shown("B-1-25"), "  90");
  EXPECT_EQ(message(), std::string(31, ' '));
}

TEST_F(LandUse, OverAHundredShowsTheMessageAndHoldsTheCursorAtTheBlocksEnd) {
  EXPECT_EQ(type_land_use({"  50", "  30", "  25"}), 21);  // Enter inside the block moves on
  EXPECT_EQ(value("B-1-25"), " 105");
  EXPECT_EQ(text_at(24, 44, 24), kOver);
  EXPECT_EQ(attr_at(24, 44), attribute_of(kMessage));

  stand_on("B-1-24");
  const unsigned long bells = beeps();
  EXPECT_EQ(leave_forward(), 23);  // held on B-1-24
  EXPECT_EQ(beeps() - bells, 1u);
  EXPECT_EQ(leave(-1, key::kPgDn), 23);  // leaving the page is held too

  // Corrected: the message goes and the cursor moves on.
  EXPECT_EQ(enter("B-1-21", "  20"), 25);  // exactly 100: on to "LAND USE CHANGE"
  EXPECT_EQ(text_at(24, 44, 24), std::string(24, ' '));
}

TEST_F(LandUse, ExactlyAHundredMovesOnToTheChangeLines) {
  EXPECT_EQ(type_land_use({" 100"}), 25);
  stand_on("B-1-20");
  EXPECT_EQ(leave(19, key::kTab), 19);  // Tab is no forward move
  EXPECT_EQ(leave_forward(), 25);
}

class Predominant : public CalcFixture {
 protected:
  void SetUp() override {
    CalcFixture::SetUp();
    set_value("B-1-37", "  100");
    set_value("B-1-38", "  200");
  }
  int leave_price(const char* predominant, int next) {
    stand_on("B-1-39");
    type("B-1-39", predominant);
    return leave(next, key::kReturn);
  }
  static std::string message() { return text_at(24, 43, 30); }
};

TEST_F(Predominant, APriceOutsideItsRangeHoldsTheCursor) {
  const unsigned long bells = beeps();
  EXPECT_EQ(leave_price("  250", 39), 38);
  EXPECT_EQ(beeps() - bells, 1u);
  EXPECT_EQ(message(), "Predominant Value Out of Range");
  EXPECT_EQ(attr_at(24, 43), attribute_of(kMessage));
  // The bounds count as inside; the message goes.
  EXPECT_EQ(leave_price("  200", 39), 39);
  EXPECT_EQ(message(), std::string(30, ' '));
  EXPECT_EQ(leave_price("  100", 39), 39);
}

TEST_F(Predominant, InsideTheGroupNothingIsSaidYet) {
  const unsigned long bells = beeps();
  EXPECT_EQ(leave_price("   50", 37), 37);
  EXPECT_EQ(beeps(), bells);
  EXPECT_EQ(message(), std::string(30, ' '));
}

TEST_F(Predominant, TheCheckNeedsThreeNumbers) {
  struct Case {
    const char* name;
    const char* low;
    const char* predominant;
    int next;
  };
  const Case cases[] = {
      {"empty predominant", "  100", "", 39},
      {"blank predominant", "  100", "     ", 39},
      {"not a number", "  100", "  N/A", 39},
      {"empty low", "", "  250", 39},
  };
  for (const Case& c : cases) {
    set_value("B-1-37", c.low);
    EXPECT_EQ(leave_price(c.predominant, 39), c.next) << c.name;
  }
}

TEST_F(Predominant, AnAgeOutsideItsRangeHasItsOwnMessage) {
  set_value("B-1-40", "   10");
  set_value("B-1-41", "   40");
  stand_on("B-1-42");
  type("B-1-42", "    5");
  EXPECT_EQ(leave(42, key::kReturn), 41);
  EXPECT_EQ(text_at(24, 43, 28), "Predominant Age Out of Range");
}

TEST_F(Predominant, TheRangeHeadersLightWhileTheCursorIsInThem) {
  constexpr int kHighlight = 5, kCaption = 1;
  struct Step {
    int from, to;
    int price, age;  // colours of "PRICE" (14, 64) and "AGE" (14, 72) after the step
  };
  const Step steps[] = {
      {35, 36, kHighlight, kCaption},  // into B-1-37
      {38, 39, kCaption, kHighlight},  // on to B-1-40
      {41, 0, kCaption, kCaption},     // from B-1-42 back to B-1-1
  };
  open("B-1-1");
  for (const Step& s : steps) {
    form::state().current_field = s.from;
    EXPECT_EQ(calc::run_entry_triggers(s.to, key::kReturn), s.to);
    EXPECT_EQ(text_at(14, 64, 5), "PRICE");
    EXPECT_EQ(attr_at(14, 64), attribute_of(s.price)) << s.from << " to " << s.to;
    EXPECT_EQ(attr_at(14, 72), attribute_of(s.age)) << s.from << " to " << s.to;
  }
}

using Ratings = CalcFixture;

TEST_F(Ratings, AFairOrPoorRowHasItsLabelInTheMessageColour) {
  const form::FieldEntry& appeal = field("B-2-45");
  stand_on("B-2-45");
  set_value("B-2-48", "X");
  leave(48, key::kReturn);
  EXPECT_EQ(attr_at(appeal.label_row, appeal.label_col), attribute_of(kMessage));
  EXPECT_EQ(text_at(appeal.label_row, appeal.label_col, 16), "Appeal to Market");

  // Drawing B-2 marks every such row; a row rated Average keeps its own colour.
  set_value("B-2-3", "X");  // "Employment Stability": Fair
  set_value("B-2-6", "X");  // the second row: Average
  open("B-2-1");
  const form::FieldEntry& first = field("B-2-1");
  const form::FieldEntry& second = field("B-2-5");
  EXPECT_EQ(attr_at(first.label_row, first.label_col), attribute_of(kMessage));
  EXPECT_EQ(attr_at(appeal.label_row, appeal.label_col), attribute_of(kMessage));
  EXPECT_NE(attr_at(second.label_row, second.label_col), attribute_of(kMessage));
}

TEST_F(Ratings, TheCommentsPageRemindsOfUnderAHundredAndOfExceptions) {
  struct Case {
    const char* name;
    const char* total;
    const char* poor;  // B-2-48
    bool under, exceptions;
  };
  const Case cases[] = {
      {"nothing typed", "", "", true, false},
      {"99.5 percent", "99.5", "", true, false},
      {"all of the land", " 100", "", false, false},
      {"a Poor rating", " 100", "X", false, true},
  };
  for (const Case& c : cases) {
    set_value("B-1-25", c.total);
    set_value("B-2-48", c.poor);
    open("B-3-1");
    EXPECT_EQ(text_at(22, 34, 32) == "Note Total Land Usage Under 100%", c.under) << c.name;
    EXPECT_EQ(text_at(23, 34, 37) == "Note Neighborhood Analysis Exceptions", c.exceptions)
        << c.name;
  }
  EXPECT_EQ(attr_at(23, 34), attribute_of(kMessage));
}

}  // namespace
}  // namespace calc_test
