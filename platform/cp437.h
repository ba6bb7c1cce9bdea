// Code page 437, the character set of the PC text screen: the glyph of each
// of the 256 character bytes as UTF-8 (control codes shown as their screen
// glyphs), and the way back from a Unicode character to its byte.
#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// The UTF-8 text of the glyph that the screen shows for the byte.  Byte 0
// shows as a blank.
std::string_view cp437_to_utf8(std::uint8_t byte);

// The byte whose glyph is the Unicode character, or -1 when code page 437 has
// no such character.  ASCII 0x20..0x7E map to themselves.
int unicode_to_cp437(char32_t code_point);

}  // namespace platform
