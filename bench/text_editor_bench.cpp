// Typing into the 864-character additional comments field (R-1-1): CPU time
// per keystroke and screen cells changed per keystroke, for a typist slower
// than the redraw and for one who types ahead (redraws abandoned for waiting
// keys).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "bench/comment_field.h"
#include "console/keyboard.h"
#include "platform/keyboard_device.h"
#include "platform/screen_memory.h"

namespace {

// Keys for the editor; reports a key waiting to the renderer only when
// `type_ahead` is set.  Counts the cells each key changed.
class BenchKeys : public platform::KeyboardDevice {
 public:
  void load(const std::string& text, bool type_ahead, bool count) {
    text_ = text;
    next_ = 0;
    type_ahead_ = type_ahead;
    count_ = count;
    armed_ = false;
    changed_ = 0;
    snapshot_ = platform::screen_memory().cells;
  }
  bool key_waiting() override { return (type_ahead_ || armed_) && next_ <= text_.size(); }
  bool wait_for_key(int) override {
    armed_ = true;
    return true;
  }
  // Adds the cells changed since the last count.
  void count_changes() {
    if (!count_) return;
    const auto& cells = platform::screen_memory().cells;
    for (std::size_t i = 0; i < cells.size(); i += 2) {
      if (cells[i] != snapshot_[i] || cells[i + 1] != snapshot_[i + 1]) ++changed_;
    }
    snapshot_ = cells;
  }
  KeyCode read_key() override {
    armed_ = false;
    count_changes();
    if (next_ < text_.size()) return static_cast<unsigned char>(text_[next_++]);
    ++next_;
    return key::kReturn;
  }
  long changed() const { return changed_; }

 private:
  std::string text_;
  std::size_t next_ = 0;
  bool type_ahead_ = false, count_ = false, armed_ = false;
  long changed_ = 0;
  std::array<std::uint8_t, platform::kScreenBytes> snapshot_{};
};

// Types `text` into the field holding `initial`, from its start.
void type_field(benchmark::State& state, bool type_ahead, bool count, const std::string& initial,
                const std::string& text) {
  bench::CommentFieldSetup setup;
  BenchKeys keys;
  platform::set_keyboard(&keys);
  const form::TextGeometry field = bench::comment_field();
  long keystrokes = 0, changed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::screen_memory().reset();
    console::reset_keyboard_state();
    addendum::screen_convert(field);
    addendum::init_text(initial.c_str());
    keys.load(text, type_ahead, count);
    state.ResumeTiming();
    addendum::edit_text(0, false);
    keys.count_changes();  // the redraw on the way out belongs to the last key
    console::clear_keys();
    keystrokes += static_cast<long>(text.size()) + 1;
    changed += keys.changed();
  }
  state.counters["keystrokes"] = static_cast<double>(keystrokes);
  state.counters["ns_per_key"] = benchmark::Counter(
      static_cast<double>(keystrokes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (count) {
    state.counters["cells_per_key"] =
        static_cast<double>(changed) / static_cast<double>(keystrokes);
  }
}

// Typing the whole comment into the empty field.
void BM_TypeR11Slow(benchmark::State& state) {
  type_field(state, false, false, "", bench::comment_text());
}
void BM_TypeR11TypeAhead(benchmark::State& state) {
  type_field(state, true, false, "", bench::comment_text());
}
void BM_CellsPerKeySlow(benchmark::State& state) {
  type_field(state, false, true, "", bench::comment_text());
}
void BM_CellsPerKeyTypeAhead(benchmark::State& state) {
  type_field(state, true, true, "", bench::comment_text());
}

// Inserting 40 characters at the front of an 800-character text: every key
// moves the whole rest of the text.
const std::string kFront = "Front note: see the attached survey page. ";
void BM_InsertFrontSlow(benchmark::State& state) {
  type_field(state, false, false, bench::comment_text().substr(0, 800), kFront.substr(0, 40));
}
void BM_InsertFrontTypeAhead(benchmark::State& state) {
  type_field(state, true, false, bench::comment_text().substr(0, 800), kFront.substr(0, 40));
}
void BM_InsertFrontCellsSlow(benchmark::State& state) {
  type_field(state, false, true, bench::comment_text().substr(0, 800), kFront.substr(0, 40));
}
void BM_InsertFrontCellsTypeAhead(benchmark::State& state) {
  type_field(state, true, true, bench::comment_text().substr(0, 800), kFront.substr(0, 40));
}

BENCHMARK(BM_TypeR11Slow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeR11TypeAhead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellsPerKeySlow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CellsPerKeyTypeAhead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertFrontSlow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertFrontTypeAhead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertFrontCellsSlow)->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK(BM_InsertFrontCellsTypeAhead)->Unit(benchmark::kMicrosecond)->Iterations(3);

}  // namespace
