// Fuzz target for what the form works out from the texts of its fields: any bytes as the
// dimensions, site area, view, options, unit name, location and rating boxes, land use, price
// and age ranges, invoice figures and client lines (as a report file may hold them), then the
// site area by every method that asks nothing, the Site/View and Location texts carried into
// the grid, the land-use total and the range checks, the invoice, the client's address and the
// price-basis label.  No value may grow past its width, nor the label past its storage.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/carry_forward.h"
#include "calc/field_helpers.h"
#include "calc/invoice_totals.h"
#include "calc/neighbourhood_checks.h"
#include "calc/options_page.h"
#include "calc/site_area.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "form_fuzz.h"
#include "platform/host_block.h"
#include "platform/key_codes.h"

namespace {

// The fields the input fills, in this order.
constexpr const char* kFilled[] = {
    "C-1-1",  "C-1-2",  "C-2-5",  "T-1-1",  "D-1-1",  "B-1-1",  "B-1-2",  "B-1-3",
    "B-2-45", "B-2-46", "B-2-47", "B-2-48", "B-1-19", "B-1-20", "B-1-21", "B-1-22",
    "B-1-23", "B-1-24", "B-1-37", "B-1-38", "B-1-39", "B-1-40", "B-1-41", "B-1-42",
    "L-1-8",  "L-1-10", "L-1-12", "L-1-14", "L-1-16", "L-1-17", "L-1-18", "L-1-19",
    "L-1-20", "M-1-4",  "M-1-5",  "M-1-6",  "E-1-7",  "E-1-8",  "A-1-18",
};

void fill(fuzz_form::Bytes& in, const char* code) {
  int row = -1, index = -1;
  if (!form::parse_field_code(code, &row, &index)) std::abort();
  in.text(form::value_at(row, index), form::field_at(row, index)->width);
}

void stand_on(char page, int sub, int field) {
  form::ModuleState& st = form::state();
  st.current_page = page;
  st.current_subscreen = sub;
  st.current_screen = form::screen_row(page, sub);
  st.current_field = field;
  st.edit_last = 96;
  // Something the field never holds, so that it counts as changed.
  std::strcpy(form::field_editor_state().saved_texts[0], "\x01");
}

void check_widths() {
  fuzz_form::check_widths();
  if (strnlen(form::price_basis_label, form::kPriceBasisLabelSize) >= form::kPriceBasisLabelSize)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = (fuzz_form::start_module(), true);
  (void)started;
  fuzz_form::Bytes in{data, size};
  form::clear_all_values();
  // Keep or replace: asking would wait for a key.
  platform::host().set_byte(platform::hb::kCarryMode, in.next() & 1 ? calc::kCarryReplace : 0);
  platform::host().set_byte(platform::hb::kCapitalsMode, in.next() & 1);
  for (const char* code : kFilled) fill(in, code);
  char extra[calc::kExtraWidth + 1];
  in.text(extra, calc::kExtraWidth);

  stand_on('C', 0, 0);
  const char* dimensions = form::value_by_code("C-1-1");
  double sides[calc::kSides];
  calc::parse_dimensions(sides, calc::kSides, dimensions);
  for (const calc::AreaMethod method :
       {calc::AreaMethod::plain, calc::AreaMethod::triangular, calc::AreaMethod::opposite_sides,
        calc::AreaMethod::right_angle, calc::AreaMethod::angle, calc::AreaMethod::diagonal,
        calc::AreaMethod::irregular}) {
    const std::string area = calc::site_area_text(dimensions, method, extra);
    calc::carry_forward(calc::code("C-1-2"), area, "", "**** SITE ****");
  }
  calc::carry_site_view(2, calc::kForced);
  stand_on('C', 1, 4);
  calc::carry_site_view(5, calc::kForced);

  stand_on('B', 0, 0);
  calc::carry_location(3, calc::kForced);
  stand_on('B', 1, 44);
  calc::carry_location(48, calc::kForced);
  for (int field = 18; field <= 23; ++field) {
    stand_on('B', 0, field);
    calc::total_land_use(field + 1, calc::kForced);
    calc::check_land_use_total(field + 1, key::kReturn);
  }
  for (int field = 36; field <= 41; ++field) {
    stand_on('B', 0, field);
    calc::check_predominant(42, key::kReturn);
  }
  stand_on('B', 2, 0);
  calc::note_land_use_under(2, 'B');
  calc::note_analysis_exceptions(2, 'B');

  for (const int field : {7, 9, 11, 13, 15, 16, 17, 18, 19}) {
    stand_on('L', 0, field);
    calc::total_invoice(field + 1, key::kReturn);
    calc::compute_tax(field + 1, key::kReturn);
    calc::compute_amount_due(field + 1, key::kReturn);
  }

  stand_on('M', 0, 3);
  calc::note_client_address(3, key::kReturn);
  calc::carry_client(6, calc::kForced);

  stand_on('T', 0, 0);
  calc::show_price_basis_label(0, 'T');
  calc::show_price_basis_label(0, 'T');
  check_widths();
  return 0;
}
