// Clearing and scrolling rectangles of the screen as the BIOS video service
// does it, and the border colour.
#include <algorithm>

#include "console/screen.h"
#include "console/screen_state.h"
#include "platform/screen_memory.h"

namespace console {

// Rows and columns are taken as unsigned bytes and the rectangle is cut to
// the screen; an empty or inverted rectangle changes nothing.  A count of 0,
// or one at least the rectangle's height, blanks the whole rectangle.
void scroll_area(int left, int top, int right, int bottom, int lines, std::uint8_t attribute) {
  left &= 0xFF;
  top &= 0xFF;
  right = std::min(right & 0xFF, platform::kScreenCols - 1);
  bottom = std::min(bottom & 0xFF, platform::kScreenRows - 1);
  if (left > right || top > bottom) return;
  auto& screen = platform::screen_memory();
  const int height = bottom - top + 1;
  const int count = lines < 0 ? -lines : lines;
  const bool clear_all = count == 0 || count >= height;

  auto copy_row = [&](int to, int from) {
    for (int c = left; c <= right; ++c) {
      screen.ch(to, c) = screen.ch(from, c);
      screen.attr(to, c) = screen.attr(from, c);
    }
  };
  auto blank_row = [&](int r) {
    for (int c = left; c <= right; ++c) {
      screen.ch(r, c) = ' ';
      screen.attr(r, c) = attribute;
    }
  };

  if (clear_all) {
    for (int r = top; r <= bottom; ++r) blank_row(r);
  } else if (lines > 0) {
    for (int r = top; r + count <= bottom; ++r) copy_row(r, r + count);
    for (int r = bottom - count + 1; r <= bottom; ++r) blank_row(r);
  } else {
    for (int r = bottom; r - count >= top; --r) copy_row(r, r - count);
    for (int r = top; r < top + count; ++r) blank_row(r);
  }
}

void clear_area(int colour, int top, int left, int bottom, int right) {
  const std::uint8_t attribute = colour_attribute(colour);
  platform::screen_memory().border = static_cast<std::uint8_t>(attribute >> 4);
  scroll_area(left, top, right, bottom, 0, attribute);
}

void clear_screen(int colour) {
  clear_area(colour, 0, 0, platform::kScreenRows - 1, platform::kScreenCols - 1);
  set_cursor(0, 0);
}

}  // namespace console
