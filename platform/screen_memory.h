// The text screen as video memory held it: 25 rows of 80 cells, each a
// code page 437 character byte followed by a BIOS attribute byte, plus the
// hardware cursor, the border colour and the BIOS video mode.  Everything the
// module draws goes here; the terminal driver only ever reads it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;
constexpr std::size_t kScreenBytes = kScreenRows * kScreenCols * 2;  // 4000
constexpr std::uint8_t kVideoModeColour = 3;
constexpr std::uint8_t kVideoModeMono = 7;

struct ScreenMemory {
  std::array<std::uint8_t, kScreenBytes> cells{};
  int cursor_row = 0;
  int cursor_col = 0;
  std::uint8_t cursor_start = 6;  // scan lines; start > end or start & 0x20 hides it
  std::uint8_t cursor_end = 7;
  std::uint8_t border = 0;
  std::uint8_t video_mode = kVideoModeColour;  // BIOS byte 0x40:0x49
  std::uint8_t columns = kScreenCols;          // BIOS byte 0x40:0x4A

  std::uint8_t& ch(int row, int col) { return cells[(row * kScreenCols + col) * 2]; }
  std::uint8_t& attr(int row, int col) { return cells[(row * kScreenCols + col) * 2 + 1]; }
  std::uint8_t ch(int row, int col) const { return cells[(row * kScreenCols + col) * 2]; }
  std::uint8_t attr(int row, int col) const { return cells[(row * kScreenCols + col) * 2 + 1]; }
  bool cursor_hidden() const { return (cursor_start & 0x20) != 0 || cursor_start > cursor_end; }

  // Blank screen in light grey on black, cursor home, normal underline cursor.
  void reset();
};

// The one screen of the process.
ScreenMemory& screen_memory();

}  // namespace platform
