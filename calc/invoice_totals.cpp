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

bool left_changed() { return field_changed(current_field_code()); }

double value_of(FieldCode f) {
  const double x = field_value(f);
  console::clear_number_style();
  return x;
}

// A sum of money into its field, rounded to the cents the field shows first: the last bits of
// a double (0.1 + 0.2, 371.53 - 371.53) never turn a cent over or show -0.00.
void put_money(FieldCode f, double x) {
  const int decimals = field_entry(f).format >> 4;
  if (decimals <= kMaxDecimals) {
    const double scale = std::pow(10.0, decimals);
    const double cents = std::round(x * scale);
    x = cents == 0 ? 0 : cents / scale;  // no negative zero
  }
  put_field_number(f, x);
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
