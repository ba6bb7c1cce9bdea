// Fuzz target for the grid computations: any bytes as the texts of the grid's fields (as a
// report file may hold them), the options of page T, the guideline bytes and the quick
// entries, then both halves recomputed and drawn, page I summed up, a quick entry, a column
// exchange and a column emptied.  No value may grow past its width.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/field_helpers.h"
#include "calc/grid.h"
#include "form/grid_columns.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "form_fuzz.h"
#include "platform/host_block.h"
#include "platform/key_codes.h"
#include "platform/screen_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = (fuzz_form::start_module(), true);
  (void)started;
  fuzz_form::Bytes in{data, size};
  form::clear_all_values();
  for (std::size_t off : {platform::hb::kLineGuideline, platform::hb::kGrossGuideline,
                          platform::hb::kNetGuideline, platform::hb::kCapitalsMode})
    platform::host().set_byte(off, in.next());
  in.text(platform::host().text(platform::hb::kQuickEntries), platform::hb::kQuickEntrySize - 1);
  for (const int option : {3, 4}) fuzz_form::fill(in, 'T', option);  // T-1-4 and T-1-5
  for (char page : {'E', 'O'})
    for (int i = 0; i < 97 && in.pos < in.size; ++i) fuzz_form::fill(in, page, i);

  form::ModuleState& st = form::state();
  st.reset();
  const char pages[] = "EFGHOPQ";
  const char page = pages[in.next() % 7];
  st.current_page = page;
  st.current_screen = form::screen_row(page, 0);
  st.grid_column = page == 'E' ? 1 : (page >= 'O' ? page - 'O' + 2 : page - 'F' + 2);
  st.edit_last = 84;
  calc::recalc_half_a(0, 0);
  calc::copy_subject_column(0, 0);
  calc::recalc_half_b(0, 0);
  st.current_page = 'I';
  calc::show_comment_totals(0, 0);
  calc::note_guidelines(0, 0);
  fuzz_form::check_widths();

  st.current_page = page;
  const int first = page == 'E' ? 0 : 12 + 24 * ((st.grid_column - 2) % 3);
  st.current_field = first + in.next() % 24;
  const form::TextGeometry g = form::field_geometry(st.current_screen, st.current_field);
  calc::quick_entry(*form::field_at(st.current_screen, st.current_field),
                    form::value_at(st.current_screen, st.current_field), g);
  calc::swap_columns(key::alt_digit(1 + in.next() % 6));
  calc::recalc_column(st.current_field + 1, in.next() & 1 ? calc::kForced : key::kReturn,
                      page >= 'O' ? calc::GridTable::B : calc::GridTable::A, true);
  calc::clear_column();
  fuzz_form::check_widths();
  return 0;
}
