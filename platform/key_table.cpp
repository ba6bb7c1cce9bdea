// Key tables: function, cursor and editing keys with their modified BIOS
// codes, and the Alt and Ctrl forms of the character keys (US layout).
#include "platform/key_table.h"

namespace platform {
namespace {

using key::scan;

// Each modifier has its own run of ten consecutive scan codes, so n must stay within 1 to 10:
// fkey(11) would get 0x5E as its shift code, which is Ctrl-F1. F11 and F12 therefore have entries
// of their own.
constexpr ModifiedKey fkey(int n) {
  return {key::fn(n), key::shift_fn(n), key::ctrl_fn(n), key::alt_fn(n)};
}
// rxvt sends Shift-F3 .. Shift-F10 as numbers of their own.
constexpr ModifiedKey shifted_fkey(int n) {
  // The number sent already implies Shift, so the plain slot holds the shift code: CSI 25 ~
  // carries no modifier and still yields Shift-F3.
  return {key::shift_fn(n), key::shift_fn(n), key::ctrl_fn(n), key::alt_fn(n)};
}

// Cursor and editing keys repeat the plain code in the shift slot, so Shift-Up arrives as Up. A 0
// there would make the decoder drop the key.
constexpr ModifiedKey kUp{key::kUp, key::kUp, scan(0x8D), scan(0x98)};
constexpr ModifiedKey kDown{key::kDown, key::kDown, scan(0x91), scan(0xA0)};
constexpr ModifiedKey kRight{key::kRight, key::kRight, key::kCtrlRight, scan(0x9D)};
constexpr ModifiedKey kLeft{key::kLeft, key::kLeft, key::kCtrlLeft, scan(0x9B)};
constexpr ModifiedKey kHome{key::kHome, key::kHome, key::kCtrlHome, scan(0x97)};
constexpr ModifiedKey kEnd{key::kEnd, key::kEnd, key::kCtrlEnd, scan(0x9F)};
constexpr ModifiedKey kPgUp{key::kPgUp, key::kPgUp, key::kCtrlPgUp, scan(0x99)};
constexpr ModifiedKey kPgDn{key::kPgDn, key::kPgDn, key::kCtrlPgDn, scan(0xA1)};
constexpr ModifiedKey kIns{key::kIns, key::kIns, scan(0x92), scan(0xA2)};
constexpr ModifiedKey kDel{key::kDel, key::kDel, scan(0x93), scan(0xA3)};
constexpr ModifiedKey kF[10] = {fkey(1), fkey(2), fkey(3), fkey(4), fkey(5),
                                fkey(6), fkey(7), fkey(8), fkey(9), fkey(10)};
constexpr ModifiedKey kF11{scan(0x85), scan(0x87), scan(0x89), scan(0x8B)};
// F12 is the print-screen key; its modified forms keep their BIOS codes.
constexpr ModifiedKey kF12{kPrintScreenKey, scan(0x88), scan(0x8A), scan(0x8C)};
constexpr ModifiedKey kShiftedF[10] = {
    shifted_fkey(1), shifted_fkey(2), shifted_fkey(3), shifted_fkey(4), shifted_fkey(5),
    shifted_fkey(6), shifted_fkey(7), shifted_fkey(8), shifted_fkey(9), shifted_fkey(10)};

constexpr ModifiedKey kTab{key::kTab, key::kShiftTab, scan(0x94), scan(0xA5)};
// Ctrl-Enter and Ctrl-Backspace are character values, 10 and 127, with a high byte of 0, unlike
// the scan codes beside them.
constexpr ModifiedKey kEnter{key::kReturn, key::kReturn, 10, scan(0x1C)};
constexpr ModifiedKey kBackspace{key::kBackspace, key::kBackspace, 127, scan(0x0E)};
constexpr ModifiedKey kEscape{key::kEsc, key::kEsc, key::kEsc, scan(0x01)};

// The unshifted key of a shifted symbol on a US keyboard ("!" is on "1").
char32_t unshifted(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  constexpr const char* kShifted = "!@#$%^&*()_+{}:\"~|<>?";
  // Pairs with kShifted by position, so both strings must keep the same length and order: '{' at
  // index 12 finds '['.
  constexpr const char* kBase = "1234567890-=[];'`\\,./";
  for (int i = 0; kShifted[i] != '\0'; ++i) {
    if (static_cast<char32_t>(kShifted[i]) == c) return static_cast<unsigned char>(kBase[i]);
  }
  // Anything else, including characters outside ASCII, passes through unchanged.
  return c;
}

// The BIOS Alt code of an unshifted character key, or 0.
KeyCode alt_code(char32_t c) {
  // key::alt indexes a 26-entry table without a range check, so this test must come first.
  if (c >= 'a' && c <= 'z') return key::alt(static_cast<char>(c));
  if (c >= '0' && c <= '9') return key::alt_digit(static_cast<int>(c - '0'));
  switch (c) {
    case '-':
      return key::kAltMinus;
    case '=':
      return key::kAltEquals;
    case '[':
      return scan(0x1A);
    case ']':
      return scan(0x1B);
    case ';':
      return scan(0x27);
    case '\'':
      return scan(0x28);
    case '`':
      return scan(0x29);
    case '\\':
      return scan(0x2B);
    case ',':
      return scan(0x33);
    case '.':
      return scan(0x34);
    case '/':
      return scan(0x35);
    case ' ':
      return ' ';
    default:
      return 0;
  }
}

// The BIOS Ctrl code of a character key, or 0.  Ctrl-\ is the print-screen
// alternative.
KeyCode ctrl_code(char32_t c) {
  // Shifted symbols reach their base key first, so Ctrl-^ is matched as '6' and gives 30, and
  // Ctrl-C is 3 in either case.
  c = unshifted(c);
  if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(c - 'a' + 1);
  switch (c) {
    case '[':
      return key::kEsc;
    case '\\':
      return kPrintScreenKey;
    case ']':
      return 29;
    case '6':
      return 30;
    case '-':
      return 31;
    case '2':
      // The same code the decoder gives for a NUL byte.
      return scan(0x03);
    case ' ':
      return ' ';
    default:
      return 0;
  }
}

}  // namespace

// Combinations collapse to one slot: Ctrl-Shift (mods 5) on F5 gives the Ctrl-F5 code.
KeyCode apply_modifiers(const ModifiedKey& k, int mods) {
  if (mods & (kModAlt | kModMeta)) return k.alt;
  if (mods & kModCtrl) return k.ctrl;
  if (mods & kModShift) return k.shift;
  return k.plain;
}

// The results point into constant tables that live as long as the program. Numbers in the gaps,
// such as 16, 22, 27 and 30, give null.
const ModifiedKey* key_for_number(int n, bool rxvt_keys) {
  switch (n) {
    case 1:
    case 7:
      return &kHome;
    case 2:
      return &kIns;
    case 3:
      return &kDel;
    case 4:
    case 8:
      return &kEnd;
    case 5:
      return &kPgUp;
    case 6:
      return &kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      // 11 to 15 are F1 to F5. The decoder dereferences these results unchecked for the Linux
      // console keys, so they must never be null.
      return &kF[n - 11];
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      // The gap at 16 moves the offset by one: 17 gives index 5, F6, and 21 gives index 9, F10.
      return &kF[n - 12];
    case 23:
      return rxvt_keys ? &kShiftedF[0] : &kF11;
    case 24:
      return rxvt_keys ? &kShiftedF[1] : &kF12;
    case 25:
    case 26:
      // Each later gap moves the offset again: 25 gives index 2, Shift-F3, 28 gives index 4,
      // Shift-F5, and 34 gives index 9, Shift-F10.
      return &kShiftedF[n - 23];
    case 28:
    case 29:
      return &kShiftedF[n - 24];
    case 31:
    case 32:
    case 33:
    case 34:
      return &kShiftedF[n - 25];
    default:
      return nullptr;
  }
}

// The decoder maps rxvt's 'a' to 'd' onto 'A' to 'D' and dereferences the result unchecked, so
// those four must stay non-null.
const ModifiedKey* key_for_letter(char f) {
  switch (f) {
    case 'A':
      return &kUp;
    case 'B':
      return &kDown;
    case 'C':
      return &kRight;
    case 'D':
      return &kLeft;
    case 'H':
      return &kHome;
    case 'F':
      return &kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return &kF[f - 'P'];
    default:
      return nullptr;
  }
}

KeyCode keypad_key(char f) {
  // 'p' to 'y' run in digit order, so 'r' gives '2'.
  if (f >= 'p' && f <= 'y') return static_cast<KeyCode>('0' + (f - 'p'));
  switch (f) {
    case 'M':
      return key::kReturn;
    case 'j':
      return '*';
    case 'k':
      return '+';
    case 'l':
      return ',';
    case 'm':
      return '-';
    case 'n':
      return '.';
    case 'o':
      return '/';
    case 'X':
      return '=';
    default:
      return 0;
  }
}

CharKey key_for_character(char32_t c, int mods) {
  const bool alt = (mods & (kModAlt | kModMeta)) != 0;
  const bool ctrl = (mods & kModCtrl) != 0;
  const bool shift = (mods & kModShift) != 0;
  // These keys are settled before the modifier tests, even when unmodified: returned as code
  // points, they would be dropped by the decoder as control characters.
  switch (c) {
    case 9:
      return {apply_modifiers(kTab, mods), 0};
    case 13:
      return {apply_modifiers(kEnter, mods), 0};
    case 27:
      return {apply_modifiers(kEscape, mods), 0};
    case 8:
    case 127:
      return {apply_modifiers(kBackspace, mods), 0};
    default:
      break;
  }
  // Alt is tested before Ctrl, matching apply_modifiers. Alt-! becomes Alt-1, and a character
  // without an Alt code returns two zeros, so it is dropped rather than typed.
  if (alt) return {alt_code(unshifted(c)), 0};
  if (ctrl) return {ctrl_code(c), 0};
  if (shift && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
  return {0, c};
}

}  // namespace platform
