// The expression reader of the calculator and of the site dimensions: a
// table-driven shift-reduce parser over + - * (or X) / and parentheses,
// working on doubles, with numbers read by text_to_number.
#pragma once
#include <cstddef>

namespace console {

// Entries of the parse stack; a push beyond it refuses the expression.
constexpr int kParseStackSize = 20;
// Expressions are read from a copy the size of the work buffer: texts of
// this many characters or more are refused.
constexpr std::size_t kExpressionTextSize = 1000;
// The decimals shown for a total never exceed this.
constexpr int kMaxTotalDecimals = 8;

// What the last evaluate found besides its value.
struct CalcState {
  bool calc_error = false;  // syntax error, division by zero, full stack
  int number_count = 0;     // numbers read
  int x_count = 0;          // 'X' operators read ('*' is not counted)

  void reset() { *this = CalcState{}; }
};

CalcState& calc_state();
void reset_calc_state();

// The value of the expression in text (case ignored; blanks, letters, '$'
// and the like skipped; commas inside numbers left out).  0 with calc_error
// set when the text is not one valid expression.  The text is not changed.
double evaluate(const char* text);

// The greatest number of digits that follows a '.' anywhere in text, at most
// kMaxTotalDecimals: the decimals with which a total is shown.
int expression_decimals(const char* text);

}  // namespace console
