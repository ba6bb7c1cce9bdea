// How a BIOS attribute byte looks on a modern terminal: the sixteen colours
// in ANSI order, or the monochrome forms (underline, bold, reverse) used for
// video mode 7 and when the user asks for no colour, and the SGR sequence
// that selects the look.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

enum class ColourDepth {
  kMono,     // no colour: bold, underline and reverse only
  kEight,    // eight colours: bright foreground through bold, no bright background
  kSixteen,  // the aixterm bright colours 90-97 and 100-107
};

struct CellStyle {
  int fg = 7;  // ANSI colour number 0..15 (8..15 bright); unused in mono
  int bg = 0;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool invisible = false;  // the text is not shown (blank cell in the style)
  bool operator==(const CellStyle&) const = default;
};

// The ANSI colour number of a BIOS colour number 0..15: red and blue swap
// places, the bright bit stays.
int bios_to_ansi_colour(int bios_colour);

// The look of an attribute byte.  Bit 7 gives a bright background (blinking
// is not shown).
CellStyle style_for_attribute(std::uint8_t attribute, ColourDepth depth);

// The complete SGR sequence for a style, starting from the reset state.
std::string sgr_for_style(const CellStyle& style, ColourDepth depth);

// The depth to use: mono when the video mode is 7 or NO_COLOR is set and not
// empty; otherwise what the terminal offers.
ColourDepth choose_colour_depth(std::uint8_t video_mode, const char* no_color_env,
                                int terminal_colours);

}  // namespace platform
