// How much the terminal flush costs: time and bytes sent for a typical
// keystroke (one changed cell and the cursor), a full redraw and a flush with
// nothing changed.
#include <benchmark/benchmark.h>

#include "platform/key_decoder.h"
#include "platform/terminal_renderer.h"

namespace {

using platform::ScreenMemory;
using platform::ScreenRenderer;

void fill(ScreenMemory& s) {
  s.reset();
  for (int r = 0; r < platform::kScreenRows; ++r) {
    for (int c = 0; c < platform::kScreenCols; ++c) {
      s.ch(r, c) = static_cast<std::uint8_t>('A' + (r + c) % 26);
      s.attr(r, c) = static_cast<std::uint8_t>(0x17 + (c / 10));
    }
  }
}

// One flush into `out` (emptied first); its size is added to `bytes`.
void flush(ScreenRenderer& r, const ScreenMemory& s, std::string& out, std::size_t& bytes) {
  out.clear();
  r.render(s, out);
  bytes += out.size();
  benchmark::DoNotOptimize(out.data());
}

void count_bytes_per_flush(benchmark::State& state, std::size_t bytes) {
  state.counters["bytes_per_flush"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void BM_FlushAfterKeystroke(benchmark::State& state) {
  ScreenMemory s;
  fill(s);
  ScreenRenderer r;
  std::string out;
  r.render(s, out);
  std::size_t bytes = 0;
  int col = 0;
  for (auto _ : state) {
    s.ch(10, col) = s.ch(10, col) == 'x' ? 'y' : 'x';
    s.cursor_row = 10;
    s.cursor_col = col + 1;
    col = (col + 1) % 79;
    flush(r, s, out, bytes);
  }
  count_bytes_per_flush(state, bytes);
}
BENCHMARK(BM_FlushAfterKeystroke);

void BM_FullRedraw(benchmark::State& state) {
  ScreenMemory s;
  fill(s);
  ScreenRenderer r;
  std::string out;
  std::size_t bytes = 0;
  for (auto _ : state) {
    r.invalidate();
    flush(r, s, out, bytes);
  }
  count_bytes_per_flush(state, bytes);
}
BENCHMARK(BM_FullRedraw);

void BM_FlushUnchanged(benchmark::State& state) {
  ScreenMemory s;
  fill(s);
  ScreenRenderer r;
  std::string out;
  r.render(s, out);
  for (auto _ : state) {
    out.clear();
    r.render(s, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_FlushUnchanged);

void BM_DecodeKeys(benchmark::State& state) {
  const std::string input =
      "abc\x1bOP\x1b[1;5D\x1b[17;2~\x1b"
      "a\xc3\xa9\r";
  for (auto _ : state) benchmark::DoNotOptimize(platform::decode_all(input));
}
BENCHMARK(BM_DecodeKeys);

}  // namespace
