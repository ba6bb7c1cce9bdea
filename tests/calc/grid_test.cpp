// The sales comparison grid: adjustments read as amounts or percentages, a column's totals
// and indicated value, the guideline flags and the single beep, decimals and the
// price-per-unit basis, the subject's base value, both halves drawn with the page, and table
// B's copy of the subject.
#include "calc/grid.h"

#include <string>

#include "calc/field_helpers.h"
#include "calc/grid_figures.h"
#include "calc_fixture.h"
#include "console/number_text.h"
#include "support/module_fixture.h"

namespace calc_test {
namespace {

constexpr int kGuideline = 9;

class Grid : public CalcFixture {
 protected:
  // Comparable 1 with a sales price of 100000 and the adjustments -5000, 10% and 12000 (the
  // first three adjustments, F-1-20, F-1-22, F-1-24); the cursor stands on F-1-24.
  void example() {
    set_value("F-1-16", "    100000");
    set_value("F-1-20", "  -5000");
    set_value("F-1-22", "    10%");
    stand_on("F-1-24");
    type("F-1-24", "  12000");
  }
};

// Reading a text leaves the number state as text_to_number left it; the base fixture puts it
// back around the test.
using ParseAdjustment = test_support::ModuleFixture;

TEST_F(ParseAdjustment, AmountsAndPercentagesOfTheBase) {
  struct Case {
    const char* text;
    double base, amount, percentage;
    bool is_percentage;
  };
  const Case cases[] = {
      {"10%", 100000, 10000, 10, true},
      {"    10%", 100000, 10000, 10, true},
      {"-2.5%", 80000, -2000, -2.5, true},
      {"-5000", 100000, -5000, -5, false},
      {"12K", 100000, 12000, 12, false},
      {"10 %", 100000, 10, 0.01, false},  // the blank ends what is looked at for '%'
      {"5000", 0, 5000, 0, false},        // no base: the percentage is 0
      {"Inferior", 100000, 0, 0, false},
      {"", 100000, 0, 0, false},
      // Thousands separators: the whole amount counts, not the digits before the comma.
      {"-1,500", 80000, -1500, -1.875, false},
      {"  +12,000", 100000, 12000, 12, false},
      {"1,000,000", 100000, 1000000, 1000, false},
      {"-1,5", 80000, -1, -0.00125, false},  // not a thousands group: the comma ends it
  };
  for (const Case& c : cases) {
    const calc::Adjustment a = calc::parse_adjustment(c.text, c.base);
    EXPECT_DOUBLE_EQ(a.amount, c.amount) << c.text;
    EXPECT_DOUBLE_EQ(a.percentage, c.percentage) << c.text;
    EXPECT_EQ(a.is_percentage, c.is_percentage) << c.text;
  }
}

TEST_F(Grid, LeavingAnAdjustmentRecomputesTheColumn) {
  example();
  const unsigned long bells = beeps();
  EXPECT_EQ(leave_forward(), 24);
  EXPECT_EQ(value("F-1-22"), "  10000");  // the percentage became its amount
  EXPECT_EQ(shown("F-1-22"), "  10000");
  EXPECT_EQ(value("F-1-86"), "   17000");
  EXPECT_EQ(value("F-1-87"), "27.00");
  EXPECT_EQ(value("F-1-88"), "17.00");
  EXPECT_EQ(value("F-1-89"), "  117000");
  EXPECT_EQ(shown("F-1-89"), "  117000");
  // 12000 exceeds the line limit of 10000 and was the field just left: colour 9 and one beep.
  EXPECT_TRUE(in_colour("F-1-24", kGuideline));
  EXPECT_FALSE(in_colour("F-1-20", kGuideline));
  EXPECT_EQ(beeps() - bells, 1u);
  // Gross 27% > 25% and net 17% > 15%.
  EXPECT_TRUE(in_colour("F-1-87", kGuideline));
  EXPECT_TRUE(in_colour("F-1-88", kGuideline));
  EXPECT_TRUE(in_colour("F-1-89", 8));
}

TEST_F(Grid, AnAdjustmentExactlyAtItsLimitIsNotFlagged) {
  set_value("F-1-16", "    100000");
  stand_on("F-1-20");
  type("F-1-20", "  10000");
  const unsigned long bells = beeps();
  leave_forward();
  EXPECT_FALSE(in_colour("F-1-20", kGuideline));
  EXPECT_EQ(beeps(), bells);
  EXPECT_EQ(value("F-1-87"), "10.00");
  EXPECT_TRUE(in_colour("F-1-87", 8));
}

// With two decimals, 1% of 123456.7 (1234.567) counts as 1234.57; the indicated value
// 124691.27 is one character too wide for two decimals and shows one.
TEST_F(Grid, AmountsCountAtTheDecimalsTheyShow) {
  set_value("T-1-5", "2");
  set_value("F-1-16", "  123456.7");
  stand_on("F-1-20");
  type("F-1-20", "     1%");
  leave_forward();
  EXPECT_EQ(value("F-1-20"), "1234.57");
  EXPECT_EQ(value("F-1-86"), " 1234.57");
  EXPECT_EQ(value("F-1-89"), "124691.3");
  EXPECT_EQ(value("F-1-87"), " 1.00");
}

// Sales prices and adjustments typed with thousands separators count as their whole values;
// by hand: 80000 + 1600 - 3000 - 1500 = 77100, gross 6100 (7.62%), net -2900 (-3.62%); and
// 4% of 92000 is 3680.
TEST_F(Grid, NumbersWithThousandsSeparatorsCountWhole) {
  struct Case {
    const char* name;
    const char* price;
    const char* adjustments[3];  // F-1-20, F-1-22, F-1-24
    const char* net;
    const char* gross_percentage;
    const char* net_percentage;
    const char* indicated;
    const char* last_adjustment;  // F-1-24 after the recomputation
  };
  const Case cases[] = {
      {"separator in an adjustment",
       "    80,000",
       {"  +1600", "  -3000", " -1,500"},
       "   -2900",
       " 7.62",
       "-3.62",
       "   77100",
       " -1,500"},
      {"separator in the sales price",
       "    92,000",
       {"", "", "    +4%"},
       "    3680",
       " 4.00",
       " 4.00",
       "   95680",
       "  +3680"},
      {"no separators",
       "     80000",
       {"  +1600", "  -3000", "  -1500"},
       "   -2900",
       " 7.62",
       "-3.62",
       "   77100",
       "  -1500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_value("F-1-16", c.price);
    set_value("F-1-20", c.adjustments[0]);
    set_value("F-1-22", c.adjustments[1]);
    stand_on("F-1-24");
    type("F-1-24", c.adjustments[2]);
    leave_forward();
    EXPECT_EQ(value("F-1-86"), c.net);
    EXPECT_EQ(value("F-1-87"), c.gross_percentage);
    EXPECT_EQ(value("F-1-88"), c.net_percentage);
    EXPECT_EQ(value("F-1-89"), c.indicated);
    EXPECT_EQ(value("F-1-24"), c.last_adjustment);
  }
}

TEST_F(Grid, WithThePricePerUnitBasisOnlyThePricePerUnitRecomputes) {
  set_value("T-1-4", "y");
  set_value("F-1-17", "       200");
  set_value("F-1-20", "     10");
  stand_on("F-1-16");
  set_value("F-1-89", "sentinel");
  type("F-1-16", "    100000");
  leave_forward();
  EXPECT_EQ(value("F-1-89"), "sentinel") << "the sales price is no base: nothing recomputed";
  stand_on("F-1-17");
  type("F-1-17", "       250");
  leave_forward();
  EXPECT_EQ(value("F-1-89"), "     260");
  EXPECT_EQ(value("F-1-87"), " 4.00");
  // The line limit is 10% of 250: 10 is within it.
  EXPECT_FALSE(in_colour("F-1-20", kGuideline));
}

TEST_F(Grid, LeavingAnUnchangedAdjustmentOnlyFlagsItAgain) {
  set_value("F-1-16", "    100000");
  set_value("F-1-24", "  12000");
  stand_on("F-1-24");  // drawing the page recomputed the column
  set_value("F-1-89", "sentinel");
  const unsigned long bells = beeps();
  leave_forward();
  EXPECT_EQ(value("F-1-89"), "sentinel");
  EXPECT_TRUE(in_colour("F-1-24", kGuideline));
  EXPECT_EQ(beeps() - bells, 1u);
}

// Left unchanged, the price per unit is held against the line limit like an adjustment unless
// it is the base value itself.
TEST_F(Grid, AnUnchangedPricePerUnitIsFlaggedUnlessItIsTheBase) {
  struct Case {
    const char* basis;
    bool flagged;
  };
  for (const Case& c : {Case{"", true}, Case{"Y", false}}) {
    set_value("T-1-4", c.basis);
    set_value("F-1-16", "    100000");
    set_value("F-1-17", "     20000");  // beyond 10% of the sales price, and the base under Y
    stand_on("F-1-17");
    const unsigned long bells = beeps();
    leave_forward();
    EXPECT_EQ(in_colour("F-1-17", kGuideline), c.flagged) << "basis '" << c.basis << "'";
    EXPECT_EQ(beeps() - bells, c.flagged ? 1u : 0u) << "basis '" << c.basis << "'";
  }
}

TEST_F(Grid, AnAdjustmentBackWithinItsLimitLosesTheGuidelineColour) {
  set_value("F-1-16", "    100000");
  set_value("F-1-24", "  12000");
  stand_on("F-1-24");
  ASSERT_TRUE(in_colour("F-1-24", kGuideline));
  // A higher sales price raises the limit: the adjustment is drawn in its own colours again.
  stand_on("F-1-16");
  type("F-1-16", "    200000");
  leave_forward();
  EXPECT_FALSE(in_colour("F-1-24", kGuideline));
  EXPECT_EQ(attr_at(field("F-1-24").row, field("F-1-24").col + 2), attribute_of(7));
}

// A guideline of 0 or below and a base of 0 make every non-zero adjustment exceed its limit.
TEST_F(Grid, NoLimitLeftFlagsEveryNonZeroAdjustment) {
  struct Case {
    const char* name;
    const char* price;
    int line_guideline;
    const char* gross_percent;
  };
  for (const Case& c : {Case{"guideline 0", "    100000", 0, " 1.00"},
                        Case{"negative guideline", "    100000", -5, " 1.00"},
                        Case{"no sales price", "", 10, ""}}) {
    set_host_byte(platform::hb::kLineGuideline, c.line_guideline);
    set_value("F-1-16", c.price);
    stand_on("F-1-20");
    type("F-1-20", "   1000");
    leave_forward();
    EXPECT_TRUE(in_colour("F-1-20", kGuideline)) << c.name;
    EXPECT_EQ(value("F-1-87"), c.gross_percent) << c.name;
  }
}

TEST_F(Grid, TheSubjectsBaseValueFollowsItsSalesPriceOrPricePerUnit) {
  stand_on("E-1-3");
  type("E-1-3", "      150000");
  leave_forward();
  EXPECT_EQ(value("E-1-85"), "      150000");
  EXPECT_EQ(shown("E-1-85"), "      150000");
  set_value("T-1-4", "Y");
  stand_on("E-1-4");
  type("E-1-4", "$75/Sq.Ft.");
  leave_forward();
  EXPECT_EQ(value("E-1-85"), "  $75/Sq.Ft.");
  // Unchanged, it is left as it is.
  stand_on("E-1-4");
  set_value("E-1-85", "kept");
  leave_forward();
  EXPECT_EQ(value("E-1-85"), "kept");
}

TEST_F(Grid, DrawingAGridPageRecomputesTheHalfItShows) {
  set_value("E-1-3", "      150000");
  set_value("G-1-40", "     90000");
  set_value("G-1-44", "   5%");
  set_value("P-1-40", "     80000");
  set_value("P-1-44", "   1000");
  open("H-1-61");
  EXPECT_EQ(value("E-1-85"), "      150000");
  EXPECT_EQ(value("G-1-90"), "    4500");
  EXPECT_EQ(shown("G-1-93"), "   94500");
  EXPECT_EQ(value("O-1-90"), "") << "table B waits for its own pages";
  open("P-1-40");
  EXPECT_EQ(value("O-1-3"), "      150000") << "table B shows table A's subject";
  EXPECT_EQ(value("O-1-85"), "      150000");
  EXPECT_EQ(value("O-1-90"), "    1000");
  EXPECT_EQ(shown("O-1-93"), "   81000");
}

// Table B recomputed from page F (as a swap or an extract from there does) draws none of its
// columns over F's, which stand in the same cells; the subject's base value of the page's own
// table is brought up to date and drawn.
TEST_F(Grid, AHalfRecomputedOffTheScreenDrawsOnlyTheBaseValue) {
  open("F-1-13");
  set_value("O-1-16", "    100000");
  set_value("O-1-20", "  -5000");
  set_value("E-1-3", "      150000");
  auto comparables = [] {
    std::string cells;
    for (int row = 4; row <= 21; ++row) cells += text_at(row, 14, 66);
    return cells;
  };
  const std::string before = comparables();
  calc::recalc_half_b(calc::kForced, 0);
  EXPECT_EQ(value("O-1-89"), "   95000");
  EXPECT_EQ(comparables(), before);
  EXPECT_EQ(shown("E-1-85"), "      150000");
  EXPECT_EQ(form::state().current_page, 'F');
  // With redrawing off nothing at all is drawn.
  set_value("E-1-3", "      175000");
  const std::string screen = screen_bytes();
  calc::set_redraw_enabled(false);
  calc::recalc_half_a(0, 0);
  calc::set_redraw_enabled(true);
  EXPECT_EQ(value("E-1-85"), "      175000");
  EXPECT_EQ(screen_bytes(), screen);
}

// Columns worked out by hand from the rules: each amount counted as its field shows it with the
// grid's decimals (a K entry in whole thousands, a percentage as the amount that replaces it),
// the limits strict percentages of the base value, the totals formatted into their own widths.
struct HandColumn {
  const char* name;
  char page;
  const char* basis;     // T-1-4
  const char* decimals;  // T-1-5
  const char* sales_price;
  const char* price_per_unit;
  const char* adjustments[4];  // the first four adjustments as the editor stores them
  const char* shown[4];        // what they hold after the recomputation
  unsigned flagged;            // bit i: adjustment i beyond the line limit
  const char* net;
  const char* gross_percent;
  const char* net_percent;
  const char* indicated;
  bool gross_flag, net_flag;
};

class HandCalculated : public Grid, public ::testing::WithParamInterface<HandColumn> {
 protected:
  // The code of row r of the page's comparable, and of its total i (net, gross and net
  // percentages, indicated value).
  static std::string row_code(char page, int r) {
    return std::string(1, page) + "-1-" +
           std::to_string(calc::comparable_first(k_of(page)) + r + 1);
  }
  static std::string total_code(char page, int i) {
    return std::string(1, page) + "-1-" + std::to_string(calc::totals_field(k_of(page)) + i + 1);
  }
  static int k_of(char page) { return calc::comparable_of_page(page); }
};

TEST_P(HandCalculated, TheColumnAddsUpAsTheRulesSay) {
  const HandColumn& c = GetParam();
  set_value("T-1-4", c.basis);
  set_value("T-1-5", c.decimals);
  set_value(row_code(c.page, calc::kSalesPriceRow), c.sales_price);
  set_value(row_code(c.page, calc::kPricePerUnitRow), c.price_per_unit);
  for (int i = 0; i < 4; ++i)
    set_value(row_code(c.page, calc::kFirstAdjustmentRow + 2 * i), c.adjustments[i]);
  open(row_code(c.page, 0));  // drawing the page recomputes its half
  for (int i = 0; i < 4; ++i) {
    const std::string adjustment = row_code(c.page, calc::kFirstAdjustmentRow + 2 * i);
    EXPECT_EQ(value(adjustment), c.shown[i]) << adjustment;
    EXPECT_EQ(in_colour(adjustment, kGuideline), ((c.flagged >> i) & 1) != 0) << adjustment;
  }
  EXPECT_EQ(value(total_code(c.page, 0)), c.net);
  EXPECT_EQ(value(total_code(c.page, 1)), c.gross_percent);
  EXPECT_EQ(value(total_code(c.page, 2)), c.net_percent);
  EXPECT_EQ(value(total_code(c.page, 3)), c.indicated);
  EXPECT_EQ(shown(total_code(c.page, 3)), c.indicated);
  EXPECT_EQ(in_colour(total_code(c.page, 1), kGuideline), c.gross_flag);
  EXPECT_EQ(in_colour(total_code(c.page, 2), kGuideline), c.net_flag);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Grids, HandCalculated,
    ::testing::Values(
        // 85000: -2125 + 3000 + 9000 - 1500; 9000 is beyond the limit of 8500.
        HandColumn{"WholeAmounts", 'F', "", "", "     85000", "",
                   {"  -2.5%", "    +3K", "   9000", "  -1500"},
                   {"  -2125", "    +3K", "   9000", "  -1500"}, 0b0100,
                   "    8375", "18.38", " 9.85", "   93375", false, false},
        // 98765, two decimals: 1.5% is 1481.47, 12.6K counts as 13000, 9876.5 is exactly the
        // line limit; gross 25345.57 (25.66%) and net 23370.37 (23.66%) exceed theirs, and the
        // indicated value 122135.37 shows one decimal in its eight places.
        HandColumn{"TwoDecimals", 'G', "", "2", "     98765", "",
                   {"   1.5%", " -987.6", " 9876.5", "  12.6K"},
                   {"1481.47", " -987.6", " 9876.5", "  12.6K"}, 0b1000,
                   "23370.37", "25.66", "23.66", "122135.4", true, true},
        // The price per unit 125.50 is the base: 10% is 12.55, exactly the limit; 13 is beyond
        // it; net 20.55 is beyond 15% (18.825), gross 30.55 within 25%.
        HandColumn{"PricePerUnit", 'H', "y", "2", "    150000", "    125.50",
                   {"    10%", "     -5", "     13", ""},
                   {"  12.55", "     -5", "     13", ""}, 0b0100,
                   "   20.55", "24.34", "16.37", "  146.05", false, true},
        // Comparable 4: -10% of 250000 is exactly the limit; 7.4K counts as 7000; the negative
        // net -20083.3 and the indicated value 229916.7 drop a decimal to fit.
        HandColumn{"TableBNegativeNet", 'O', "", "2", "    250000", "",
                   {"   -10%", "  +7.4K", "-3333.3", "   0.5%"},
                   {" -25000", "  +7.4K", "-3333.3", "1250.00"}, 0,
                   "-20083.3", "14.63", "-8.03", "229916.7", false, false},
        // Comparable 5 without a sales price: the limits are 0 and the percentages 0 (the
        // blank zero text), and the adjustment is beyond every limit.
        HandColumn{"NoBase", 'P', "", "", "", "",
                   {"    500", "", "", ""},
                   {"    500", "", "", ""}, 0b0001,
                   "     500", "", "", "     500", true, true},
        // Comparable 6, three decimals: 0.01% of 5000 is 0.500; net 88.155 and the indicated
        // value 5088.155 fill their eight places; gross 112.845 is 2.26%.
        HandColumn{"ThreeDecimals", 'Q', "", "3", "      5000", "",
                   {"  0.01%", "-12.345", "    100", ""},
                   {"  0.500", "-12.345", "    100", ""}, 0,
                   "  88.155", " 2.26", " 1.76", "5088.155", false, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A typed style (a sign, a K) shows again in its own field but is not left behind for the next
// number the module formats.
TEST_F(Grid, TheStyleOfATypedAdjustmentStaysWithIt) {
  set_value("F-1-16", "    100000");
  set_value("F-1-22", "    +3K");
  stand_on("F-1-20");
  type("F-1-20", "    +5%");
  leave_forward();
  EXPECT_EQ(value("F-1-20"), "  +5000");
  EXPECT_EQ(value("F-1-86"), "    8000");
  calc::note_guidelines(0, 0);
  EXPECT_FALSE(console::number_flags().explicit_sign);
  EXPECT_FALSE(console::number_flags().thousands);
  EXPECT_FALSE(console::number_flags().unpadded);
}

}  // namespace
}  // namespace calc_test
