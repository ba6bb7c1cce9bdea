// Attribute bytes to terminal colours and monochrome looks, and the SGR text.
#include "platform/terminal_style.h"

#include <gtest/gtest.h>

#include "platform/host_block.h"

namespace platform {
namespace {

TEST(TerminalStyle, BiosColoursSwapRedAndBlue) {
  // black blue green cyan red magenta brown grey, then the bright ones
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(bios_to_ansi_colour(c), ansi[c]) << c;
}

struct ColourCase {
  std::uint8_t attr;
  ColourDepth depth;
  CellStyle style;
  const char* sgr;
};

TEST(TerminalStyle, AttributeToColour) {
  const ColourCase cases[] = {
      {0x07, ColourDepth::kSixteen, {7, 0}, "\x1b[0;37;40m"},
      {0x1E, ColourDepth::kSixteen, {11, 4}, "\x1b[0;93;44m"},       // yellow on blue
      {0x4F, ColourDepth::kSixteen, {15, 1}, "\x1b[0;97;41m"},       // white on red
      {0x9F, ColourDepth::kSixteen, {15, 12}, "\x1b[0;97;104m"},     // bit 7: bright background
      {0x31, ColourDepth::kSixteen, {4, 6}, "\x1b[0;34;46m"},        // blue on cyan
      {0x1E, ColourDepth::kEight, {3, 4, true}, "\x1b[0;1;33;44m"},  // bright through bold
      {0x9F, ColourDepth::kEight, {7, 4, true}, "\x1b[0;1;37;44m"},  // no bright background
  };
  for (const ColourCase& c : cases) {
    const CellStyle s = style_for_attribute(c.attr, c.depth);
    EXPECT_EQ(s, c.style) << std::hex << int(c.attr);
    EXPECT_EQ(sgr_for_style(s, c.depth), c.sgr) << std::hex << int(c.attr);
  }
}

struct MonoCase {
  std::uint8_t attr;
  bool bold, underline, reverse, invisible;
  const char* sgr;
};

TEST(TerminalStyle, MonochromeLooks) {
  const MonoCase cases[] = {
      {0x07, false, false, false, false, "\x1b[0m"},
      {0x0F, true, false, false, false, "\x1b[0;1m"},
      {0x01, false, true, false, false, "\x1b[0;4m"},
      {0x09, true, true, false, false, "\x1b[0;1;4m"},
      {0x70, false, false, true, false, "\x1b[0;7m"},
      {0xF0, false, false, true, false, "\x1b[0;7m"},
      {0x00, false, false, false, true, "\x1b[0m"},
      {0x17, false, false, false, false, "\x1b[0m"},  // grey on blue stays plain
      {0x1F, true, false, false, false, "\x1b[0;1m"},
      {0x30, false, false, true, false, "\x1b[0;7m"},   // black on cyan: a highlight bar
      {0x4F, true, false, true, false, "\x1b[0;1;7m"},  // white on red: lit, so reversed
      {0x47, false, false, true, false, "\x1b[0;7m"},
      {0x2E, true, false, true, false, "\x1b[0;1;7m"},
      {0x44, false, false, true, true, "\x1b[0;7m"},  // a lit blank
      {0x11, false, false, false, true, "\x1b[0m"},   // a blank of the dark blue
      {0x19, true, false, false, false, "\x1b[0;1m"},
  };
  for (const MonoCase& c : cases) {
    const CellStyle s = style_for_attribute(c.attr, ColourDepth::kMono);
    EXPECT_EQ(s.bold, c.bold) << std::hex << int(c.attr);
    EXPECT_EQ(s.underline, c.underline) << std::hex << int(c.attr);
    EXPECT_EQ(s.reverse, c.reverse) << std::hex << int(c.attr);
    EXPECT_EQ(s.invisible, c.invisible) << std::hex << int(c.attr);
    EXPECT_EQ(sgr_for_style(s, ColourDepth::kMono), c.sgr) << std::hex << int(c.attr);
  }
}

// The looks of the default colour table in monochrome, by what each index draws: the
// messages and guideline flags (9) and the question boxes (10) must stand apart from the
// field text (7) and the labels (4), as the highlight (5) does.
TEST(TerminalStyle, MonochromeKeepsTheDefaultColoursApart) {
  struct Look {
    bool bold, reverse;
  };
  const Look looks[16] = {
      {true, false}, {true, false}, {true, false},  {true, false},   // titles .. frames
      {true, false}, {false, true}, {false, false}, {true, false},   // labels .. field text
      {true, false}, {true, true},  {true, true},   {false, false},  // totals .. background
      {true, false}, {true, false}, {true, false},  {true, false},   // spare
  };
  for (int index = 0; index < 16; ++index) {
    const CellStyle s = style_for_attribute(kDefaultColourTable[index], ColourDepth::kMono);
    EXPECT_EQ(s.bold, looks[index].bold) << "colour " << index;
    EXPECT_EQ(s.reverse, looks[index].reverse) << "colour " << index;
    EXPECT_FALSE(s.underline) << "colour " << index;
    EXPECT_FALSE(s.invisible) << "colour " << index;
  }
  const auto look = [](int index) {
    return sgr_for_style(style_for_attribute(kDefaultColourTable[index], ColourDepth::kMono),
                         ColourDepth::kMono);
  };
  EXPECT_NE(look(9), look(7));  // a flagged adjustment is not like any other value
  EXPECT_NE(look(9), look(4));
  EXPECT_NE(look(9), look(5));  // nor like the label being edited
}

TEST(TerminalStyle, ChoosingTheDepth) {
  EXPECT_EQ(choose_colour_depth(7, nullptr, 256), ColourDepth::kMono);
  EXPECT_EQ(choose_colour_depth(3, "1", 256), ColourDepth::kMono);
  EXPECT_EQ(choose_colour_depth(3, "", 256), ColourDepth::kSixteen);  // empty NO_COLOR is unset
  EXPECT_EQ(choose_colour_depth(3, nullptr, 8), ColourDepth::kEight);
  EXPECT_EQ(choose_colour_depth(3, nullptr, 0), ColourDepth::kMono);
  EXPECT_EQ(choose_colour_depth(3, nullptr, -1), ColourDepth::kSixteen);
}

}  // namespace
}  // namespace platform
