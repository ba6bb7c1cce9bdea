// The framed pick list: what it shows, how the keys move the highlight, and
// what it returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/screen_memory.h"
#include "popup_fixture.h"

namespace {

using console_test::attribute_of;

// The box (20, 5, 50, 12): items from row 8, column 22, 27 characters wide.
constexpr int kLeft = 20, kTop = 5, kRight = 50, kBottom = 12;

class MenuBox : public console_test::PopupFixture {
 protected:
  // The item shown highlighted (colour 5), -1 for none.
  static int highlighted(int count) {
    // The search goes on after the first match, so that a highlight left behind on another item is
    // reported as well.
    int found = -1;
    for (int i = 0; i < count; ++i) {
      if (attr_at(kTop + 3 + i, kLeft + 2) == attribute_of(5)) {
        EXPECT_EQ(found, -1) << "two items highlighted";
        found = i;
      }
    }
    return found;
  }
  int run(const char* const* items, int start) {
    return console::menu_box(kLeft, kTop, kRight, kBottom, "Drawing", items, start);
  }
};

// The first character of each string is the item's selection key and is not shown: "11. Planpad"
// is chosen with 1 and appears as "1. Planpad". A null pointer ends the list.
const char* const kDrawingItems[] = {"11. Planpad", "22. Apex II", nullptr};
// Two items share the key B, at index 1 and 3, to show which of them is picked.
const char* const kLetterItems[] = {"AAddendum", "BBorrower", "CComments",
                                    "BBlock",    "1One",      nullptr};

TEST_F(MenuBox, ShowsItemsWithoutTheirSelectionKey) {
  bool checked = false;
  // The menu restores the screen before it returns, so its contents can only be checked from this
  // hook, which runs while the menu is about to read a key.
  watched.before_read = [&] {
    // "1. Planpad" has 10 characters and is padded with 17 blanks to the item width of 27; the
    // 28th cell belongs to the box.
    EXPECT_EQ(text_at(kTop + 3, kLeft + 2, 28), "1. Planpad" + std::string(17, ' ') + " ");
    EXPECT_EQ(text_at(kTop + 4, kLeft + 2, 10), "2. Apex II");
    EXPECT_EQ(attr_at(kTop + 3, kLeft + 2 + 26), attribute_of(5));  // padded to the width
    EXPECT_EQ(attr_at(kTop + 4, kLeft + 2), attribute_of(4));
    EXPECT_EQ(attr_at(kTop + 4, kLeft + 2 + 27), attribute_of(11));
    EXPECT_EQ(text_at(kTop + 1, 32, 7), "Drawing");  // 20 + (50 - 7 - 20 + 1) / 2
    EXPECT_EQ(attr_at(kTop + 1, 32), attribute_of(0));
    EXPECT_EQ(text_at(kTop, kLeft, 1), "\xDA");
    checked = true;
    // This has to stay the last statement, because clearing the function may destroy the lambda
    // that is running, captures included.
    watched.before_read = nullptr;
  };
  watched.add(key::kEsc);
  EXPECT_EQ(run(kDrawingItems, 0), -1);
  EXPECT_TRUE(checked);
}

TEST_F(MenuBox, SelectionKeyMovesTheHighlightAndReturnChooses) {
  std::vector<int> seen;
  // One entry is recorded for each key read: item 0 is lit before '2' is read and item 1 before
  // Return. A selection key thus only moves the highlight.
  watched.before_read = [&] { seen.push_back(highlighted(2)); };
  watched.add({'2', key::kReturn});
  EXPECT_EQ(run(kDrawingItems, 0), 1);
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(console::window_depth(), -1);
}

struct MenuCase {
  const char* name;
  int start;
  std::vector<KeyCode> keys;
  int expect;
};

class MenuCases : public MenuBox, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuCases, KeysAndResult) {
  const MenuCase& c = GetParam();
  for (KeyCode k : c.keys) watched.add(k);
  EXPECT_EQ(run(kLetterItems, c.start), c.expect);
  // Keys left over would mean that the menu ended too early. The next two checks hold it to
  // putting the page back and leaving no saved window open, whether an item was chosen or not.
  EXPECT_EQ(watched.pending(), 0u);
  EXPECT_EQ(screen_bytes(), before);
  EXPECT_EQ(console::window_depth(), -1);
}

// In DownF9CtrlX each of the three keys goes down one item, from 0 to 3, and UpF5CtrlE goes from 4
// up to 1 in the same way. A start of 9 is brought back to the last index, 4, but a start below
// zero returns -1 at once, so its key list is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuCases,
    ::testing::Values(
        MenuCase{"ReturnChoosesTheStart", 2, {key::kReturn}, 2},
        MenuCase{"UpOnTheFirstStays", 0, {key::kUp, key::kReturn}, 0},
        MenuCase{"DownOnTheLastStays", 4, {key::kDown, key::kReturn}, 4},
        MenuCase{"DownF9CtrlX", 0, {key::kDown, key::kF9, key::ctrl('x'), key::kReturn}, 3},
        MenuCase{"UpF5CtrlE", 4, {key::kUp, key::kF5, key::ctrl('e'), key::kReturn}, 1},
        MenuCase{"HomeAndEnd", 2, {key::kEnd, key::kReturn}, 4},
        MenuCase{"Home", 3, {key::kHome, key::kReturn}, 0},
        MenuCase{"EscFromAnyItem", 3, {key::kEsc}, -1},
        MenuCase{"F3FromAnyItem", 1, {key::kDown, key::kF3}, -1},
        MenuCase{"FirstItemWithTheKey", 0, {'B', key::kReturn}, 1},
        MenuCase{"LowerCaseLetterIsCapitalised", 0, {'c', key::kReturn}, 2},
        MenuCase{"UnknownKeyChangesNothing", 2, {'Z', '~', key::kTab, key::kF1, key::kReturn}, 2},
        MenuCase{"DigitKey", 0, {'1', key::kReturn}, 4},
        MenuCase{"StartBelowZeroReadsNoKey", -1, {}, -1},
        MenuCase{"StartPastTheEndStartsOnTheLast", 9, {key::kReturn}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuBox, PreviousItemGoesBackToItsColour) {
  std::vector<int> seen;
  watched.before_read = [&] { seen.push_back(highlighted(5)); };
  watched.add({key::kDown, key::kDown, key::kUp, key::kReturn});
  EXPECT_EQ(run(kLetterItems, 0), 1);
  // The highlight goes 0, 1, 2 and back to 1. Any item that kept colour 5 after losing the
  // highlight would make highlighted() report two.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1}));
}

TEST_F(MenuBox, EmptyListReturnsMinusOne) {
  const char* const none[] = {nullptr};
  // No key is queued, so the menu has to return before it reads one.
  EXPECT_EQ(run(none, 0), -1);
  EXPECT_EQ(screen_bytes(), before);
}

TEST_F(MenuBox, LongItemIsNotCut) {
  const char* const items[] = {"Xabcdefghijklmnopqrstuvwxyz0123456789", nullptr};
  watched.before_read = [&] {
    // The 36 characters left after the selection key run from column 22 to 57, beyond the box's
    // right side at column 50.
    EXPECT_EQ(text_at(kTop + 3, kLeft + 2, 36), "abcdefghijklmnopqrstuvwxyz0123456789");
  };
  watched.add(key::kReturn);
  EXPECT_EQ(run(items, 0), 0);
}

}  // namespace
