// The end-of-page prompt: the confirmation line at row 24 and what each answer
// does, and the immediate report save that F2 and the exit warning make.
#include "form/report_commands.h"

#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/help.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/grid_columns.h"
#include "form/module_state.h"
#include "form/saving.h"
#include "form/screen_tables.h"

namespace form {

namespace {

constexpr int kPromptRow = 24;
constexpr int kPromptCursorCol = 20;
constexpr char kPromptBlanks[] = "                      ";  // 22 blanks
static_assert(sizeof kPromptBlanks == 23);

// The field a digit answer goes to: 0 the first field of the range, 5 its middle.
int digit_field(int digit) {
  const auto& st = state();
  return st.edit_first + digit * (st.edit_last - st.edit_first) / 10;
}

// Asks the confirmation line until an answer decides; -1 leaves with `key`.
int confirm_page(KeyCode& key) {
  auto& st = state();
  for (;;) {
    console::put_text(kPromptRow, 0, key == key::kF3 ? kConfirmExit : kConfirmPage,
                      colour::kHighlight);
    console::set_cursor(kPromptRow, kPromptCursorCol);
    const KeyCode r = prompt_key('Y');
    if (r == 'Y') return -1;
    if (r == 'N' || r == key::ctrl('x') || r == key::kDown || r == key::kF9) return st.edit_first;
    // A page without an editable field goes back to its start.
    if (r == key::ctrl('e') || r == key::kUp || r == key::kF5)
      return st.edit_last > 0 ? st.edit_last - 1 : 0;
    if (r >= '0' && r <= '9') return digit_field(r - '0');
    if (is_jump_letter(r, st.current_page) || r == key::kF1 || r == key::kShiftF1 ||
        r == key::kF3) {
      key = r;
      return -1;
    }
    switch (r) {
      case key::kF10:
        key = key::kEsc;
        return -1;
      case key::kPgUp:
      case key::kPgDn:
        calc::page_column_keys(r);
        key = r;
        return -1;
      case key::kF2:
        addendum::save_addendum(state().report_name);
        save_report_now();
        break;
      case key::kAltH:
        show_help(kHelpFileName, kHelpPageEndOfPage);
        break;
      default:
        if (key::is_comparable_jump(r) && st.grid_column != 0 && calc::jump_to_comparable(r) != 0) {
          key = console::get_key();
          return -1;
        }
        break;
    }
  }
}

}  // namespace

KeyCode prompt_key(char default_char) {
  KeyCode k = console::get_key();
  if (k == key::kReturn) return static_cast<KeyCode>(static_cast<unsigned char>(default_char));
  if (k >= 'a' && k <= 'z') return static_cast<KeyCode>(k - 'a' + 'A');
  return k;
}

int end_of_page_prompt(KeyCode& key) {
  auto& st = state();
  if (key == key::kF3 && !st.save_on_exit) {
    if (exit_warning() == 1) return -1;
    st.save_on_exit = true;
    return st.current_field;
  }
  if (key == key::kAltM) {
    if (import_question(key) == 1) return -1;
    st.save_on_exit = true;
    return st.current_field;
  }
  if (key == key::kAltZ) return zap_question() == 1 ? -1 : st.current_field;

  const int result = confirm_page(key);
  console::put_text(kPromptRow, 0, kPromptBlanks, colour::kBackground);
  st.edit_first = 0;
  return result;
}

}  // namespace form
