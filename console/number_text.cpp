// Reading and writing the numbers of the form as text, with the style flags
// (sign, thousands, padding) that carry a typed style into the formatted text,
// and reading a field's number written with thousands separators.
#include "console/number_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/keyboard.h"
#include "platform/host_block.h"

namespace console {

namespace {

// Room for any formatted double (about 320 characters at most) padded to
// kMaxNumberWidth.
constexpr std::size_t kFormatBufferSize = 512;
constexpr int kMaxDecimals = 8;
constexpr char kNumberCharacters[] = "1234567890+- .Kk";
// A whole part with thousands separators: one to three digits, then groups of three.
constexpr std::size_t kMaxLeadingDigits = 3;
constexpr std::size_t kGroupDigits = 3;

// Copies the zero text of a class out of the host block, never reading past
// its 16-byte slot even when the slot has no terminator.
void read_zero_text(int number_class, char (&out)[platform::hb::kZeroTextSize]) {
  out[0] = '\0';
  if (!platform::host().attached()) return;
  const char* z = platform::host().zero_text(number_class);
  std::size_t n = strnlen(z, platform::hb::kZeroTextSize - 1);
  std::memcpy(out, z, n);
  out[n] = '\0';
}

// Where the number in text starts: at its first digit or sign, or at the '.' before it (so .5
// and -.5 read as fractions).
std::size_t number_start(const char* text) {
  std::size_t pos = 0;
  while (text[pos] != '\0' && !is_digit(text[pos]) && text[pos] != '+' && text[pos] != '-') {
    ++pos;
  }
  if (pos > 0 && text[pos - 1] == '.') --pos;
  return pos;
}

// True when text holds a comma followed by exactly kGroupDigits digits.
bool is_thousands_group(const char* text) {
  if (text[0] != ',') return false;
  for (std::size_t i = 1; i <= kGroupDigits; ++i)
    if (!is_digit(text[i])) return false;
  return !is_digit(text[kGroupDigits + 1]);
}

void fill_asterisks(char* destination, int width) {
  std::memset(destination, '*', static_cast<std::size_t>(width));
  destination[width] = '\0';
}

}  // namespace

NumberFlags& number_flags() {
  static NumberFlags flags;
  return flags;
}

void reset_number_state() { number_flags().reset(); }

void clear_number_style() {
  NumberFlags& f = number_flags();
  f.unpadded = false;
  f.explicit_sign = false;
  f.thousands = false;
}

double text_to_number(const char* text, int width) {
  NumberFlags& f = number_flags();
  f.explicit_sign = false;
  f.thousands = false;
  f.unpadded = false;
  f.number_valid = true;
  if (text == nullptr) text = "";

  for (const char* p = text; *p != '\0'; ++p) {
    if (std::strchr(kNumberCharacters, *p) == nullptr) f.number_valid = false;
  }

  long pos = static_cast<long>(number_start(text));

  double sign = 1.0;
  if (text[pos] == '+' || text[pos] == '-') {
    if (text[pos] == '-') sign = -1.0;
    f.explicit_sign = true;
    ++pos;
  }
  double value = 0.0;
  double divisor = 1.0;
  while (is_digit(text[pos])) value = value * 10.0 + (text[pos++] - '0');
  if (text[pos] == '.') {
    ++pos;
    while (is_digit(text[pos])) {
      value = value * 10.0 + (text[pos++] - '0');
      divisor *= 10.0;
    }
  }
  if (text[pos] == 'K' || text[pos] == 'k') {
    ++pos;
    f.thousands = true;
    sign *= 1000.0;
  }

  while (pos < width && text[pos] == ' ') ++pos;
  if (text[pos] != '\0' && pos < width) {
    f.unpadded = true;
    f.number_valid = false;
  }
  return sign * value / divisor;
}

double text_to_grouped_number(const char* text, int width) {
  if (text == nullptr) text = "";
  std::size_t pos = number_start(text);
  if (text[pos] == '.') return text_to_number(text, width);  // no whole part to group
  if (text[pos] == '+' || text[pos] == '-') ++pos;
  const std::size_t start = pos;
  while (is_digit(text[pos])) ++pos;
  const std::size_t leading = pos - start;
  if (leading == 0 || leading > kMaxLeadingDigits || text[pos] != ',') {
    return text_to_number(text, width);
  }

  // Every comma of the whole part must stand before a full group; "1,00" or "1,0000" is not a
  // grouped number and reads as text_to_number reads it (the comma ends the number).
  std::string ungrouped(text, pos);
  int commas_within_width = 0;
  while (text[pos] == ',') {
    if (!is_thousands_group(text + pos)) return text_to_number(text, width);
    if (pos < static_cast<std::size_t>(std::max(width, 0))) ++commas_within_width;
    ungrouped.append(text + pos + 1, kGroupDigits);
    pos += 1 + kGroupDigits;
  }
  ungrouped.append(text + pos);
  return text_to_number(ungrouped.c_str(), std::max(width - commas_within_width, 0));
}

void number_to_text(double value, char* destination, int width, std::uint8_t format,
                    std::uint8_t kind) {
  NumberFlags& f = number_flags();
  if (width < 0) width = 0;
  if (width > kMaxNumberWidth) width = kMaxNumberWidth;

  int d = format >> 4;
  int decimals = d;
  const int w = f.unpadded ? 0 : width;

  // Rounding codes: scale down so that the units shown are the multiple.
  if (d > kMaxDecimals) {
    if (f.thousands) d = d >= 11 ? d - 3 : 0;
    for (int i = 0; i < d - kMaxDecimals; ++i) value /= 10.0;
    decimals = 0;
  }

  char text[kFormatBufferSize];
  if (value == 0.0) {
    char zero[platform::hb::kZeroTextSize];
    read_zero_text(kind >> 4, zero);
    if (std::strcmp(zero, "0") == 0) {
      std::snprintf(text, sizeof text, "%*.*lf", w, decimals, value);
    } else {
      const char* z = zero;
      while (*z == ' ') ++z;
      if (*z != '\0') {
        std::snprintf(text, sizeof text, "%*s", w, z);
      } else {
        text[0] = '\0';
      }
    }
  } else {
    if (f.thousands && !f.explicit_sign) {
      std::snprintf(text, sizeof text, "%*.0lfK", w - 1, value / 1000.0);
    } else if (f.explicit_sign && !f.thousands) {
      std::snprintf(text, sizeof text, "%+*.*lf", w, decimals, value);
    } else if (f.explicit_sign && f.thousands) {
      std::snprintf(text, sizeof text, "%+*.0lfK", w - 1, value / 1000.0);
    } else {
      std::snprintf(text, sizeof text, "%*.*lf", w, decimals, value);
    }

    // Rounding codes: read the rounded text back (its style included) and
    // scale it up again to the value to show without decimals.
    if (d > kMaxDecimals) {
      double rounded = text_to_number(text, width);
      for (int i = 0; i < d - kMaxDecimals; ++i) rounded *= 10.0;
      number_to_text(rounded, destination, width, 0, kind);
      return;
    }
  }

  const std::size_t length = std::strlen(text);
  const std::size_t room = static_cast<std::size_t>(width);
  if (length <= room) {
    f.too_wide = false;
    std::memcpy(destination, text, length + 1);
    clear_number_style();
    return;
  }

  // Too wide: fewer decimals, then thousands, then without the sign, else asterisks.
  f.too_wide = true;
  if (d >= 1 && d <= kMaxDecimals) {
    const auto fewer = static_cast<std::uint8_t>(((d - 1) << 4) | (format & 0x0F));
    number_to_text(value, destination, width, fewer, kind);
    if (f.too_wide) fill_asterisks(destination, width);
  } else if (!f.thousands && (value > 999.0 || value < -999.0)) {
    f.thousands = true;
    number_to_text(value, destination, width, format, kind);
    if (f.too_wide) fill_asterisks(destination, width);
  } else if (f.explicit_sign && length <= room + 1 && text[0] == '+') {
    // Only a plus sign is dropped: a minus would turn the value positive,
    // and a zero text wider than the field is not cut.
    std::memcpy(destination, text + 1, length);
    f.too_wide = false;
  } else {
    fill_asterisks(destination, width);
  }
  clear_number_style();
}

int is_zero_text(const char* text, std::uint8_t kind) {
  if (text == nullptr) text = "";
  char zero[platform::hb::kZeroTextSize];
  read_zero_text(kind >> 4, zero);
  const char* z = zero;
  while (*z == ' ') ++z;

  while (*text == ' ') ++text;
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  if (n != std::strlen(z)) return 1;
  for (std::size_t i = 0; i < n; ++i) {
    if (to_upper(text[i]) != to_upper(z[i])) return 1;
  }
  NumberFlags& f = number_flags();
  f.number_valid = true;
  f.unpadded = false;
  return 0;
}

void apply_field_sign_style(bool adjustment) {
  if (!adjustment) return;
  number_flags().explicit_sign =
      platform::host().attached() && platform::host().byte(platform::hb::kAlwaysSignAdjust) != 0;
}

}  // namespace console
