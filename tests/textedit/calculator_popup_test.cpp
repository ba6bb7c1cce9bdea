// The calculator pop-up: its box and help lines, the total after every
// expression edit, F3 putting the total into the field's text and Esc leaving
// the field and the screen as they were.
#include "addendum/calculator_popup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/screen.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"
#include "support/console_fixture.h"

namespace {

using console_test::screen_text;

// A key script that keeps the screen as it was each time a key was read.
class WatchedKeys : public console_test::KeyScript {
 public:
  KeyCode read_key() override {
    screens.push_back(platform::screen_memory().cells);
    return KeyScript::read_key();
  }
  std::vector<decltype(platform::ScreenMemory::cells)> screens;
};

class CalculatorPopupTest : public console_test::ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    set_host_text(platform::hb::kZeroTexts, "0");
    addendum::alloc_work_buffers();
    platform::set_keyboard(&watched);
  }

  // Puts the field's text into the work buffer and runs the pop-up on the keys, for a field of
  // `room` characters.
  bool run(const char* field_text, int& pos, const std::string& typed,
           const std::vector<KeyCode>& then, int room = addendum::kWorkBufferSize - 1) {
    std::strcpy(addendum::work_buffer(), field_text);
    watched.add_text(typed);
    for (KeyCode k : then) watched.add(k);
    return addendum::calculator_popup(pos, room);
  }

  // The total line as it stood when the n-th key was read.
  std::string total_at_key(std::size_t n) const {
    const auto& cells = watched.screens.at(n);
    std::string text;
    for (int c = 25; c < 35; ++c) text += static_cast<char>(cells[(10 * 80 + c) * 2]);
    return text;
  }

  WatchedKeys watched;
};

TEST_F(CalculatorPopupTest, ShowsTheBoxHelpLinesAndTheFirstTotal) {
  platform::screen_memory().ch(9, 70) = 'Q';
  int pos = 0;
  run("abc", pos, "", {key::kEsc});
  ASSERT_FALSE(watched.screens.empty());
  platform::screen_memory().cells = watched.screens[0];
  EXPECT_EQ(screen_text(7, 32, 15), "TARN CALCULATOR");
  EXPECT_EQ(screen_text(6, 13, 1), "\xDA");
  EXPECT_EQ(screen_text(18, 66, 1), "\xD9");
  EXPECT_EQ(screen_text(9, 15, 50), std::string(50, '_'));
  EXPECT_EQ(screen_text(9, 13, 1), "\xB3");  // the expression line leaves the frame alone
  EXPECT_EQ(screen_text(9, 66, 1), "\xB3");
  EXPECT_EQ(screen_text(9, 70, 1), "Q");
  EXPECT_EQ(screen_text(10, 15, 20), "TOTAL =            0");
  EXPECT_EQ(screen_text(12, 15, 7), "+ : Add");
  EXPECT_EQ(screen_text(13, 15, 12), "- : Subtract");
  EXPECT_EQ(screen_text(14, 15, 12), "x : Multiply");
  EXPECT_EQ(screen_text(15, 15, 10), "/ : Divide");
  EXPECT_EQ(screen_text(12, 33, 24), "(): Order of Calculation");
  EXPECT_EQ(screen_text(14, 33, 26), "Example: ((120+150)/2)x200");
  EXPECT_EQ(screen_text(17, 15, 51), "RETURN to TOTAL,  ESC return,  F3 return with value");
  EXPECT_EQ(platform::screen_memory().attr(10, 34), console_test::attribute_of(8));
  EXPECT_EQ(platform::screen_memory().attr(17, 15), console_test::attribute_of(1));
}

TEST_F(CalculatorPopupTest, ReturnShowsTheTotalWithTheExpressionsDecimals) {
  int pos = 0;
  run("", pos, "1.25+2.5\r", {key::kEsc});
  const std::size_t esc = watched.screens.size() - 1;
  EXPECT_EQ(total_at_key(esc), "      3.75");
  EXPECT_EQ(total_at_key(0), "         0");
}

TEST_F(CalculatorPopupTest, AnEmptyTotalShowsTheUnderscoresAgainNotTheTotalBefore) {
  set_host_text(platform::hb::kZeroTexts, "");  // the value 0 shows as the empty text
  int pos = 0;
  watched.add_text("1.25+2.5\r");
  watched.add(key::ctrl('y'));
  run("", pos, "10/0\r", {key::kEsc});  // division by zero totals 0
  EXPECT_EQ(total_at_key(0), "__________");
  EXPECT_EQ(total_at_key(9), "      3.75");  // the key after the first RETURN
  EXPECT_EQ(total_at_key(watched.screens.size() - 1), "__________");
}

TEST_F(CalculatorPopupTest, EscGivesBackTheFieldAndTheScreen) {
  platform::screen_memory().ch(12, 40) = 'Q';
  const auto before = platform::screen_memory().cells;
  const addendum::TextBufferState layout = addendum::text_state();
  int pos = 2;
  EXPECT_FALSE(run("field text", pos, "2*3\r", {key::kEsc}));
  EXPECT_STREQ(addendum::work_buffer(), "field text");
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(console::window_depth(), -1);
  EXPECT_EQ(addendum::text_state().end_entry, layout.end_entry);
  EXPECT_EQ(addendum::text_state().cur.pos, layout.cur.pos);
  // Only the insert-mode indicator of the text editor (row 24) may differ.
  const auto& after = platform::screen_memory().cells;
  for (int row = 0; row < 24; ++row) {
    for (int col = 0; col < 80; ++col) {
      const std::size_t at = static_cast<std::size_t>(row * 80 + col) * 2;
      ASSERT_EQ(after[at], before[at]) << "row " << row << " col " << col;
      ASSERT_EQ(after[at + 1], before[at + 1]) << "row " << row << " col " << col;
    }
  }
}

struct F3Case {
  const char* name;
  const char* field;
  int pos;
  const char* typed;
  const char* expected;
  int expected_pos;
};

TEST_F(CalculatorPopupTest, F3PutsTheTotalIntoTheFieldText) {
  const F3Case cases[] = {
      {"at 0 the total replaces the text", "abc", 0, "((120+150)/2)x200", "27000", 5},
      {"elsewhere it is inserted", "abcd", 2, "12.5K+1", "ab12501.0cd", 9},
      {"at the end it is added", "ab", 2, "2+3*4", "ab14", 4},
      {"a negative total keeps its sign", "", 0, "-(2+3)", "-5", 2},
  };
  for (const F3Case& c : cases) {
    SCOPED_TRACE(c.name);
    addendum::reset_text_buffer();
    int pos = c.pos;
    EXPECT_TRUE(run(c.field, pos, c.typed, {key::kF3}));
    EXPECT_STREQ(addendum::work_buffer(), c.expected);
    EXPECT_EQ(pos, c.expected_pos);
    EXPECT_EQ(console::window_depth(), -1);
  }
}

// A total that would make the field's text longer than the field holds is refused with a
// beep: cut to the field it would be another figure (1002 in three characters is "100").  So is
// a total that is no figure, whatever room the field has: the asterisks of a total too wide for
// the total line, and the 0 shown for an expression that cannot be worked out (a bad one, a
// division by zero, nothing typed).  The calculator stays open, so Esc then leaves the field's
// text as it was; a total that goes in once the expression is changed is taken.
TEST_F(CalculatorPopupTest, F3RefusesATotalItCannotPutIn) {
  const std::string almost_full(addendum::kWorkBufferSize - 2, 'a');
  constexpr int kAnyRoom = addendum::kWorkBufferSize - 1;
  const struct {
    const char* name;
    const char* field;
    int pos, room;
    const char* typed;
    const char* shown;  // the total line, where the case is about what it shows
  } refused[] = {
      {"the total alone is too long", "", 0, 3, "1,000+2", nullptr},
      {"replacing a text, still too long", "ab", 0, 3, "999+1", nullptr},
      {"inserted, the text's end would be cut", "abcd", 2, 5, "12", nullptr},
      {"added at the end", "abc", 3, 4, "10", nullptr},
      {"the work buffer's end would be cut", almost_full.c_str(), 10, 9999, "123", nullptr},
      {"too wide, shown as asterisks", "abc", 0, kAnyRoom, "99999999999x99999999999", "**********"},
      {"too wide, inserted", "abc", 1, kAnyRoom, "-99999999999x99999999999", "**********"},
      {"a division by zero", "x", 1, kAnyRoom, "10/0", "         0"},
      {"a bad expression", "abc", 0, kAnyRoom, "1+", "         0"},
      {"nothing typed", "abc", 0, kAnyRoom, "", "         0"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    addendum::reset_text_buffer();
    platform::reset_bell_state();
    watched.screens.clear();
    int pos = c.pos;
    EXPECT_FALSE(run(c.field, pos, c.typed, {key::kF3, key::kEsc}, c.room));
    if (c.shown != nullptr) {
      EXPECT_EQ(total_at_key(watched.screens.size() - 1), c.shown);
    }
    EXPECT_EQ(platform::bells_rung(), 1u);
    EXPECT_EQ(std::string(addendum::work_buffer()), c.field);
    EXPECT_EQ(pos, c.pos);
    EXPECT_EQ(console::window_depth(), -1);
  }

  // Refused, then the expression changed: the total that goes in is taken.
  const struct {
    const char* name;
    const char* field;
    int room;
    const char* typed;
    std::vector<KeyCode> then;
    const char* expected;
    int expected_pos;
  } changed[] = {
      {"made shorter", "", 3, "1,000+2", {key::kF3, key::ctrl('y'), '9', '9', key::kF3}, "99", 2},
      {"mended", "abc", kAnyRoom, "10/0", {key::kF3, key::kBackspace, '5', key::kF3}, "2", 1},
  };
  for (const auto& c : changed) {
    SCOPED_TRACE(c.name);
    addendum::reset_text_buffer();
    platform::reset_bell_state();
    int pos = 0;
    EXPECT_TRUE(run(c.field, pos, c.typed, c.then, c.room));
    EXPECT_EQ(platform::bells_rung(), 1u);
    EXPECT_STREQ(addendum::work_buffer(), c.expected);
    EXPECT_EQ(pos, c.expected_pos);
  }
}

TEST_F(CalculatorPopupTest, F3TakesATotalThatFillsTheFieldExactly) {
  platform::reset_bell_state();
  int pos = 1;
  EXPECT_TRUE(run("ab", pos, "2*3", {key::kF3}, 3));
  EXPECT_STREQ(addendum::work_buffer(), "a6b");
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(platform::bells_rung(), 0u);
}

}  // namespace
