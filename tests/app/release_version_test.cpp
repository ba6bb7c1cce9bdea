// Finding the version line in a release version file.
#include "form/release_version.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds whole version files, built in memory, to parse_release_version and checks the text it
// finds. The filler lines made here set how many lines stand before the version: the marker's line
// is the first, six more follow, and the eighth is read.
std::string lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "line\n";
  return text;
}

TEST(ReleaseVersionTest, ParsesTheEighthLineAfterTheMarker) {
  // After the marker and the '1', the rest of that line is line one.
  const std::string head = std::string("FORM MAP\r\n\x1a") + "1\n";
  // An overlong line counts as two: 300 x's are lines two and three, four fillers reach line
  // seven, and 9.9 is line eight.
  struct Case {
    const char* what;
    std::string data;
    const char* expected;  // null: no version (default stays)
  } cases[] = {
      {"plain", head + lines(6) + "1.70.03\n", "1.70.03"},
      {"trailing blanks, tabs and returns cut", head + lines(6) + "2.01 \t \r\n", "2.01"},
      {"first 15 characters kept", head + lines(6) + "ABCDEFGHIJKLMNOPQRST\n", "ABCDEFGHIJKLMNO"},
      {"last line without line feed", head + lines(6) + "3.0", "3.0"},
      {"no marker", "1\n" + lines(6) + "1.70.03\n", nullptr},
      {"marker not followed by '1'", std::string("\x1a") + "2\n" + lines(6) + "1.70.03\n", nullptr},
      {"fewer than eight lines", head + lines(5), nullptr},
      {"empty version line", head + lines(6) + " \t\r\n", nullptr},
      {"a long line counts twice", head + std::string(300, 'x') + "\n" + lines(4) + "9.9\n", "9.9"},
      {"the fifth line breaks at 244",
       head + lines(3) + std::string(250, 'y') + "\n" + lines(1) + "5.5\n", "5.5"},
      {"zero byte ends the line", head + lines(6) + std::string("4.4\0junk\n", 9), "4.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The preset text shows that a failed search leaves the caller's buffer alone.
    char out[form::kReleaseVersionSize] = "unchanged";
    // The length is passed along because the data may hold a zero byte.
    bool found = form::parse_release_version(reinterpret_cast<const unsigned char*>(c.data.data()),
                                             c.data.size(), out);
    EXPECT_EQ(found, c.expected != nullptr);
    EXPECT_STREQ(out, c.expected ? c.expected : "unchanged");
  }
}

}  // namespace
