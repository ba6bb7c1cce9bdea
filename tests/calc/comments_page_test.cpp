// Page I's summary of the grid: the headings and totals of the half it shows and the note of
// adjustments outside the guidelines, with the highlights only for the half on the page.
#include <string>

#include "calc/grid.h"
#include "calc_fixture.h"

namespace calc_test {
namespace {

constexpr char kNote[] = "Note Adjustments Outside Guidelines";

class CommentsPage : public CalcFixture {
 protected:
  // Comparable 2 outside the gross and net guidelines (30%), comparable 5 within them.
  void SetUp() override {
    CalcFixture::SetUp();
    set_value("E-1-3", "      150000");
    set_value("G-1-40", "    100000");
    set_value("G-1-44", "  30000");
    set_value("P-1-40", "     80000");
    set_value("P-1-44", "   4000");
    open("G-1-40");  // recomputes table A
    open("P-1-40");  // and table B
  }
};

TEST_F(CommentsPage, HalfOneShowsComparablesOneToThree) {
  open("I-1-1");
  EXPECT_EQ(text_at(4, 16, 16), "COMPARABLE NO. 1");
  EXPECT_EQ(text_at(4, 38, 16), "COMPARABLE NO. 2");
  EXPECT_EQ(attr_at(4, 38), attribute_of(1));
  EXPECT_EQ(value("I-1-3"), "      150000");
  EXPECT_EQ(value("I-1-8"), "   30000");
  EXPECT_EQ(shown("I-1-11"), "  130000");
  EXPECT_EQ(text_at(23, 22, 35), kNote);
  EXPECT_EQ(attr_at(23, 22), attribute_of(9));
  EXPECT_TRUE(in_colour("I-1-9", 9));  // comparable 2's gross percentage
  EXPECT_TRUE(in_colour("I-1-10", 9));
  EXPECT_FALSE(in_colour("I-1-5", 9));
}

TEST_F(CommentsPage, HalfTwoShowsComparablesFourToSixAndNoHighlightOfTheOtherHalf) {
  calc::calc_state().comments_half = 1;
  open("I-1-1");
  EXPECT_EQ(text_at(4, 16, 16), "COMPARABLE NO. 4");
  EXPECT_EQ(text_at(4, 60, 16), "COMPARABLE NO. 6");
  EXPECT_EQ(value("I-1-3"), "      150000");  // the subject always from table A
  EXPECT_EQ(value("I-1-8"), "    4000");
  EXPECT_EQ(value("I-1-9"), " 5.00");
  // Comparable 2 (table A) still raises the note, but no field of this half is highlighted.
  EXPECT_EQ(text_at(23, 22, 35), kNote);
  EXPECT_FALSE(in_colour("I-1-9", 9));
  EXPECT_FALSE(in_colour("I-1-10", 9));
}

TEST_F(CommentsPage, NoNoteWhileEveryComparableIsWithinTheGuidelines) {
  set_value("G-1-44", "   1000");
  open("G-1-40");
  open("I-1-1");
  EXPECT_EQ(text_at(23, 22, 35), std::string(35, ' '));
}

// One adjustment beyond the line limit is enough for the note, with gross and net within.
TEST_F(CommentsPage, ALineOutsideItsGuidelineRaisesTheNote) {
  set_value("G-1-44", "  12000");
  set_value("G-1-46", "  -8000");
  open("G-1-40");
  open("I-1-1");
  EXPECT_EQ(value("I-1-9"), "20.00");
  EXPECT_EQ(text_at(23, 22, 35), kNote);
  EXPECT_FALSE(in_colour("I-1-9", 9));
}

}  // namespace
}  // namespace calc_test
