// Single-line frames, T-junction dividers and cleared boxes with a shadow and
// a centred title, in code page 437 line characters.
#include <cstdint>
#include <cstring>

#include "console/colours.h"
#include "console/screen.h"
#include "console/screen_state.h"
#include "platform/screen_memory.h"

namespace console {

namespace {
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4', kVertical = '\xB3';
constexpr char kTeeRight = '\xC3', kTeeLeft = '\xB4', kTeeDown = '\xC2', kTeeUp = '\xC1';

void frame_char_at(int row, int col, char ch) {
  set_position(row, col);
  put_char(ch, colour::kFrame);
}

// Only the two ends are positioned; the line between them relies on put_char moving the cursor on
// after each character.
void frame_row(int row, int left, int right, char first, char last) {
  set_position(row, left);
  put_char(first, colour::kFrame);
  for (int c = left + 1; c < right; ++c) put_char(kHorizontal, colour::kFrame);
  frame_char_at(row, right, last);
}

}  // namespace

void draw_frame(const WindowRect& rect) {
  const int top = rect.top, left = rect.left, bottom = rect.bottom, right = rect.right;
  // A rectangle of zeros stands for no frame, so nothing is drawn.
  if (top + left + bottom + right == 0) return;
  frame_row(top, left, right, kTopLeft, kTopRight);
  frame_row(bottom, left, right, kBottomLeft, kBottomRight);
  for (int r = top + 1; r < bottom; ++r) {
    frame_char_at(r, right, kVertical);
    frame_char_at(r, left, kVertical);
  }
}

// The length is measured differently for the two kinds. From row 10, column 10 with length 5, kind
// 1 puts its junctions in columns 10 and 15, while the other kind puts them in rows 10 and 14.
void draw_divider(const DividerRecord& divider) {
  const int row = divider.row, col = divider.col, length = divider.length;
  if (divider.kind == 1) {
    frame_char_at(row, col, kTeeRight);
    for (int c = col + 1; c <= col + length - 1; ++c) put_char(kHorizontal, colour::kFrame);
    frame_char_at(row, col + length, kTeeLeft);
  } else {
    frame_char_at(row, col, kTeeDown);
    for (int r = row + 1; r <= row + length - 2; ++r) frame_char_at(r, col, kVertical);
    frame_char_at(row + length - 1, col, kTeeUp);
  }
}

// The shadow attribute is the frame colour with its nibbles swapped, worked
// out in eight bits with the sign carried into the high nibble, then without
// the blink bit: 0x1E gives 0x61, 0x9F gives 0x79.
std::uint8_t shadow_attribute(std::uint8_t frame) {
  const int sign_extended = static_cast<std::int8_t>(frame) >> 4;
  // For 0x9F the shift leaves 0xF9 in the low byte and the moved nibble adds 0xF0, giving 0xF9,
  // then 0x79 without the top bit.
  const int swapped = (sign_extended | (frame << 4)) & 0xFF;
  return static_cast<std::uint8_t>(swapped & 0x7F);
}

// The colour fills the area only; frame and title keep their own indexes. The fill comes first
// because it would wipe out both.
void draw_box(int left, int top, int right, int bottom, const char* title, int colour) {
  // Cut to eight bits, the coordinates fit the WindowRect fields without further loss.
  left &= 0xFF;
  top &= 0xFF;
  right &= 0xFF;
  bottom &= 0xFF;
  scroll_area(left, top, right, bottom, 0, colour_attribute(colour));
  draw_frame(WindowRect{static_cast<std::uint8_t>(top), static_cast<std::uint8_t>(left),
                        static_cast<std::uint8_t>(bottom), static_cast<std::uint8_t>(right)});
  // The shadow takes one more row and column, so a box touching the last row or column gets none.
  if (bottom < platform::kScreenRows - 1 && right < platform::kScreenCols - 1) {
    const std::uint8_t shadow = shadow_attribute(colour_attribute(colour::kFrame));
    for (int c = left + 1; c <= right; ++c) store_cell(cell_offset(bottom + 1, c), ' ', shadow);
    // This column runs down to bottom + 1 to fill the corner that the row above leaves open.
    for (int r = top + 1; r <= bottom + 1; ++r) store_cell(cell_offset(r, right + 1), ' ', shadow);
  }
  if (title != nullptr && *title != '\0') {
    const int length = static_cast<int>(std::strlen(title));
    // Half the spare width goes to the left: with left 10, right 49 and 10 characters, 30 / 2 =
    // 15, so the title starts at column 25.
    put_text(top + 1, left + (right - length - left + 1) / 2, title, colour::kTitle);
  }
}

}  // namespace console
