// Answers read from the keyboard: a key from a set of choices, the message
// line on row 24, the shared yes/no question box, and the bell.
#include <cstring>

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/teletype.h"

namespace console {

namespace {
constexpr int kMessageRow = 24;
constexpr int kMessageBlanks = 76;
}  // namespace

void beep() { platform::ring_bell(); }

// A key without a character counts as its scan code plus 128 (F1 0xBB,
// Alt-C 0xAE); a character above 0x80 counts as 0x80.
int get_choice(const char* set, bool upper) {
  for (;;) {
    int k = get_key();
    if (k == 0) {
      beep();
      continue;
    }
    if (upper && k >= 'a' && k <= 'z') k = to_upper(k);
    if (k > 0x80) k = (k >> 8) | 0x80;
    if (set != nullptr) {
      for (const char* p = set; *p != '\0'; ++p) {
        if (static_cast<unsigned char>(*p) == k) return k;
      }
    }
    beep();
  }
}

void show_message(const char* text) {
  SavedWindow window(kMessageRow, 0, kMessageRow, 79);
  char blanks[kMessageBlanks + 1];
  std::memset(blanks, ' ', kMessageBlanks);
  blanks[kMessageBlanks] = '\0';
  put_text(kMessageRow, 0, blanks, colour::kMessage);
  put_text(kMessageRow, 0, text, colour::kMessage);
  get_key();
}

// The box is the saved rectangle less its last row and column (the shadow's
// room).  The question sits on the box's middle row, centred as a box title
// is, with the cursor on its last character, the default letter.
bool yes_no_prompt(int top, int left, int bottom, int right, const char* question,
                   bool default_yes) {
  SavedWindow window(top, left, bottom, right);
  const int box_bottom = bottom - 1, box_right = right - 1;
  draw_box(left, top, box_right, box_bottom, "", colour::kBox);
  const int length = question != nullptr ? static_cast<int>(std::strlen(question)) : 0;
  const int row = (top + box_bottom) / 2;
  const int col = left + (box_right - length - left + 1) / 2;
  put_text(row, col, question, colour::kBox);
  set_cursor(row, length > 0 ? col + length - 1 : col);
  for (;;) {
    switch (get_key()) {
      case 'Y':
      case 'y':
        return true;
      case 'N':
      case 'n':
        return false;
      case key::kReturn:
        return default_yes;
      default:
        break;
    }
  }
}

}  // namespace console
