// A text value laid over the lines of its field, character by character, line after line.
// Page drawing uses it until the word-wrapping text buffer draws the resting look of fields.
#include "form/page_draw_text.h"

#include <cstring>

#include "console/screen.h"
#include "platform/screen_memory.h"

namespace form {

namespace {

constexpr int kTextColour = 7;

}  // namespace

void draw_text_value(const TextGeometry& g, const char* value) {
  if (value == nullptr) return;
  int left = static_cast<int>(std::strlen(value));
  if (left > g.capacity) left = g.capacity;
  int row = g.row;
  // Draws up to n characters at (r, c) and moves the text on; false when nothing is left.
  auto line = [&](int r, int c, int n) {
    if (n <= 0 || left <= 0 || r >= platform::kScreenRows) return left > 0 && n > 0;
    const int count = n < left ? n : left;
    console::put_text_max(r, c, value, kTextColour, count);
    value += count;
    left -= count;
    return left > 0;
  };
  if (g.split < g.first_width) {
    if (!line(row, g.column, g.split)) return;
    ++row;
    if (!line(row, g.continuation_column, g.first_width - g.split)) return;
  } else if (!line(row, g.column, g.first_width)) {
    return;
  }
  ++row;
  if (g.continuation_width <= 0) return;
  for (; left > 0 && row < platform::kScreenRows; ++row)
    line(row, g.continuation_column, g.continuation_width);
}

}  // namespace form
