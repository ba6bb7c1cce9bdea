// The invoice of page L: the total of the five amounts, the tax at the typed rate and the
// amount due, each worked out again when a figure it depends on was changed.
#include "calc/invoice_totals.h"

#include <cmath>

#include "calc/field_helpers.h"
#include "console/number_text.h"

namespace calc {

namespace {

constexpr FieldCode kAmounts[] = {code("L-1-8"), code("L-1-10"), code("L-1-12"), code("L-1-14"),
                                  code("L-1-16")};
constexpr FieldCode kTotal = code("L-1-17");
constexpr FieldCode kTaxRate = code("L-1-18");
constexpr FieldCode kTax = code("L-1-19");
constexpr FieldCode kPaid = code("L-1-20");
constexpr FieldCode kDue = code("L-1-21");
constexpr double kPercent = 100;
// Format codes above this round to tens, hundreds ... rather than giving decimals.
constexpr int kMaxDecimals = 8;
// Sums of money are first taken to this many places beyond the cents: the figures typed on the
// invoice have few decimals, so a true half cent shows there, while the error of binary
// fractions (0.35 / 100 x 10 is 0.034999...) lies far below.
constexpr int kGuardPlaces = 5;
// The largest whole number a double holds exactly; a sum beyond it in guard places is
// formatted as it is.
constexpr double kLargestExact = 9007199254740992.0;

bool left_changed() { return field_changed(current_field_code()); }

double value_of(FieldCode f) {
  const double x = field_value(f);
  console::clear_number_style();
  return x;
}

// A sum of money rounded to the cents the field shows, half a cent away from zero, before it is
// formatted: 0.1 + 0.2 shows 0.30, 0.35 % of 10.00 is 0.04, and nothing shows -0.00.
double to_cents(double x, int decimals) {
  if (decimals > kMaxDecimals) return x;
  const double guard = std::pow(10.0, kGuardPlaces);
  const double places = std::round(x * std::pow(10.0, decimals + kGuardPlaces));
  if (std::fabs(places) >= kLargestExact) return x;
  const double cents = std::trunc((places + std::copysign(guard / 2, places)) / guard);
  return cents == 0 ? 0 : cents / std::pow(10.0, decimals);  // no negative zero
}

void put_money(FieldCode f, double x) {
  put_field_number(f, to_cents(x, field_entry(f).format >> 4));
  redraw_field(f);
}

}  // namespace

int total_invoice(int next, int key) {
  if (!left_changed()) return next;
  double total = 0;
  for (const FieldCode amount : kAmounts) total += value_of(amount);
  put_money(kTotal, total);
  compute_tax(next, key);
  compute_amount_due(next, key);
  return next;
}

int compute_tax(int next, int) {
  if (!left_changed()) return next;
  put_money(kTax, value_of(kTaxRate) / kPercent * value_of(kTotal));
  return next;
}

int compute_amount_due(int next, int) {
  if (!left_changed()) return next;
  put_money(kDue, value_of(kTotal) + value_of(kTax) - value_of(kPaid));
  return next;
}

}  // namespace calc
