// The window stack: four slots, each holding the cells of one saved screen
// rectangle and the cursor position at the time it was saved.
#include "console/exit.h"
#include "console/screen.h"
#include "console/screen_state.h"
#include "platform/screen_memory.h"

namespace console {

namespace {

// Visits the rectangle's cells row by row, each row from the left to the
// right column, with the cell's screen offset and its index in the slot.
// Cells that lie outside screen memory are passed over, and the slot is
// never filled past its size, so a rectangle larger than the screen cannot
// overrun either buffer; saving and restoring visit the same cells.
template <class Visit>
void for_each_cell(int top, int left, int bottom, int right, Visit visit) {
  top &= 0xFF;
  left &= 0xFF;
  bottom &= 0xFF;
  right &= 0xFF;
  std::size_t slot_index = 0;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      const std::size_t offset = cell_offset(r, c);
      if (offset >= platform::kScreenBytes) continue;
      if (slot_index + 2 > kWindowSlotBytes) return;
      visit(offset, slot_index);
      slot_index += 2;
    }
  }
}

}  // namespace

int window_depth() { return screen_state().depth; }

void save_window(int top, int left, int bottom, int right) {
  ScreenState& state = screen_state();
  // The depth is left as it was, so that a test that catches the exit still
  // sees a consistent stack.
  if (state.depth + 1 >= kWindowSlots) {
    app::exit_with_message(app::kExitHostOrOldReport, "Window Buffer Exceeded");
  }
  ++state.depth;
  WindowSlot& slot = state.slots[static_cast<std::size_t>(state.depth)];
  read_cursor(&slot.cursor_row, &slot.cursor_col);
  const auto& cells = platform::screen_memory().cells;
  for_each_cell(top, left, bottom, right, [&](std::size_t offset, std::size_t index) {
    slot.bytes[index] = cells[offset];
    slot.bytes[index + 1] = cells[offset + 1];
  });
}

// A restore without a saved window is a caller's mistake; it changes nothing.
void restore_window(int top, int left, int bottom, int right) {
  ScreenState& state = screen_state();
  if (state.depth < 0) return;
  const WindowSlot& slot = state.slots[static_cast<std::size_t>(state.depth)];
  set_cursor(slot.cursor_row, slot.cursor_col);
  --state.depth;
  auto& cells = platform::screen_memory().cells;
  for_each_cell(top, left, bottom, right, [&](std::size_t offset, std::size_t index) {
    cells[offset] = slot.bytes[index];
    cells[offset + 1] = slot.bytes[index + 1];
  });
}

}  // namespace console

namespace console {

SavedWindow::SavedWindow(int top, int left, int bottom, int right)
    : top_(top), left_(left), bottom_(bottom), right_(right) {
  save_window(top, left, bottom, right);
}

SavedWindow::~SavedWindow() { restore(); }

void SavedWindow::restore() {
  if (!open_) return;
  open_ = false;
  restore_window(top_, left_, bottom_, right_);
}

}  // namespace console
