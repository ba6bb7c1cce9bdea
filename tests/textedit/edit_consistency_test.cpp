// Random editing sessions in the multi-line fields: whatever the keys, the
// screen the editor leaves equals a fresh layout of the resulting text, and the
// cursor stands where that layout puts the cursor's text position.
#include <gtest/gtest.h>

#include <random>

#include "form/page_draw.h"
#include "textedit_fixture.h"

namespace textedit_test {
namespace {

using addendum::text_state;

struct SessionCase {
  const char* name;
  char letter;
  int subscreen, field;
  bool slow;  // the renderer never sees a key waiting
};

class EditSessionTest : public TextEditTest, public ::testing::WithParamInterface<SessionCase> {};

KeyCode random_key(std::mt19937& rng) {
  static const KeyCode commands[] = {key::kLeft,     key::kRight, key::kUp,        key::kDown,
                                     key::kHome,     key::kEnd,   key::kBackspace, key::kDel,
                                     key::ctrl('t'), key::kIns,   key::ctrl('f'),  key::ctrl('a'),
                                     key::kAltT,     key::kReturn};
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz-";
  const int pick = static_cast<int>(rng() % 100);
  if (pick < 18) return ' ';
  if (pick < 78) return static_cast<KeyCode>(letters[rng() % (sizeof letters - 1)]);
  return commands[rng() % (sizeof commands / sizeof commands[0])];
}

// The field rows as text and colours, one line per row; a blank in colour 11
// counts as a cell never drawn (the background outside the field).
std::string field_picture() {
  const auto& screen = platform::screen_memory();
  std::string out;
  for (int row = 0; row < 24; ++row) {
    std::string chars, colours;
    for (int col = 0; col < platform::kScreenCols; ++col) {
      const char ch = static_cast<char>(screen.ch(row, col));
      const int colour = screen.attr(row, col) - 0x20;
      const bool background = ch == ' ' && (colour == 11 || screen.attr(row, col) == 0x07);
      chars += background ? ' ' : ch;
      colours += background ? '.' : "0123456789ABCDEF"[colour & 15];
    }
    out += chars + "|" + colours + "\n";
  }
  return out;
}

addendum::CalendarDate fixed_date() { return {7, 4, 2026}; }

TEST_P(EditSessionTest, LeftScreenMatchesAFreshLayout) {
  const SessionCase& c = GetParam();
  addendum::set_date_source(fixed_date);
  if (c.slow) use_slow_typist();
  const form::TextGeometry g = form_field(c.letter, c.subscreen, c.field);
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    platform::screen_memory().reset();
    form::draw_text_blank(g);  // the field's empty look with its "-" and "+" markers
    open(g);
    platform::host().set_byte(platform::hb::kInsertMode, 1);
    const int count = 100 + static_cast<int>(rng() % 400);
    for (int i = 0; i < count; ++i) {
      const KeyCode k = random_key(rng);
      // Keys that would leave the field are left out of the session.
      if (k == key::kLeft && i == 0) continue;
      script().add(k);
    }
    script().add(key::kF10);
    // A session may leave early (Right at the end, Down on the last row...):
    // go on editing until the script is used up.
    while (script().pending() > 0) {
      addendum::edit_text(text_state().cur.pos, false);
      console::clear_keys();
    }
    const std::string edited = text();
    const std::string screen = field_picture();
    const int pos = text_state().cur.pos;
    const int row = platform::screen_memory().cursor_row;
    const int col = platform::screen_memory().cursor_col;

    platform::screen_memory().reset();
    form::draw_text_blank(g);
    open(g, edited.c_str());
    ASSERT_EQ(field_picture(), screen) << "seed " << seed << " text \"" << edited << "\"";
    while (text_state().cur.pos < pos && addendum::cursor_next()) {
    }
    ASSERT_EQ(text_state().cur.pos, pos) << "seed " << seed;
    EXPECT_EQ(platform::screen_memory().cursor_row, row) << "seed " << seed;
    EXPECT_EQ(platform::screen_memory().cursor_col, col) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(FormFields, EditSessionTest,
                         ::testing::Values(SessionCase{"B_3_1", 'B', 2, 0, false},
                                           SessionCase{"B_3_1_slow", 'B', 2, 0, true},
                                           SessionCase{"I_1_1", 'I', 0, 0, false},
                                           SessionCase{"I_1_1_slow", 'I', 0, 0, true},
                                           SessionCase{"J_1_1_slow", 'J', 0, 0, true},
                                           SessionCase{"R_1_1", 'R', 0, 0, false},
                                           SessionCase{"R_1_1_slow", 'R', 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace textedit_test
