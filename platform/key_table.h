// The tables behind the key decoder: which key each terminal sequence names,
// and the BIOS key code of each key with Shift, Ctrl or Alt held.
#pragma once
#include <cstdint>

#include "platform/key_codes.h"

namespace platform {

// Not a BIOS code: marks the print-screen key in the tables.
constexpr KeyCode kPrintScreenKey = 0xFFFF;

// Modifier bits as the xterm modifier parameter carries them (parameter - 1).
constexpr int kModShift = 1;
constexpr int kModAlt = 2;
constexpr int kModCtrl = 4;
constexpr int kModMeta = 8;  // taken as Alt

// A key and its BIOS codes; 0 where the BIOS has no code for the combination.
struct ModifiedKey {
  KeyCode plain, shift, ctrl, alt;
};

// The code for a key with modifiers: Alt wins over Ctrl, Ctrl over Shift.
// 0 when the combination has no code.
KeyCode apply_modifiers(const ModifiedKey& key, int mods);

// The key of "CSI n ~" (and rxvt "CSI n $", "CSI n ^", "CSI n @"), or null.
// With rxvt_keys, 23 and 24 are Shift-F1 and Shift-F2 (rxvt) rather than F11
// and F12 (xterm).
const ModifiedKey* key_for_number(int n, bool rxvt_keys);

// The key of "CSI 1;m X" and "SS3 X" for a final letter X (cursor keys,
// Home, End, F1-F4), or null.
const ModifiedKey* key_for_letter(char final_byte);

// The key of an SS3 keypad sequence in application keypad mode ("ESC O p" is
// the 0 of the keypad), or 0.
KeyCode keypad_key(char final_byte);

// The code of a character typed with modifiers (Alt-letters, Alt-digits,
// Alt-=, Ctrl-letters, Shift-Tab, Enter, Backspace ...).  Characters without
// modifiers come back unchanged as Unicode code points in the result's
// code_point; 0 key and 0 code_point mean the combination has no code.
struct CharKey {
  KeyCode key = 0;
  char32_t code_point = 0;  // a plain character still to be mapped to the code page
};
CharKey key_for_character(char32_t code_point, int mods);

}  // namespace platform
