// The editor's key map: the keys that leave (pushed back for the caller) in
// field mode and in addendum line mode, the keys that beep once or twice, the
// restricted prompts and the motions that leave at the ends of the text.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "addendum/sections.h"
#include "textedit_fixture.h"

namespace textedit_test {
namespace {

using addendum::editor_state;
using addendum::text_state;

class KeyMapTest : public TextEditTest {
 protected:
  void SetUp() override {
    TextEditTest::SetUp();
    open(one_line(20, 3, 10), "abc def");
  }
  void line_mode() {
    editor_state().line_mode = true;
    editor_state().window = form::WindowRect{5, 0, 20, 79};
    open(one_line(addendum::kAddendumLineCapacity, 10, 1), "abc def");
  }
  // Runs the editor from position 1 with one key; the key it pushed back.
  KeyCode press(KeyCode k, bool restricted = false) {
    keys.add(k);
    addendum::edit_text(1, restricted);
    return console::peek_key() != 0 ? console::get_key() : 0;
  }
  // Each key leaves at once, pushed back, the text untouched and without a beep.
  void expect_left_untouched(const std::vector<KeyCode>& keys_to_try) {
    const unsigned long before = bells();
    for (KeyCode k : keys_to_try) {
      EXPECT_EQ(press(k), k) << std::hex << k;
      EXPECT_EQ(text(), "abc def");
    }
    EXPECT_EQ(bells(), before);
  }
  // One key, then F10 to leave: how many beeps the key gave.
  unsigned long beeps_of(KeyCode k, bool restricted = false) {
    const unsigned long before = bells();
    keys.add({k, key::kF10});
    addendum::edit_text(1, restricted);
    EXPECT_EQ(console::get_key(), key::kF10) << "key " << std::hex << k;
    return bells() - before;
  }
};

const std::vector<KeyCode> kLeavingBoth = {
    key::kTab,         key::kShiftTab,    key::kEsc,     key::ctrl('c'),  key::ctrl('r'),
    key::kPgUp,        key::kPgDn,        key::kF1,      key::kF2,        key::kF3,
    key::kF4,          key::kF10,         key::kShiftF1, key::kAltE,      key::kAltR,
    key::kAltO,        key::kAltX,        key::kAltZ,    key::ctrl_fn(1), key::ctrl_fn(6),
    key::alt_digit(1), key::alt_digit(6), key::kAltC,    key::kAltM,      key::kReturn};

TEST_F(KeyMapTest, LeavingKeysArePushedBackWithoutABeepInFieldMode) {
  expect_left_untouched(kLeavingBoth);
  expect_left_untouched({key::kAltEquals});
}

TEST_F(KeyMapTest, LeavingKeysOfTheAddendumLineMode) {
  line_mode();
  expect_left_untouched(kLeavingBoth);
  expect_left_untouched({key::kUp, key::kDown, key::kF5, key::kF9, key::ctrl('y'), key::ctrl('b'),
                         key::ctrl('n'), key::kF6, key::shift_fn(6), key::ctrl('k'), key::kAltI,
                         key::kCtrlEnd, key::kCtrlPgDn, key::kCtrlHome, key::kCtrlPgUp});
}

TEST_F(KeyMapTest, EditingKeysThatLeaveTheAddendumLineAfterActing) {
  line_mode();
  EXPECT_EQ(press(key::kDel), key::kDel);
  EXPECT_EQ(text(), "ac def");
  EXPECT_EQ(press(key::ctrl('t')), key::ctrl('t'));
  EXPECT_EQ(text(), "adef");
}

struct BeepCase {
  KeyCode key;
  bool line_mode;
  bool restricted;
  unsigned long beeps;
};

// The document keys beep where the document library does not take them: at a restricted prompt.
TEST_F(KeyMapTest, KeysThatDoNothingHereBeepOnceOrTwice) {
  const BeepCase cases[] = {
      {key::ctrl('b'), false, false, 1}, {key::ctrl('n'), false, false, 1},
      {key::kF6, false, true, 1},        {key::shift_fn(6), false, true, 1},
      {key::alt_fn(6), false, true, 1},  {key::ctrl('k'), false, false, 2},
      {key::kAltI, false, false, 2},     {key::kCtrlEnd, false, false, 2},
      {key::kCtrlPgDn, false, false, 2}, {key::kCtrlHome, false, false, 2},
      {key::kCtrlPgUp, false, false, 2}, {key::alt('w'), false, false, 1},
      {key::fn(11), false, false, 1},    {key::kAltC, false, true, 1},
      {key::kAltM, false, true, 1},      {key::kAltEquals, false, true, 1},
      {key::kAltEquals, true, false, 1}, {key::alt('w'), true, false, 1},
      {key::kAltA, false, true, 0},      {key::kAltH, false, true, 0},
      {key::kIns, false, false, 0},
  };
  for (const BeepCase& c : cases) {
    if (c.line_mode) {
      line_mode();
    } else {
      editor_state().line_mode = false;
      open(one_line(20, 3, 10), "abc def");
    }
    EXPECT_EQ(beeps_of(c.key, c.restricted), c.beeps)
        << std::hex << c.key << " line " << c.line_mode << " restricted " << c.restricted;
    EXPECT_EQ(text(), "abc def");
  }
}

TEST_F(KeyMapTest, MotionsLeaveAtTheEndsOfTheText) {
  // Left at position 0, Up at position 0.
  for (KeyCode k : {key::kLeft, key::kUp}) {
    keys.add(k);
    addendum::edit_text(0, false);
    EXPECT_EQ(console::get_key(), k);
  }
  // Right at the end of the text, Down with nothing after the next position.
  for (KeyCode k : {key::kRight, key::kDown}) {
    keys.add(k);
    addendum::edit_text(7, false);
    EXPECT_EQ(console::get_key(), k);
    EXPECT_EQ(text_state().cur.pos, 7);
  }
  // Inside the text they move instead; the next key shows where.
  open(one_line(20, 3, 10), "abc def");
  keys.add({key::kRight, key::kRight, key::kLeft, key::kF10});
  addendum::edit_text(1, false);
  EXPECT_EQ(console::get_key(), key::kF10);
  EXPECT_EQ(text_state().cur.pos, 2);
  EXPECT_EQ(platform::screen_memory().cursor_col, 12);
}

TEST_F(KeyMapTest, RightLeavesAtPosition998) {
  // A field that holds 999 characters: 80 columns at row 0, then pairs of 80.
  const std::string long_text = repeat('x', 998) + "y";
  open(form::TextGeometry{999, 0, 0, 80, 80, 1, 0, 160, 80}, long_text.c_str());
  keys.add(key::kRight);
  addendum::edit_text(998, false);
  EXPECT_EQ(console::get_key(), key::kRight);
}

// Typing on in a full field keeps the rest in the text, out of sight: Right
// and Down at the field's end leave as they do at the text's end.
TEST_F(KeyMapTest, RightAndDownLeaveAtTheEndOfAFullField) {
  const std::string hidden = "abcdefghijkl";  // two lines of 5 show "abcdefghij"
  for (KeyCode k : {key::kRight, key::kDown}) {
    open(form::TextGeometry{10, 3, 10, 5, 5, 4, 10, 10, 5}, hidden.c_str());
    keys.add({k, key::kF10});
    addendum::edit_text(10, false);
    EXPECT_EQ(console::get_key(), k) << std::hex << k;
    EXPECT_EQ(keys.pending(), 1u);
    keys.clear();
  }
}

TEST_F(KeyMapTest, EnterEmptiesATextOfOneBlank) {
  open(one_line(20, 3, 10), " ");
  EXPECT_EQ(press(key::kReturn), key::kReturn);
  EXPECT_EQ(text(), "");
  EXPECT_EQ(text_at(3, 10, 3), "___");
  open(one_line(20, 3, 10), "  ");
  press(key::kReturn);
  EXPECT_EQ(text(), "  ");
}

TEST_F(KeyMapTest, InsertModeLivesInTheHostBlockAndIsShownOnRow24) {
  keys.add(key::kF10);
  addendum::edit_text(0, false);
  console::get_key();
  EXPECT_EQ(text_at(24, 1, 9), " INSERT  ");
  EXPECT_EQ(colours_at(24, 1, 9), repeat('1', 9));
}

TEST_F(KeyMapTest, ToggleWritesByte1495AndTheNextFieldStartsInThatMode) {
  keys.add({key::kIns, key::kF10});
  addendum::edit_text(0, false);
  console::get_key();
  EXPECT_EQ(platform::host().byte(platform::hb::kInsertMode), 0);
  EXPECT_EQ(text_at(24, 1, 8), "OVERTYPE");
  // A new field: overtype still, and the entry display says so.
  open(one_line(20, 6, 10), "abc");
  keys.add({'X', key::ctrl('v'), 'Y', key::kF10});
  addendum::edit_text(0, false);
  console::get_key();
  EXPECT_EQ(text(), "XYbc");
  EXPECT_EQ(platform::host().byte(platform::hb::kInsertMode), 1);
  EXPECT_EQ(text_at(24, 1, 8), " INSERT ");
}

TEST_F(KeyMapTest, WordMotionsAndHomeEnd) {
  open(one_line(30, 3, 10), "one two  three");
  const struct {
    std::vector<KeyCode> keys;
    int start, end;
  } motions[] = {{{key::ctrl('f')}, 0, 4},
                 {{key::kCtrlRight}, 4, 9},
                 {{key::ctrl('a'), key::ctrl('a')}, 9, 0},
                 {{key::kEnd}, 0, 14}};
  for (const auto& m : motions) {
    for (KeyCode k : m.keys) keys.add(k);
    keys.add(key::kF10);
    addendum::edit_text(m.start, false);
    console::get_key();
    EXPECT_EQ(text_state().cur.pos, m.end) << std::hex << m.keys[0];
  }
  EXPECT_EQ(platform::screen_memory().cursor_col, 24);
}

TEST_F(KeyMapTest, UpAndDownKeepTheColumnAcrossRows) {
  open(form_field('R', 0, 0), (repeat('a', 47) + " " + repeat('b', 30)).c_str());
  keys.add({key::kUp, key::kF10});
  addendum::edit_text(78, false);
  console::get_key();
  EXPECT_EQ(text_state().cur.pos, 30);
  EXPECT_EQ(platform::screen_memory().cursor_row, 4);
  EXPECT_EQ(platform::screen_memory().cursor_col, 46);
  keys.add({key::kDown, key::kF10});
  addendum::edit_text(30, false);
  console::get_key();
  EXPECT_EQ(text_state().cur.pos, 78);
  EXPECT_EQ(platform::screen_memory().cursor_row, 5);
  // Down over a shorter row onto the one after it steps back to the shorter
  // row's last character.
  open(form_field('R', 0, 0),
       (repeat('a', 47) + " " + repeat('b', 39) + " " + repeat('c', 9)).c_str());
  EXPECT_EQ(text_at(6, 16, 10), repeat('c', 9) + "_");
  keys.add({key::kDown, key::kF10});
  addendum::edit_text(44, false);
  console::get_key();
  EXPECT_EQ(text_state().cur.pos, 87);
  EXPECT_EQ(platform::screen_memory().cursor_row, 5);
  EXPECT_EQ(platform::screen_memory().cursor_col, 55);
}

}  // namespace
}  // namespace textedit_test
