// The code page 437 glyph table and its reverse lookup.
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text_scan.h"

namespace platform {
namespace {

// clang-format off
constexpr std::array<std::string_view, 256> kGlyphs = {
    // 0x00 - 0x1F: the screen glyphs of the control codes.
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    // 0x20 - 0x7F
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    // 0x80 - 0xFF
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0",
};
// clang-format on

using ReverseEntry = std::pair<char32_t, std::uint8_t>;

// Every glyph with its byte, sorted by code point, for a binary search.
// Byte 0 (a blank like 0x20) is left out so that a space maps to 0x20.
constexpr std::array<ReverseEntry, 255> make_reverse() {
  std::array<ReverseEntry, 255> table{};
  for (int i = 1; i < 256; ++i) {
    std::size_t pos = 0;
    table[i - 1] = {next_code_point(kGlyphs[i], &pos), static_cast<std::uint8_t>(i)};
  }
  std::sort(table.begin(), table.end());
  return table;
}

constexpr auto kReverse = make_reverse();

}  // namespace

std::string_view cp437_to_utf8(std::uint8_t byte) { return kGlyphs[byte]; }

int unicode_to_cp437(char32_t code_point) {
  auto it = std::lower_bound(kReverse.begin(), kReverse.end(), ReverseEntry{code_point, 0});
  if (it == kReverse.end() || it->first != code_point) return -1;
  return it->second;
}

}  // namespace platform
