// Typing a report name at the file selector's prompt.
#include "selector/name_prompt.h"

#include "app/report_name.h"
#include "console/keyboard.h"
#include "selector/report_places.h"
#include "selector/selector_screen.h"

namespace selector {
namespace {

// The text typed at the prompt; nothing for Esc.
std::optional<std::string> read_line(SelectorState& st, const std::string& prompt,
                                     const char* enter_action, std::string text) {
  // Each pass draws the whole screen before it waits for a key, so a message left by
  // ask_report_name is seen until the next key, which clears it.
  for (;;) {
    draw_selector(st);
    draw_name_prompt(prompt, text, enter_action);
    const KeyCode k = console::get_key();
    st.message.clear();
    if (k == key::kEsc) return std::nullopt;
    if (k == key::kReturn) return text;
    // Backspace on an empty text fails this test and falls through to the beep.
    if (k == key::kBackspace && !text.empty()) {
      text.pop_back();
    } else if (k == key::ctrl('y')) {
      text.clear();
    } else if (is_typed_character(k) && text.size() < kMaxTypedName) {
      // At kMaxTypedName characters the test above fails, so a further character beeps and the
      // text stays as it was.
      text += static_cast<char>(k);
    } else {
      console::beep();
    }
  }
}

}  // namespace

// The upper bound keeps out key codes that do not fit a byte, so callers can cast the code to char
// without loss.
bool is_typed_character(KeyCode k) { return k >= 0x20 && k <= 0xFF && k != 0x7F; }

std::optional<std::string> ask_report_name(SelectorState& st, const std::string& prompt,
                                           const char* enter_action, std::string text) {
  for (;;) {
    // After a refusal or a cut, `text` holds the last name, so the user corrects it instead of
    // typing it again.
    std::optional<std::string> typed = read_line(st, prompt, enter_action, text);
    if (!typed) return std::nullopt;
    const app::ReportNameCheck check = app::check_report_name(*typed, form_extension());
    if (!check.refusal.empty()) {
      st.message = check.refusal;
      text = *typed;
      continue;
    }
    // A cut name is put back in the prompt for the user to see. Enter on it unchanged makes the
    // checked name equal to the typed one, and the name is returned.
    if (check.cut && check.name != *typed) {
      st.message = app::cut_name_note(check.name);
      text = check.name;
      continue;
    }
    return check.name;
  }
}

}  // namespace selector
