// The code page 437 glyph table and its reverse lookup.
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One glyph in its three forms: the code page byte, the Unicode code point and the UTF-8 text.
struct GlyphCase {
  std::uint8_t byte;
  char32_t code_point;
  const char* utf8;
};

TEST(Cp437, GlyphsBothWays) {
  const GlyphCase cases[] = {
      {0xB3, 0x2502, "│"}, {0xC4, 0x2500, "─"}, {0xDA, 0x250C, "┌"}, {0xBF, 0x2510, "┐"},
      {0xC0, 0x2514, "└"}, {0xD9, 0x2518, "┘"}, {0xC3, 0x251C, "├"}, {0xB4, 0x2524, "┤"},
      {0xC2, 0x252C, "┬"}, {0xC1, 0x2534, "┴"}, {0xCD, 0x2550, "═"}, {0xF9, 0x2219, "∙"},
      {0x01, 0x263A, "☺"}, {0x10, 0x25BA, "►"}, {0x1A, 0x2192, "→"}, {0x7F, 0x2302, "⌂"},
      {0x82, 0x00E9, "é"}, {0xAB, 0x00BD, "½"}, {0x9C, 0x00A3, "£"}, {0xE1, 0x00DF, "ß"},
      {0xDB, 0x2588, "█"}, {0xB0, 0x2591, "░"}, {0xFA, 0x00B7, "·"}, {0xFF, 0x00A0, "\u00A0"},
      {'A', 'A', "A"},     {'~', '~', "~"},
  };
  for (const GlyphCase& c : cases) {
    EXPECT_EQ(cp437_to_utf8(c.byte), c.utf8) << int(c.byte);
    EXPECT_EQ(unicode_to_cp437(c.code_point), c.byte) << int(c.byte);
  }
}

TEST(Cp437, ByteZeroIsABlankAndSpaceMapsToSpace) {
  EXPECT_EQ(cp437_to_utf8(0), " ");
  EXPECT_EQ(unicode_to_cp437(' '), 0x20);
}

TEST(Cp437, EveryByteHasAGlyphThatMapsBack) {
  // Byte 0 is left out because it shows as a blank, and a blank maps back to 0x20.
  for (int b = 1; b < 256; ++b) {
    const std::string_view g = cp437_to_utf8(static_cast<std::uint8_t>(b));
    ASSERT_FALSE(g.empty()) << b;
    // Decode the glyph and look it up again: the table has no duplicates.
    char32_t cp = static_cast<unsigned char>(g[0]);
    // A one-byte glyph is already its code point. Otherwise the mask strips the length bits from
    // the lead byte and each later byte adds six bits. For é, C3 A9, the mask is 0xFF >> 3 = 0x1F,
    // which leaves 3, and (3 << 6) | 0x29 = 0xE9.
    if (g.size() > 1) {
      cp &= 0xFF >> (g.size() + 1);
      for (std::size_t i = 1; i < g.size(); ++i) cp = (cp << 6) | (g[i] & 0x3F);
    }
    EXPECT_EQ(unicode_to_cp437(cp), b);
  }
}

TEST(Cp437, CharactersOutsideTheCodePage) {
  // The last one, 0xE3, would fit in a byte, so it shows that a code point is looked up and not
  // simply cut to eight bits.
  for (char32_t cp : {char32_t{0x20AC}, char32_t{0x4E2D}, char32_t{0x1F600}, char32_t{0xE3}}) {
    EXPECT_EQ(unicode_to_cp437(cp), -1) << std::hex << static_cast<unsigned>(cp);
  }
}

}  // namespace
}  // namespace platform
