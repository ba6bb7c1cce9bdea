// The forward skips: where the cursor goes on instead of the next field when what follows does
// not apply.
#include "calc/forward_skips.h"

#include "calc/field_helpers.h"
#include "form/module_state.h"

namespace calc {

namespace {

constexpr int kInvoiceTotal = 16;   // L-1-17 "Invoice Total:"
constexpr int kLandUseChange = 25;  // B-1-26 "LAND USE CHANGE"
constexpr int kOccupancy = 31;      // B-1-32 "OCCUPANCY"
constexpr FieldCode kLandUseTotal = code("B-1-25");
constexpr FieldCode kChangeBox2 = code("B-1-27");
constexpr FieldCode kChangeBox3 = code("B-1-28");
constexpr int kFirstUtility = 7;  // C-1-8 "Electricity:"; the utilities are 7, 9, ..., 15
constexpr int kLastUtility = 15;
constexpr char kNotApplicable = 0x1A;

bool is_empty(FieldCode f) { return field_text(f)[0] == '\0'; }

FieldCode on_current_page(int index) {
  FieldCode f = current_field_code();
  f.index = index;
  return f;
}

}  // namespace

int skip_empty_invoice_line(int next, int key) {
  if (!moving_forward(next, key)) return next;
  const int description = form::state().current_field;
  if (is_empty(on_current_page(description)) && is_empty(on_current_page(description + 1)))
    return kInvoiceTotal;
  return next;
}

int skip_full_land_use(int next, int key) {
  if (!moving_forward(next, key)) return next;
  return field_value(kLandUseTotal) == 100.0 ? kLandUseChange : next;
}

int skip_change_lines(int next, int key) {
  if (!moving_forward(next, key)) return next;
  const bool change_marked = !is_empty(current_field_code());
  return change_marked && is_empty(kChangeBox2) && is_empty(kChangeBox3) ? kOccupancy : next;
}

int skip_utility_other(int next, int key) {
  if (!moving_forward(next, key)) return next;
  // The rows of the table cover the "Other" texts between the utilities too; only a utility
  // itself skips its text.
  const int current = form::state().current_field;
  if (current < kFirstUtility || current > kLastUtility || (current - kFirstUtility) % 2 != 0)
    return next;
  const char* mark = field_text(current_field_code());
  return mark[0] != '\0' && mark[0] != kNotApplicable ? current + 2 : next;
}

}  // namespace calc
