// The geometry shared by screen output, the text buffer and the form's tables: window
// rectangles, divider lines and the shape of multi-line text fields.
#pragma once
#include <cstdint>

namespace console {

// The shape of a multi-line text field: the first line at (row, column) with first_width
// characters (split after `split` when smaller, the rest on the next row at the continuation
// column), then lines of continuation_width characters.
struct TextGeometry {
  std::int16_t capacity;
  std::uint8_t row;
  std::uint8_t column;
  std::int16_t first_width;
  std::int16_t split;
  std::uint8_t next_row;
  std::uint8_t continuation_column;
  std::int16_t pair_width;
  std::int16_t continuation_width;
};

// A window rectangle: top row, left column, bottom row, right column, inclusive.
struct WindowRect {
  std::uint8_t top, left, bottom, right;
};

// A divider line: its row and column, kind (1 horizontal, 0 vertical) and length.
struct DividerRecord {
  std::uint8_t row, col, kind, length;
};

}  // namespace console
