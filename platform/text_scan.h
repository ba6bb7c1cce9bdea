// Reading characters out of text: one code point of UTF-8 at a time, and the value of a
// hexadecimal digit.  Both work on bytes of outside origin and never read past the text.
#pragma once
#include <cstddef>
#include <string_view>

namespace platform {

// What next_code_point gives for a byte that does not start a whole UTF-8 sequence.
constexpr char32_t kBadUtf8 = 0xFFFFFFFF;

// The code point of the UTF-8 sequence at text[*pos], moving *pos past it.  A stray or
// malformed byte, or a sequence cut off by the end of the text, gives kBadUtf8 and moves
// *pos one byte on.  Overlong forms and surrogates are not refused.
constexpr char32_t next_code_point(std::string_view text, std::size_t* pos) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(*pos);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    cp = lead & 0x1F, extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    cp = lead & 0x0F, extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    cp = lead & 0x07, extra = 3;
  } else {
    ++*pos;
    return kBadUtf8;
  }
  for (int k = 1; k <= extra; ++k) {
    const std::size_t at = *pos + static_cast<std::size_t>(k);
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) {
      ++*pos;
      return kBadUtf8;
    }
    cp = (cp << 6) | (byte(at) & 0x3F);
  }
  *pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// The value of a hexadecimal digit (0-9, a-f, A-F), or -1 for any other character.
constexpr int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace platform
