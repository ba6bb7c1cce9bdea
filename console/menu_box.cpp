// The framed pick list: one item per row, the first character of each item
// its selection key, moved through with the cursor keys and chosen with
// RETURN.
#include <cstdio>
#include <string>

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"

namespace console {

namespace {

// The shown part of an item, padded with "%-*s" to width (longer texts are
// not cut).  An empty item has no selection key and shows nothing.
std::string item_line(const char* item, int width) {
  const char* shown = item[0] != '\0' ? item + 1 : item;
  const int size = std::snprintf(nullptr, 0, "%-*s", width, shown);
  std::string line(static_cast<std::size_t>(size > 0 ? size : 0), ' ');
  std::snprintf(line.data(), line.size() + 1, "%-*s", width, shown);
  return line;
}

}  // namespace

// A start index past the last item starts on the last item; a list without
// items, like a start index below 0, shows the box and returns -1.
int menu_box(int left, int top, int right, int bottom, const char* title, const char* const* items,
             int start) {
  SavedWindow window(top, left, bottom + 1, right + 1);
  draw_box(left, top, right, bottom, title, colour::kBackground);
  int count = 0;
  if (items != nullptr) {
    while (items[count] != nullptr) ++count;
  }
  const int width = right - left - 3;
  auto show = [&](int i, int colour) {
    put_text(top + 3 + i, left + 2, item_line(items[i], width).c_str(), colour);
  };
  for (int i = 0; i < count; ++i) show(i, colour::kLabel);
  if (start < 0 || count == 0) return -1;

  int current = start < count ? start : count - 1;
  for (;;) {
    show(current, colour::kHighlight);
    const KeyCode k = get_key();
    const int before = current;
    if (k == key::kUp || k == key::kF5 || k == key::ctrl('e')) {
      if (current > 0) --current;
    } else if (k == key::kDown || k == key::kF9 || k == key::ctrl('x')) {
      if (current < count - 1) ++current;
    } else if (k == key::kHome) {
      current = 0;
    } else if (k == key::kEnd) {
      current = count - 1;
    } else if (k == key::kReturn) {
      return current;
    } else if (k == key::kEsc || k == key::kF3) {
      return -1;
    } else if (k >= 33 && k <= 122) {
      const int wanted = static_cast<unsigned char>(to_upper(k));
      for (int i = 0; i < count; ++i) {
        if (static_cast<unsigned char>(items[i][0]) == wanted) {
          current = i;
          break;
        }
      }
    }
    show(before, colour::kLabel);
  }
}

}  // namespace console
