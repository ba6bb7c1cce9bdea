// The screen output's own state: the remembered writing position and the
// window stack of saved rectangles.  One object, reset by reset_screen_state.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "console/screen.h"
#include "platform/screen_memory.h"

namespace console {

// One window-stack slot holds at most one full screen of cells.
constexpr std::size_t kWindowSlotBytes = platform::kScreenBytes;

struct WindowSlot {
  std::array<std::uint8_t, kWindowSlotBytes> bytes{};
  int cursor_row = 0;
  int cursor_col = 0;
};

struct ScreenState {
  int row = 0;  // remembered position (unsigned bytes)
  int col = 0;
  int depth = -1;  // window stack depth, -1 when empty
  std::array<WindowSlot, kWindowSlots> slots{};
};

ScreenState& screen_state();

// Byte offset of the cell at (row, col) in screen memory, both taken as
// unsigned bytes; the offset may lie past the screen (callers check).
inline std::size_t cell_offset(int row, int col) {
  return (static_cast<std::size_t>(row & 0xFF) * platform::kScreenCols +
          static_cast<std::size_t>(col & 0xFF)) *
         2;
}

// Stores one cell at a byte offset; offsets outside the screen are ignored.
inline void store_cell(std::size_t offset, std::uint8_t ch, std::uint8_t attribute) {
  auto& cells = platform::screen_memory().cells;
  if (offset + 1 < cells.size()) {
    cells[offset] = ch;
    cells[offset + 1] = attribute;
  }
}

}  // namespace console
