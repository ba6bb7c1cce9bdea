// Tests of the expression reader: precedence, unary minus, ignored
// characters, the counts of numbers and 'X', errors and nesting depth.
#include "console/expression.h"

#include <gtest/gtest.h>

#include <string>

#include "console/number_text.h"
#include "support/module_fixture.h"

namespace {

using console::calc_state;

using ExpressionTest = test_support::ModuleFixture;

// Each table row gives console::evaluate a text and checks the value it returns together with what
// it leaves in the shared calc_state: the error flag and the counts of numbers and 'X'. That state
// outlives a call, so the tests read it straight after the evaluation it belongs to. Further tests
// build texts at the limits of nesting, length and magnitude, and check the decimals a total takes
// from its operands.
struct ExpressionCase {
  const char* text;
  double value;
  bool error;
  // On an error this is the count reached when reading stopped: "2(3)" gives 1 because the '(' is
  // refused before the 3, while "12 34" gives 2.
  int numbers;
  int xs;
};

TEST_F(ExpressionTest, EvaluatesAndCounts) {
  const ExpressionCase cases[] = {
      {"((120+150)/2)x200", 27000, false, 4, 1},
      {"12.5K+1", 12501, false, 2, 0},
      {"2*3+4", 10, false, 3, 0},
      {"2+3*4", 14, false, 3, 0},
      {"10-4-3", 3, false, 3, 0},
      {"100/10/5", 2, false, 3, 0},
      {"6/4", 1.5, false, 2, 0},
      {"2*-3", -6, false, 2, 0},
      {"2--3", 5, false, 2, 0},
      {"-(2+3)", -5, false, 2, 0},
      {"-(-(3))", 3, false, 1, 0},
      {"3-(-2)", 5, false, 2, 0},
      {"-5", -5, false, 1, 0},
      {"$1,250 x 2", 2500, false, 2, 1},
      {"1,2,3", 123, false, 1, 0},
      {"1.25+2.5", 3.75, false, 2, 0},
      {"100X150", 15000, false, 2, 1},
      {"100x150", 15000, false, 2, 1},
      {"12 ft x 10 ft", 120, false, 2, 1},
      {"2k*3", 6000, false, 2, 0},
      {"0/5", 0, false, 2, 0},
      // Errors: the value is 0.
      {"10/0", 0, true, 2, 0},
      {"5/(2-2)", 0, true, 3, 0},
      {"1+", 0, true, 1, 0},
      {"--5", 0, true, 0, 0},
      {"+5", 0, true, 0, 0},
      {"", 0, true, 0, 0},
      {"abc", 0, true, 0, 0},
      {"(1+2", 0, true, 2, 0},
      {"1+2)", 0, true, 2, 0},
      {"()", 0, true, 0, 0},
      {"2(3)", 0, true, 1, 0},
      {".", 0, true, 0, 0},
      {"5 .", 0, true, 1, 0},
      {"1.5.5", 0, true, 2, 0},
      {"12 34", 0, true, 2, 0},
      {"2x", 0, true, 1, 1},
  };
  for (const ExpressionCase& c : cases) {
    SCOPED_TRACE(std::string("expression \"") + c.text + "\"");
    // The state starts out wrong on purpose: the flag is the opposite of the expected one and 99
    // is in no row, so a result that evaluate fails to write shows up.
    calc_state().calc_error = !c.error;
    calc_state().number_count = 99;
    calc_state().x_count = 99;
    EXPECT_DOUBLE_EQ(console::evaluate(c.text), c.value);
    EXPECT_EQ(calc_state().calc_error, c.error);
    EXPECT_EQ(calc_state().number_count, c.numbers);
    EXPECT_EQ(calc_state().x_count, c.xs);
  }
}

// One ')' is added per level, so open must hold exactly one '('; depth 2 with "-(" gives
// "-(-(7))".
std::string nested(int depth, const char* open) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "7";
  text.append(static_cast<std::size_t>(depth), ')');
  return text;
}

TEST_F(ExpressionTest, TheParseStackLimitsNesting) {
  // Each '(' holds one entry, each "-(" two; 20 entries in all.
  struct {
    int depth;
    const char* open;
    double value;
    bool error;
  } cases[] = {
      {17, "(", 7, false},
      {18, "(", 0, true},
      {8, "-(", 7, false},
      {9, "-(", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(nested(c.depth, c.open));
    EXPECT_DOUBLE_EQ(console::evaluate(nested(c.depth, c.open).c_str()), c.value);
    EXPECT_EQ(calc_state().calc_error, c.error);
  }

  // Left-associative chains do not grow the stack.
  std::string chain = "1";
  // Each round adds 1*1, so the total is 1 + 200 = 201; the 400 operators would overrun the stack
  // if they stayed on it.
  for (int i = 0; i < 200; ++i) chain += "+1*1";
  EXPECT_DOUBLE_EQ(console::evaluate(chain.c_str()), 201);
  EXPECT_FALSE(calc_state().calc_error);
}

TEST_F(ExpressionTest, RefusesOverlongTextsAndValuesThatOverflow) {
  // One digit and size - 2 blanks leave exactly one byte for the terminator. The extra blank below
  // is refused although blanks are ignored in evaluation.
  std::string fits = "1" + std::string(console::kExpressionTextSize - 2, ' ');
  EXPECT_DOUBLE_EQ(console::evaluate(fits.c_str()), 1);
  EXPECT_FALSE(calc_state().calc_error);

  std::string too_long = fits + " ";
  EXPECT_DOUBLE_EQ(console::evaluate(too_long.c_str()), 0);
  EXPECT_TRUE(calc_state().calc_error);

  std::string huge(400, '9');
  EXPECT_DOUBLE_EQ(console::evaluate(huge.c_str()), 0);
  EXPECT_TRUE(calc_state().calc_error);
}

// The longest fraction counts, not the sum: "1.25+2.5" gives 2. Ten typed decimals are capped at
// 8.
TEST_F(ExpressionTest, DecimalsOfATotal) {
  struct {
    const char* text;
    int decimals;
  } cases[] = {
      {"", 0}, {"12+3", 0}, {"1.25+2.5", 2}, {"12.5K", 1}, {"1.+2", 0}, {"3.1234567891", 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(console::expression_decimals(c.text), c.decimals) << c.text;
  }
}

}  // namespace
