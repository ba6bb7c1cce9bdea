// The table of command keys: the grid's key ranges end where they should, and each property
// belongs to the keys that have it.
#include "console/command_keys.h"

#include <gtest/gtest.h>

namespace {

using console::has_property;
using console::kKeepsAlignment;
using console::kKeepsDocStatus;
using console::kLeavesText;

// The three flags stand in the order kLeavesText, kKeepsAlignment, kKeepsDocStatus.
struct KeyCase {
  KeyCode key;
  bool leaves, keeps_alignment, keeps_doc_status;
};

// Digits 6 and 7 and function keys 6 and 7 lie on either side of the end of a range. The single
// keys show that the properties are independent: Alt-X has the first and third but not the second,
// and Alt-equals has only the second.
TEST(CommandKeys, PropertiesByKey) {
  const KeyCase cases[] = {
      {key::alt_digit(1), true, true, true},
      {key::alt_digit(6), true, true, true},
      {key::alt_digit(7), false, false, false},
      {key::alt_digit(0), false, false, false},
      {key::ctrl_fn(1), true, true, true},
      {key::ctrl_fn(6), true, true, true},
      {key::ctrl_fn(7), false, false, false},
      {key::kAltO, true, true, true},
      {key::kAltX, true, false, true},
      {key::kAltEquals, false, true, false},
      {key::kF6, false, false, true},
      {key::kF10, true, false, false},
      {key::kF5, false, false, false},
      {key::kTab, true, false, false},
      {'a', false, false, false},
      {key::kReturn, false, false, false},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(has_property(c.key, kLeavesText), c.leaves) << std::hex << c.key;
    EXPECT_EQ(has_property(c.key, kKeepsAlignment), c.keeps_alignment) << std::hex << c.key;
    EXPECT_EQ(has_property(c.key, kKeepsDocStatus), c.keeps_doc_status) << std::hex << c.key;
  }
}

TEST(CommandKeys, GridRangesAreSixKeysEach) {
  int swaps = 0, jumps = 0;
  for (int code = 0; code <= 0xFF; ++code) {  // every key: characters and scan codes
    // A character is its own key code, while a key without a character has its scan code in the
    // high byte and zero below it.
    for (int k : {code, code << 8}) {
      swaps += key::is_column_swap(k);
      jumps += key::is_comparable_jump(k);
    }
  }
  EXPECT_EQ(swaps, 6);
  EXPECT_EQ(jumps, 6);
  // Scan codes 0x78 to 0x7D are six keys, and so are 0x5E to 0x63. With the totals above, a range
  // that starts or ends one key off fails here or in the count.
  EXPECT_TRUE(key::is_column_swap(0x7800) && key::is_column_swap(0x7D00));
  EXPECT_TRUE(key::is_comparable_jump(0x5E00) && key::is_comparable_jump(0x6300));
}

}  // namespace
