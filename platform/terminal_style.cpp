// Attribute bytes to terminal looks and SGR sequences.
#include "platform/terminal_style.h"

#include "platform/screen_memory.h"

namespace platform {
namespace {

constexpr int kBiosBlue = 1;

// Rough brightness of a BIOS colour (blue 1, green 2, red 4, bright 8) on a
// 0..100 scale, used to tell the text from its background without colour.
int brightness(int bios_colour) {
  int value =
      ((bios_colour & 1) ? 11 : 0) + ((bios_colour & 2) ? 59 : 0) + ((bios_colour & 4) ? 30 : 0);
  if (bios_colour & 8) value = value / 2 + 50;
  return value;
}

}  // namespace

int bios_to_ansi_colour(int c) { return (c & 0x0A) | ((c & 1) << 2) | ((c & 4) >> 2); }

CellStyle style_for_attribute(std::uint8_t attribute, ColourDepth depth) {
  CellStyle s;
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x0F;  // bit 7 taken as bright background
  if (depth != ColourDepth::kMono) {
    s.fg = bios_to_ansi_colour(fg);
    s.bg = bios_to_ansi_colour(depth == ColourDepth::kEight ? bg & 7 : bg);
    if (depth == ColourDepth::kEight && (fg & 8)) {
      s.fg &= 7;
      s.bold = true;
    }
    return s;
  }
  // Monochrome: the display adapter's rules, with the form's blue taken as
  // the screen's own dark background.  A lit background (any colour but
  // black and blue: the messages and guideline flags on red, the highlight
  // bar on grey, the question boxes) is reverse video, and so is text darker
  // than its background (0x70, 0x10); blue text on black is underlined (0x01,
  // 0x09); the bright bit is bold; and text in the colour of its background
  // (0x00) is not shown.
  const int bg3 = bg & 7;
  const bool lit = brightness(bg3) > brightness(kBiosBlue);
  s.bold = (fg & 8) != 0;
  if ((fg & 7) == bg3 && !s.bold) {
    s.invisible = true;
    s.reverse = lit;
  } else if (lit || brightness(bg3) > brightness(fg)) {
    s.reverse = true;
  } else if ((fg & 7) == kBiosBlue && bg3 == 0) {
    s.underline = true;
  }
  return s;
}

std::string sgr_for_style(const CellStyle& s, ColourDepth depth) {
  std::string out = "\x1b[0";
  if (s.bold) out += ";1";
  if (s.underline) out += ";4";
  if (s.reverse) out += ";7";
  if (depth != ColourDepth::kMono) {
    out += ';';
    out += std::to_string(s.fg < 8 ? 30 + s.fg : 90 + s.fg - 8);
    out += ';';
    out += std::to_string(s.bg < 8 ? 40 + s.bg : 100 + s.bg - 8);
  }
  out += 'm';
  return out;
}

ColourDepth choose_colour_depth(std::uint8_t video_mode, const char* no_color_env,
                                int terminal_colours) {
  if (video_mode == kVideoModeMono) return ColourDepth::kMono;
  if (no_color_env != nullptr && no_color_env[0] != '\0') return ColourDepth::kMono;
  if (terminal_colours >= 16) return ColourDepth::kSixteen;
  if (terminal_colours >= 8) return ColourDepth::kEight;
  // Terminals that report no colour count (or no terminfo entry) still
  // understand the ANSI colours in practice; xterm, VTE and tmux all do.
  return terminal_colours < 0 ? ColourDepth::kSixteen : ColourDepth::kMono;
}

}  // namespace platform
