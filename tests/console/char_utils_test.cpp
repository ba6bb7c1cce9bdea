// The character and file-name utilities, and the free space of a drive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/keyboard.h"
#include "platform/dos_files.h"
#include "support/module_fixture.h"

namespace {

// The loop runs over every value of an unsigned byte. The cast makes the result of to_upper
// comparable with c from 128 up, where a plain char may be negative.
TEST(CharUtils, Classes) {
  for (int c = 0; c < 256; ++c) {
    const bool lower = c >= 'a' && c <= 'z';
    EXPECT_EQ(static_cast<unsigned char>(console::to_upper(c)), lower ? c - 32 : c) << c;
    EXPECT_EQ(console::is_printable(c), c >= 32 && c <= 126) << c;
    EXPECT_EQ(console::is_digit(c), c >= '0' && c <= '9') << c;
    EXPECT_EQ(console::is_ascii(c), c <= 127) << c;
  }
  // A test of c <= 127 alone would accept -1, so is_ascii has to check the lower bound too.
  EXPECT_FALSE(console::is_ascii(-1));
}

struct TextCase {
  const char* text;
  const char* expect;
};

class SkipSpaces : public test_support::ModuleParamFixture<TextCase> {};
TEST_P(SkipSpaces, SkipsTabsLineFeedsAndBlanks) {
  EXPECT_STREQ(console::skip_spaces(GetParam().text), GetParam().expect);
}
// The last case shows that a carriage return stops the skipping, although trim_right below does
// cut it.
INSTANTIATE_TEST_SUITE_P(Cases, SkipSpaces,
                         ::testing::Values(TextCase{"abc", "abc"}, TextCase{" \t\n abc ", "abc "},
                                           TextCase{"   ", ""}, TextCase{"", ""},
                                           TextCase{"\r x", "\r x"}));

class TrimRight : public test_support::ModuleParamFixture<TextCase> {};
TEST_P(TrimRight, CutsTrailingBlanksInPlace) {
  std::string buffer = GetParam().text;
  // trim_right returns the pointer it was given and writes the new end into the buffer. The size
  // of the std::string stays the same, so the result is compared as a C string.
  EXPECT_EQ(console::trim_right(buffer.data()), buffer.data());
  EXPECT_STREQ(buffer.c_str(), GetParam().expect);
}
INSTANTIATE_TEST_SUITE_P(Cases, TrimRight,
                         ::testing::Values(TextCase{"abc", "abc"}, TextCase{"abc \t\r\n ", "abc"},
                                           TextCase{" a b ", " a b"}, TextCase{" \r\n", ""},
                                           TextCase{"", ""}));

class CutExtension : public test_support::ModuleParamFixture<TextCase> {};
TEST_P(CutExtension, CutsAtTheFirstDot) {
  std::string buffer = GetParam().text;
  console::cut_extension(buffer.data());
  EXPECT_STREQ(buffer.c_str(), GetParam().expect);
}
// Everything from the first dot goes, so "A.B.C" becomes "A" and a name that starts with a dot
// becomes empty.
INSTANTIATE_TEST_SUITE_P(Cases, CutExtension,
                         ::testing::Values(TextCase{"SMITH.LND", "SMITH"},
                                           TextCase{"SMITH", "SMITH"}, TextCase{"A.B.C", "A"},
                                           TextCase{".LND", ""}));

TEST(CharUtils, DiskFreeRefusesLettersOutsideAToZ) {
  // '@', '[', 'a' - 1 and '{' are the direct neighbours of the two letter ranges. 'A' + 256 would
  // pass for 'A' if the argument were cut to a byte before the check.
  for (int letter : {int{'@'}, int{'['}, int{'0'}, 0, -1, 'A' + 256, 'a' - 1, int{'{'}}) {
    EXPECT_EQ(console::disk_free(letter), -1) << letter;
  }
}

TEST(CharUtils, DiskFreeOfMappedAndUnmappedDrives) {
  // The drive map outlives a test, so it is emptied here to make Q unmapped and again at the end
  // for the tests that follow.
  platform::dos_unmap_all();
  EXPECT_EQ(console::disk_free('q'), -1);
  const auto dir = std::filesystem::temp_directory_path();
  platform::dos_map_drive('Q', dir.string());
  EXPECT_GT(console::disk_free('q'), 0);
  EXPECT_GT(console::disk_free('Q'), 0);
  platform::dos_unmap_all();
}

}  // namespace
