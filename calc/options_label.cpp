// The label of the price-basis option on page T: "Calculate Indicated Value By Price/" and the
// unit typed into D-1-1, rebuilt whenever page T is drawn.
#include <cstdio>
#include <cstring>

#include "calc/field_helpers.h"
#include "calc/options_page.h"
#include "console/colours.h"
#include "form/module_state.h"
#include "form/screen_tables.h"

namespace calc {

namespace {

constexpr FieldCode kUnitName = code("D-1-1");
constexpr FieldCode kPriceBasis = code("T-1-4");
// The fixed part of the label, before the unit.
constexpr int kFixedLength = 35;

}  // namespace

void show_price_basis_label(int, int) {
  char label[form::kPriceBasisLabelSize];
  std::snprintf(label, sizeof label, "%.*s%s:", kFixedLength, form::price_basis_label,
                field_text(kUnitName));
  std::memcpy(form::price_basis_label, label, sizeof label);
  if (form::state().current_page != kPriceBasis.letter) return;
  // The label drawn with the page may be the one of an earlier, longer unit: its rest is
  // blanked.
  char shown[form::kPriceBasisLabelSize];
  std::snprintf(shown, sizeof shown, "%-*s", static_cast<int>(form::kPriceBasisLabelSize - 1), "");
  const form::FieldEntry& field = field_entry(kPriceBasis);
  put_text_shown(field.label_row, field.label_col, shown, colour::kBackground);
  put_text_shown(field.label_row, field.label_col, label, colour::kLabel);
}

}  // namespace calc
