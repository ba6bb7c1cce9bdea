// Writing text into a printed page.
#include "delivery/printed_page.h"

namespace delivery {

void PrintedPage::put(int row, int col, const std::string& text, Ink ink) {
  if (row < 0 || row >= static_cast<int>(rows.size()) || col < 0) return;
  for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) < width(); ++i)
    rows[row][col + i] = PrintedCell{static_cast<std::uint8_t>(text[i]), ink};
}

}  // namespace delivery
