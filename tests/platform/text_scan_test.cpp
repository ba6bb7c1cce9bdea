// Code points read one by one out of UTF-8 text of any origin, and hexadecimal digits.
#include "platform/text_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Every code point of the text, and where each read left the position.
std::vector<std::pair<char32_t, std::size_t>> scan(std::string_view text) {
  std::vector<std::pair<char32_t, std::size_t>> out;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = next_code_point(text, &pos);
    out.push_back({cp, pos});
  }
  return out;
}

TEST(TextScan, CodePointsAndBrokenSequences) {
  using Reads = std::vector<std::pair<char32_t, std::size_t>>;
  struct Case {
    std::string text;
    Reads reads;
  } cases[] = {
      {"A\u00e9\u2502\U0001F600", {{'A', 1}, {0xE9, 3}, {0x2502, 6}, {0x1F600, 10}}},
      {"\x80"
       "A",
       {{kBadUtf8, 1}, {'A', 2}}},                   // a stray continuation byte
      {"\xE2\x94", {{kBadUtf8, 1}, {kBadUtf8, 2}}},  // cut off by the end
      {"\xC3(", {{kBadUtf8, 1}, {'(', 2}}},          // no continuation
      {"\xF8\x80", {{kBadUtf8, 1}, {kBadUtf8, 2}}},  // no such lead byte
      {std::string("\0b", 2), {{0, 1}, {'b', 2}}},   // U+0000 is a code point
  };
  for (const Case& c : cases) EXPECT_EQ(scan(c.text), c.reads) << c.text;
}

TEST(TextScan, HexadecimalDigits) {
  const std::string digits = "0123456789abcdefABCDEF";
  const int values[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                        11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
  for (std::size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(hex_value(digits[i]), values[i]);
  for (char c : std::string("gG/:@`x \0", 9)) EXPECT_EQ(hex_value(c), -1) << int{c};
}

}  // namespace
}  // namespace platform
