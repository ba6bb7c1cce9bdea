// Reading a field's number written with thousands separators ("92,000", "-1,500") as its whole
// value: the grouping commas are left out and the rest is read by text_to_number.
#include <algorithm>
#include <cstring>
#include <string>

#include "console/keyboard.h"
#include "console/number_text.h"

namespace console {

namespace {

constexpr std::size_t kMaxLeadingDigits = 3;
constexpr std::size_t kGroupDigits = 3;

// The position of the first digit of the whole part, found as text_to_number finds the start
// of the number (past anything before the first digit or sign, then past the sign); npos when
// the number starts with its decimal point (.5) and so has no whole part to group.
std::size_t whole_part_start(const char* text) {
  std::size_t pos = 0;
  while (text[pos] != '\0' && !is_digit(text[pos]) && text[pos] != '+' && text[pos] != '-') ++pos;
  if (pos > 0 && text[pos - 1] == '.') return std::string::npos;
  if (text[pos] == '+' || text[pos] == '-') ++pos;
  return pos;
}

// True when text holds a comma followed by exactly kGroupDigits digits.
bool is_group(const char* text) {
  if (text[0] != ',') return false;
  for (std::size_t i = 1; i <= kGroupDigits; ++i)
    if (!is_digit(text[i])) return false;
  return !is_digit(text[kGroupDigits + 1]);
}

}  // namespace

double text_to_grouped_number(const char* text, int width) {
  if (text == nullptr) text = "";
  const std::size_t start = whole_part_start(text);
  if (start == std::string::npos) return text_to_number(text, width);
  std::size_t pos = start;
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
    if (!is_group(text + pos)) return text_to_number(text, width);
    if (pos < static_cast<std::size_t>(std::max(width, 0))) ++commas_within_width;
    ungrouped.append(text + pos + 1, kGroupDigits);
    pos += 1 + kGroupDigits;
  }
  ungrouped.append(text + pos);
  return text_to_number(ungrouped.c_str(), std::max(width - commas_within_width, 0));
}

}  // namespace console
