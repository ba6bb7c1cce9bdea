// The box-drawing characters of code page 437 by the lines they draw: the four arms of each,
// and the character that draws a given set of arms.
#pragma once
#include <cstdint>

namespace delivery {

// The four arms of a box-drawing character, each 0 (none), 1 (single) or 2 (double).
struct Arms {
  std::uint8_t up, right, down, left;
};

constexpr std::uint8_t kFirstBoxChar = 0xB3;
constexpr std::uint8_t kLastBoxChar = 0xDA;

constexpr bool is_box_char(std::uint8_t ch) { return ch >= kFirstBoxChar && ch <= kLastBoxChar; }

// The arms of a character; none for a character that is not a box-drawing one.
Arms box_arms(std::uint8_t ch);

// The box-drawing character with exactly these arms; 0 when code page 437 has none.
std::uint8_t box_char(const Arms& arms);

}  // namespace delivery
