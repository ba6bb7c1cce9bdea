// The arms of the box-drawing characters, in code order.
#include "delivery/box_chars.h"

namespace delivery {

namespace {

// clang-format off
constexpr Arms kBoxArms[kLastBoxChar - kFirstBoxChar + 1] = {
    {1, 0, 1, 0}, {1, 0, 1, 1}, {1, 0, 1, 2}, {2, 0, 2, 1},  // B3 │  B4 ┤  B5 ╡  B6 ╢
    {0, 0, 2, 1}, {0, 0, 1, 2}, {2, 0, 2, 2}, {2, 0, 2, 0},  // B7 ╖  B8 ╕  B9 ╣  BA ║
    {0, 0, 2, 2}, {2, 0, 0, 2}, {2, 0, 0, 1}, {1, 0, 0, 2},  // BB ╗  BC ╝  BD ╜  BE ╛
    {0, 0, 1, 1}, {1, 1, 0, 0}, {1, 1, 0, 1}, {0, 1, 1, 1},  // BF ┐  C0 └  C1 ┴  C2 ┬
    {1, 1, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}, {1, 2, 1, 0},  // C3 ├  C4 ─  C5 ┼  C6 ╞
    {2, 1, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 2, 0, 2},  // C7 ╟  C8 ╚  C9 ╔  CA ╩
    {0, 2, 2, 2}, {2, 2, 2, 0}, {0, 2, 0, 2}, {2, 2, 2, 2},  // CB ╦  CC ╠  CD ═  CE ╬
    {1, 2, 0, 2}, {2, 1, 0, 1}, {0, 2, 1, 2}, {0, 1, 2, 1},  // CF ╧  D0 ╨  D1 ╤  D2 ╥
    {2, 1, 0, 0}, {1, 2, 0, 0}, {0, 2, 1, 0}, {0, 1, 2, 0},  // D3 ╙  D4 ╘  D5 ╒  D6 ╓
    {2, 1, 2, 1}, {1, 2, 1, 2}, {1, 0, 0, 1}, {0, 1, 1, 0},  // D7 ╫  D8 ╪  D9 ┘  DA ┌
};
// clang-format on

}  // namespace

Arms box_arms(std::uint8_t ch) { return is_box_char(ch) ? kBoxArms[ch - kFirstBoxChar] : Arms{}; }

std::uint8_t box_char(const Arms& arms) {
  for (int i = 0; i <= kLastBoxChar - kFirstBoxChar; ++i) {
    const Arms& a = kBoxArms[i];
    if (a.up == arms.up && a.right == arms.right && a.down == arms.down && a.left == arms.left)
      return static_cast<std::uint8_t>(kFirstBoxChar + i);
  }
  return 0;
}

}  // namespace delivery
