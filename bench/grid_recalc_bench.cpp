// Recomputing a whole half of the sales comparison grid, as drawing a grid page does: the
// subject's base value and three comparables of nine adjustments each, drawn into screen
// memory, and the same without drawing.  CPU time per half.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "addendum/work_buffers.h"
#include "calc/calc_state.h"
#include "calc/grid.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/host_block.h"
#include "platform/screen_memory.h"

namespace {

struct Setup {
  std::uint8_t segment[platform::kHostSegmentSize] = {};
  Setup() {
    platform::fill_default_host_segment(segment);
    platform::host().attach(segment);
    addendum::alloc_work_buffers();
    form::alloc_values();
    form::clear_all_values();
    form::state().reset();
    form::state().current_page = 'F';
    form::state().current_screen = form::screen_row('F', 0);
    form::state().grid_column = 2;
  }
  ~Setup() {
    form::free_values();
    addendum::free_work_buffers();
    platform::host().detach();
  }
};

void put(int index, const char* text) {
  const int row = form::screen_row('E', 0);
  std::snprintf(form::value_at(row, index), form::field_at(row, index)->width + 1u, "%s", text);
}

// A full half: the subject's price, each comparable's price and nine adjustments, the
// adjustments as amounts, or with every third one a percentage still to be turned into its
// amount.
void fill_half(bool percentages) {
  put(2, "      150000");
  const char* amounts[] = {"  -5000", "  +2.5K", "   1200", "  -7500", "    800",
                           "  10000", "   -350", "  +4000", "  -1250"};
  for (int c : {12, 36, 60}) {
    put(c + 3, "    140000");
    for (int i = 0; i < 9; ++i)
      put(c + 7 + 2 * i, percentages && i % 3 == 0 ? "  2.5%" : amounts[i]);
  }
}

void recalc_half(benchmark::State& state, bool percentages, bool redraw) {
  Setup setup;
  fill_half(percentages);
  calc::set_redraw_enabled(redraw);
  for (auto _ : state) {
    if (percentages) {
      state.PauseTiming();
      fill_half(true);
      state.ResumeTiming();
    }
    calc::recalc_half_a(0, 0);
    benchmark::DoNotOptimize(platform::screen_memory().cells.data());
  }
  calc::set_redraw_enabled(true);
}

void BM_RecalcHalfDrawn(benchmark::State& state) { recalc_half(state, false, true); }
void BM_RecalcHalfDrawnWithPercentages(benchmark::State& state) { recalc_half(state, true, true); }
void BM_RecalcHalfNotDrawn(benchmark::State& state) { recalc_half(state, false, false); }

BENCHMARK(BM_RecalcHalfDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalcHalfDrawnWithPercentages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalcHalfNotDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
