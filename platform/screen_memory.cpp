// The one text screen of the process, blank and grey on black when it starts.
#include "platform/screen_memory.h"

namespace platform {

void ScreenMemory::reset() {
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = ' ';
    cells[i + 1] = 0x07;
  }
  cursor_row = cursor_col = 0;
  cursor_start = 6;
  cursor_end = 7;
  border = 0;
  video_mode = kVideoModeColour;
  columns = kScreenCols;
}

ScreenMemory& screen_memory() {
  static ScreenMemory memory = [] {
    ScreenMemory m;
    m.reset();
    return m;
  }();
  return memory;
}

}  // namespace platform
