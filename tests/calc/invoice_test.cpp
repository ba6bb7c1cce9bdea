// The invoice of page L: the total, the tax and the amount due as each figure is left, in the
// order of the trigger table, with cents that come out right and nothing recomputed for a field
// left unchanged.
#include <string>

#include "calc/calc_state.h"
#include "calc/invoice_totals.h"
#include "calc_fixture.h"

namespace calc_test {
namespace {

using Invoice = CalcFixture;

TEST_F(Invoice, TotalTaxAndAmountDueFollowTheAmounts) {
  enter("L-1-18", "6");
  enter("L-1-8", "    100.00");
  enter("L-1-10", "    250.50");
  EXPECT_EQ(value("L-1-17"), "    350.50");
  EXPECT_EQ(value("L-1-19"), "     21.03");
  EXPECT_EQ(value("L-1-21"), "    371.53");
  EXPECT_EQ(shown("L-1-21"), "    371.53");
  EXPECT_EQ(shown("L-1-19"), "     21.03");
}

TEST_F(Invoice, CentsComeOutRight) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    const char* rate;
    const char* paid;
    const char* total;
    const char* tax;
    const char* due;
  };
  const Case cases[] = {
      {"0.10 + 0.20", "      0.10", "      0.20", "", "", "      0.30", "", "      0.30"},
      // 0.1 + 0.2 - 0.3 is 5.6e-17 in doubles: nothing is due, not "0.00" left over.
      {"0.30 paid", "      0.10", "      0.20", "", "      0.30", "      0.30", "", ""},
      {"paid in full", "    100.00", "    250.50", "6", "    371.53", "    350.50", "     21.03",
       ""},
      {"paid too much", "    100.00", "", "", "    150.00", "    100.00", "", "    -50.00"},
      {"half a cent of tax", "      0.30", "", "5", "", "      0.30", "      0.02", "      0.32"},
      // 0.35 / 100 x 10 is 0.034999... in doubles: still half a cent, rounded up.
      {"half a cent just under in doubles", "     10.00", "", "0.35", "", "     10.00",
       "      0.04", "     10.04"},
      {"half a cent of a large total", "  86295.00", "", ".7", "", "  86295.00", "    604.07",
       "  86899.07"},
      {"a quarter of a cent left off", "      1.00", "", "1.25", "", "      1.00", "      0.01",
       "      1.01"},
      {"rate with a percent sign", "    200.00", "", "7.5%", "", "    200.00", "     15.00",
       "    215.00"},
      {"thousands separators", "  1,250.00", "    250.50", "", "  1,000.00", "   1500.50", "",
       "    500.50"},
  };
  for (const Case& c : cases) {
    for (const char* code : {"L-1-8", "L-1-10", "L-1-17", "L-1-18", "L-1-19", "L-1-20", "L-1-21"})
      set_value(code, "");
    set_value("L-1-18", c.rate);
    set_value("L-1-20", c.paid);
    enter("L-1-8", c.first);
    enter("L-1-10", c.second);
    EXPECT_EQ(value("L-1-17"), c.total) << c.name;
    EXPECT_EQ(value("L-1-19"), c.tax) << c.name;
    EXPECT_EQ(value("L-1-21"), c.due) << c.name;
  }
}

TEST_F(Invoice, AnUnchangedAmountRecomputesNothing) {
  set_value("L-1-8", "    100.00");
  set_value("L-1-17", "    999.00");  // typed by hand
  stand_on("L-1-8");
  leave_forward();
  EXPECT_EQ(value("L-1-17"), "    999.00");
  EXPECT_EQ(value("L-1-21"), "");
}

TEST_F(Invoice, ATypedTaxChangesOnlyTheAmountDue) {
  enter("L-1-8", "    100.00");
  enter("L-1-19", "     12.00");
  EXPECT_EQ(value("L-1-17"), "    100.00");
  EXPECT_EQ(value("L-1-21"), "    112.00");
  // A new rate replaces the typed tax.
  enter("L-1-18", "10");
  EXPECT_EQ(value("L-1-19"), "     10.00");
  EXPECT_EQ(value("L-1-21"), "    110.00");
}

TEST_F(Invoice, ATypedTotalLastsUntilAnAmountChanges) {
  enter("L-1-8", "    100.00");
  enter("L-1-17", "    500.00");
  EXPECT_EQ(value("L-1-21"), "    500.00");
  enter("L-1-10", "     50.00");
  EXPECT_EQ(value("L-1-17"), "    150.00");
  EXPECT_EQ(value("L-1-21"), "    150.00");
}

TEST_F(Invoice, WithoutRedrawingTheFiguresAreStoredButNotDrawn) {
  open("L-1-1");
  const std::string row = text_at(field("L-1-21").row, 0, 80);
  calc::set_redraw_enabled(false);
  enter("L-1-8", "    100.00");
  calc::set_redraw_enabled(true);
  EXPECT_EQ(value("L-1-21"), "    100.00");
  EXPECT_EQ(text_at(field("L-1-21").row, 0, 80), row);
}

}  // namespace
}  // namespace calc_test
