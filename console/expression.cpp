// The expression reader: the scanner that turns the text into tokens and the
// shift-reduce parser driven by the action and goto tables.
#include "console/expression.h"

#include <cmath>
#include <cstring>

#include "console/keyboard.h"
#include "console/number_text.h"

namespace console {

namespace {

// Token codes: the column of the action table.
enum Token : int {
  TOKEN_PLUS = 0,
  TOKEN_MINUS = 1,
  TOKEN_TIMES = 2,
  TOKEN_DIVIDE = 3,
  TOKEN_OPEN = 6,
  TOKEN_CLOSE = 7,
  TOKEN_NUMBER = 8,
  TOKEN_END = 11,
  TOKEN_BAD = 12,
};
constexpr int kTokenCount = 13;
constexpr int kStateCount = 28;

// Actions: 0 error, n > 0 shift to state n, -n reduce by rule n, kAccept.
constexpr signed char kAccept = 99;
constexpr signed char E = 0;
constexpr signed char s5 = 5, s9 = 9, s10 = 10, s12 = 12, s13 = 13, s14 = 14, s15 = 15, s27 = 27;

// The left sides of the rules; kUse is the operand on its way to its use.
enum Symbol : int { kExpr, kTerm, kFactor, kUnary, kOperand, kUse, kSymbolCount };

struct Rule {
  Symbol left;
  int length;
};

// R1 expr + term, R2 expr - term, R3 term, R4 term * factor, R5 term / factor,
// R6 factor, R7 unary, R8 - operand, R9 operand, R10 ( expr ), R11 number,
// R12 the operand taken to its use (state 8).
constexpr Rule kRules[13] = {
    {kExpr, 0},   {kExpr, 3},  {kExpr, 3},  {kExpr, 1},    {kTerm, 3},    {kTerm, 3}, {kTerm, 1},
    {kFactor, 1}, {kUnary, 2}, {kUnary, 1}, {kOperand, 3}, {kOperand, 1}, {kUse, 1},
};

#define ALL(a) \
  { a, a, a, a, a, a, a, a, a, a, a, a, a }
// Columns: + - * / (4) (5) ( ) number (9) (10) end unexpected.
constexpr signed char kAction[kStateCount][kTokenCount] = {
    /* 0 */ {E, s5, E, E, E, E, s9, E, s10, E, E, E, E},
    /* 1 */ {s12, s13, E, E, E, E, E, E, E, E, E, kAccept, E},
    /* 2 */ {-3, -3, s14, s15, -3, -3, -3, -3, -3, -3, -3, -3, -3},
    /* 3 */ ALL(-6),
    /* 4 */ ALL(-7),
    /* 5 */ {E, E, E, E, E, E, s9, E, s10, E, E, E, E},
    /* 6 */ ALL(-9),
    /* 7 */ ALL(E),
    /* 8 */ ALL(-12),
    /* 9 */ {E, s5, E, E, E, E, s9, E, s10, E, E, E, E},
    /* 10 */ ALL(-11),
    /* 11 */ ALL(E),
    /* 12 */ {E, s5, E, E, E, E, s9, E, s10, E, E, E, E},
    /* 13 */ {E, s5, E, E, E, E, s9, E, s10, E, E, E, E},
    /* 14 */ {E, s5, E, E, E, E, s9, E, s10, E, E, E, E},
    /* 15 */ {E, s5, E, E, E, E, s9, E, s10, E, E, E, E},
    /* 16 */ ALL(E),
    /* 17 */ ALL(-8),
    /* 18 */ ALL(E),
    /* 19 */ {s12, s13, E, E, E, E, E, s27, E, E, E, E, E},
    /* 20 */ ALL(E),
    /* 21 */ {-1, -1, s14, s15, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 22 */ {-2, -2, s14, s15, -2, -2, -2, -2, -2, -2, -2, -2, -2},
    /* 23 */ ALL(-4),
    /* 24 */ ALL(-5),
    /* 25 */ ALL(E),
    /* 26 */ ALL(E),
    /* 27 */ ALL(-10),
};
#undef ALL

// Goto: the state pushed for a rule's left side over the uncovered state; 0 none.
constexpr signed char kGoto[kSymbolCount][kStateCount] = {
    //          0  1  2  3  4  5  6  7  8  9 10 11  12  13  14  15
    /* expr */ {1, 0, 0, 0, 0, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0},
    /* term */ {2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 21, 22, 0, 0},
    /* factor */ {3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 3, 3, 23, 24},
    /* unary */ {4, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 4, 4, 4, 4},
    /* operand */ {8, 0, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 8, 8, 8, 8},
    /* use */ {6, 0, 0, 0, 0, 17, 0, 0, 0, 6, 0, 0, 6, 6, 6, 6},
};

struct Scanned {
  int token;
  double value;
};

// Reads tokens from the text, counting numbers and 'X' operators.
class Scanner {
 public:
  explicit Scanner(const char* text) : p_(text) {}

  Scanned next() {
    static constexpr char kSignificant[] = "0123456789.+-*X/()";
    while (*p_ != '\0' && std::strchr(kSignificant, to_upper(*p_)) == nullptr) ++p_;
    const char c = to_upper(*p_);
    if (c == '\0') return {TOKEN_END, 0.0};
    if (is_digit(c) || c == '.') return number();
    ++p_;
    switch (c) {
      case '+':
        return {TOKEN_PLUS, 0.0};
      case '-':
        return {TOKEN_MINUS, 0.0};
      case 'X':
        ++calc_state().x_count;
        return {TOKEN_TIMES, 0.0};
      case '*':
        return {TOKEN_TIMES, 0.0};
      case '/':
        return {TOKEN_DIVIDE, 0.0};
      case '(':
        return {TOKEN_OPEN, 0.0};
      default:
        return {TOKEN_CLOSE, 0.0};
    }
  }

 private:
  // Digits, commas and the first '.', then a 'K'; the commas are left out.
  Scanned number() {
    char taken[kExpressionTextSize];
    std::size_t n = 0;
    bool point = false;
    bool digits = false;
    for (;; ++p_) {
      const char c = *p_;
      if (is_digit(c)) {
        digits = true;
        taken[n++] = c;
      } else if (c == '.' && !point) {
        point = true;
        taken[n++] = c;
      } else if (c != ',') {
        break;
      }
    }
    if (!digits) return {TOKEN_BAD, 0.0};  // a lone '.'
    if (to_upper(*p_) == 'K') {
      taken[n++] = 'K';
      ++p_;
    }
    taken[n] = '\0';
    ++calc_state().number_count;
    return {TOKEN_NUMBER, text_to_number(taken, static_cast<int>(n))};
  }

  const char* p_;
};

struct StackEntry {
  int state;
  double value;
};

double refuse() {
  calc_state().calc_error = true;
  return 0.0;
}

}  // namespace

CalcState& calc_state() {
  static CalcState state;
  return state;
}

void reset_calc_state() { calc_state().reset(); }

double evaluate(const char* text) {
  CalcState& cs = calc_state();
  cs.reset();
  if (text == nullptr) text = "";
  if (strnlen(text, kExpressionTextSize) >= kExpressionTextSize) return refuse();

  StackEntry stack[kParseStackSize];
  int top = 0;
  stack[0] = {0, 0.0};
  Scanner scanner(text);
  Scanned look = scanner.next();

  for (;;) {
    const int action = kAction[stack[top].state][look.token];
    if (action == E) return refuse();
    if (action == kAccept) {
      const double value = stack[top].value;
      return std::isfinite(value) ? value : refuse();
    }
    if (action > 0) {
      if (top + 1 >= kParseStackSize) return refuse();
      stack[++top] = {action, look.value};
      look = scanner.next();
      continue;
    }

    const int rule = -action;
    const Rule& r = kRules[rule];
    const StackEntry* rhs = &stack[top - r.length + 1];
    double value = rhs[0].value;
    switch (rule) {
      case 1:
        value = rhs[0].value + rhs[2].value;
        break;
      case 2:
        value = rhs[0].value - rhs[2].value;
        break;
      case 4:
        value = rhs[0].value * rhs[2].value;
        break;
      case 5:
        if (rhs[2].value == 0.0) return refuse();
        value = rhs[0].value / rhs[2].value;
        break;
      case 8:
        value = -rhs[1].value;
        break;
      case 10:
        value = rhs[1].value;
        break;
      default:
        break;
    }
    top -= r.length;
    const int next = kGoto[r.left][stack[top].state];
    if (next == 0) return refuse();
    stack[++top] = {next, value};
  }
}

int expression_decimals(const char* text) {
  int best = 0;
  if (text == nullptr) return 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '.') continue;
    int n = 0;
    while (is_digit(p[n + 1])) ++n;
    if (n > best) best = n;
  }
  return best > kMaxTotalDecimals ? kMaxTotalDecimals : best;
}

}  // namespace console
