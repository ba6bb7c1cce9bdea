// A page as it goes to paper: rows of 80 cells, each a code page 437 character and the ink
// it is printed in (nothing, the grey of labels and frames, or the black of values).
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_memory.h"

namespace delivery {

// A printed page is as wide as the screen, also where it is longer (the addendum's sheets);
// the sales comparison grid prints wider, with a column of item captions before the screen's.
constexpr int kPageColumns = platform::kScreenCols;
constexpr int kGridCaptionColumns = 23;  // 22 for the captions and one for the line after them
constexpr int kWidestPageColumns = kPageColumns + kGridCaptionColumns;

enum class Ink : std::uint8_t { blank, label, value };

struct PrintedCell {
  std::uint8_t ch = ' ';
  Ink ink = Ink::blank;
};

// A row has room for the widest page; the cells past a page's width stay blank.
using PrintedRow = std::array<PrintedCell, kWidestPageColumns>;

struct PrintedPage {
  std::vector<PrintedRow> rows;
  int columns = kPageColumns;  // kPageColumns up to kWidestPageColumns

  // The columns that print, kept within the rows' room.
  int width() const { return std::clamp(columns, kPageColumns, kWidestPageColumns); }

  // Writes text from a column onward in one ink; what does not fit the page's width is cut.
  void put(int row, int col, const std::string& text, Ink ink);
};

// The character of a cell as it prints: a blank where nothing is printed.
inline std::uint8_t printed_char(const PrintedCell& cell) {
  return cell.ink == Ink::blank ? ' ' : cell.ch;
}

}  // namespace delivery
