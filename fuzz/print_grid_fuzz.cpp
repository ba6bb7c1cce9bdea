// Fuzz target for the printed grid: any bytes as the texts of page D's captions, both grid
// tables, page I and the option T-1-6 (as a report may hold them); then the grid pages and
// page I captured and laid out for paper.  No page may be wider than the widest page or have
// more rows than a screen and the one the totals may add, and the caption column holds no
// more than page D's item column shows.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "delivery/form_page_capture.h"
#include "delivery/grid_print_layout.h"
#include "delivery/text_copy.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "form_fuzz.h"
#include "platform/screen_memory.h"

namespace {

constexpr int kMostPrintedRows = platform::kScreenRows + 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = (fuzz_form::start_module(), true);
  (void)started;
  std::strcpy(form::state().report_name, "SMITH.LND");
  fuzz_form::Bytes in{data, size};
  form::clear_all_values();
  fuzz_form::fill(in, 'T', 5);  // T-1-6
  for (int i = 0; i < 5; ++i) fuzz_form::fill(in, 'D', i);
  for (int i = 2; i < 15; ++i) fuzz_form::fill(in, 'I', i);
  for (char page : {'E', 'O'})
    for (int i = 0; i < 97 && in.pos < in.size; ++i) fuzz_form::fill(in, page, i);

  for (char page : {'E', 'O', 'I'}) {
    const int row = form::screen_row(page, 0);
    delivery::PrintedPage printed = delivery::capture_form_page(row);
    delivery::lay_out_grid_for_print(printed, row);
    const int expected = page == 'I' ? delivery::kPageColumns : delivery::kWidestPageColumns;
    if (printed.columns != expected || printed.width() != expected) std::abort();
    if (printed.rows.size() < platform::kScreenRows || printed.rows.size() > kMostPrintedRows)
      std::abort();
    for (const delivery::PrintedRow& r : printed.rows)
      for (int c = printed.width(); c < delivery::kWidestPageColumns; ++c)
        if (r[c].ink != delivery::Ink::blank) std::abort();
    if (delivery::page_text(printed).empty()) std::abort();
  }
  fuzz_form::check_widths();
  return 0;
}
