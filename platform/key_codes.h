// Key values as the whole module passes them around: a key that produces a
// character is that character (1..255, high byte 0); a key without one is its
// BIOS scan code in the high byte.  0 means "no key".
#pragma once
#include <cstdint>
#include <initializer_list>

using KeyCode = std::uint16_t;

namespace key {

constexpr KeyCode scan(std::uint8_t code) { return static_cast<KeyCode>(code << 8); }

constexpr KeyCode kNone = 0;
constexpr KeyCode kBackspace = 8;
constexpr KeyCode kTab = 9;
constexpr KeyCode kReturn = 13;
constexpr KeyCode kEsc = 27;
constexpr KeyCode ctrl(char letter) { return static_cast<KeyCode>((letter | 0x20) - 'a' + 1); }

constexpr KeyCode kShiftTab = scan(0x0F);
constexpr KeyCode kF1 = scan(0x3B), kF2 = scan(0x3C), kF3 = scan(0x3D), kF4 = scan(0x3E),
                  kF5 = scan(0x3F), kF6 = scan(0x40), kF7 = scan(0x41), kF8 = scan(0x42),
                  kF9 = scan(0x43), kF10 = scan(0x44);
constexpr KeyCode fn(int n) { return scan(static_cast<std::uint8_t>(0x3B + n - 1)); }
constexpr KeyCode shift_fn(int n) { return scan(static_cast<std::uint8_t>(0x54 + n - 1)); }
constexpr KeyCode ctrl_fn(int n) { return scan(static_cast<std::uint8_t>(0x5E + n - 1)); }
constexpr KeyCode alt_fn(int n) { return scan(static_cast<std::uint8_t>(0x68 + n - 1)); }

constexpr KeyCode kHome = scan(0x47), kUp = scan(0x48), kPgUp = scan(0x49), kLeft = scan(0x4B),
                  kRight = scan(0x4D), kEnd = scan(0x4F), kDown = scan(0x50), kPgDn = scan(0x51),
                  kIns = scan(0x52), kDel = scan(0x53);
constexpr KeyCode kCtrlLeft = scan(0x73), kCtrlRight = scan(0x74), kCtrlEnd = scan(0x75),
                  kCtrlPgDn = scan(0x76), kCtrlHome = scan(0x77), kCtrlPgUp = scan(0x84);

// Alt-letter scan codes follow the keyboard rows, not the alphabet.
constexpr KeyCode alt(char letter) {
  constexpr std::uint8_t codes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                      0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                      0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  return scan(codes[(letter | 0x20) - 'a']);
}
// Alt-1 .. Alt-9 are 0x78..0x80, Alt-0 0x81, Alt-minus 0x82, Alt-= 0x83.
constexpr KeyCode alt_digit(int d) {
  return scan(static_cast<std::uint8_t>(d == 0 ? 0x81 : 0x78 + d - 1));
}
constexpr KeyCode kAltMinus = scan(0x82);
constexpr KeyCode kAltEquals = scan(0x83);

constexpr KeyCode kAltA = alt('a'), kAltC = alt('c'), kAltD = alt('d'), kAltE = alt('e'),
                  kAltH = alt('h'), kAltI = alt('i'), kAltM = alt('m'), kAltO = alt('o'),
                  kAltP = alt('p'), kAltR = alt('r'), kAltT = alt('t'), kAltX = alt('x'),
                  kAltZ = alt('z');
constexpr KeyCode kShiftF1 = shift_fn(1);

// The column keys of the sales comparison grid: Alt-1 .. Alt-6 exchange comparables,
// Ctrl-F1 .. Ctrl-F6 jump to one.
constexpr KeyCode kFirstColumnSwap = alt_digit(1), kLastColumnSwap = alt_digit(6);
constexpr KeyCode kFirstComparableJump = ctrl_fn(1), kLastComparableJump = ctrl_fn(6);
constexpr bool is_column_swap(int k) { return k >= kFirstColumnSwap && k <= kLastColumnSwap; }
constexpr bool is_comparable_jump(int k) {
  return k >= kFirstComparableJump && k <= kLastComparableJump;
}

// Whether a key is one of those listed.
constexpr bool is_one_of(KeyCode k, std::initializer_list<KeyCode> keys) {
  for (KeyCode listed : keys) {
    if (listed == k) return true;
  }
  return false;
}

}  // namespace key
