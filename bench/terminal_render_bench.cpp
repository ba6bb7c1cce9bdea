// How much the terminal flush costs: time and bytes sent for a typical
// keystroke (one changed cell and the cursor), for each key typed into the
// comment field R-1-1, for a full redraw and for a flush with nothing changed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "bench/comment_field.h"
#include "console/keyboard.h"
#include "form/page_draw.h"
#include "platform/key_decoder.h"
#include "platform/keyboard_device.h"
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

// Types a text into the field, flushing the screen when the module waits for
// a key as the terminal driver does, and keeps the bytes of each flush after
// a typed character.  A key is waiting only once the module has waited, so
// the editor never abandons a redraw.
class FlushingKeys : public platform::KeyboardDevice {
 public:
  FlushingKeys(ScreenRenderer& renderer, const std::string& text)
      : renderer_(renderer), text_(text) {}
  bool key_waiting() override { return armed_; }
  bool wait_for_key(int) override {
    out_.clear();
    renderer_.render(platform::screen_memory(), out_);
    if (next_ > 0) bytes_.push_back(out_.size());  // the first flush draws the field
    armed_ = true;
    return true;
  }
  KeyCode read_key() override {
    armed_ = false;
    if (next_ < text_.size()) return static_cast<unsigned char>(text_[next_++]);
    return key::kReturn;
  }
  const std::vector<std::size_t>& bytes() const { return bytes_; }

 private:
  ScreenRenderer& renderer_;
  const std::string& text_;
  std::size_t next_ = 0;
  bool armed_ = false;
  std::string out_;
  std::vector<std::size_t> bytes_;
};

void BM_TypeIntoR11(benchmark::State& state) {
  bench::CommentFieldSetup setup;
  const std::string text = bench::comment_text();
  const form::TextGeometry field = bench::comment_field();
  std::vector<std::size_t> all;
  for (auto _ : state) {
    state.PauseTiming();
    platform::screen_memory().reset();
    console::reset_keyboard_state();
    ScreenRenderer renderer;
    std::string first;
    renderer.render(platform::screen_memory(), first);
    FlushingKeys keys(renderer, text);
    platform::set_keyboard(&keys);
    form::draw_text_blank(field);
    addendum::screen_convert(field);
    addendum::init_text("");
    state.ResumeTiming();
    addendum::edit_text(0, false);
    state.PauseTiming();
    console::clear_keys();
    platform::set_keyboard(nullptr);
    all.insert(all.end(), keys.bytes().begin(), keys.bytes().end());
    state.ResumeTiming();
  }
  std::vector<std::size_t> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  std::size_t total = 0;
  for (std::size_t b : all) total += b;
  state.counters["median_bytes_per_key"] =
      sorted.empty() ? 0.0 : static_cast<double>(sorted[sorted.size() / 2]);
  state.counters["bytes_per_key"] =
      all.empty() ? 0.0 : static_cast<double>(total) / static_cast<double>(all.size());
  state.counters["max_bytes_per_key"] = sorted.empty() ? 0.0 : static_cast<double>(sorted.back());
}
BENCHMARK(BM_TypeIntoR11)->Unit(benchmark::kMillisecond)->Iterations(3);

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
