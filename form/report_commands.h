// The end-of-page prompt and the small confirmation boxes it opens: the exit
// warning, the data-service import question and the ZAP question.
#pragma once
#include "addendum/form_commands.h"
#include "console/screen.h"
#include "form/screen_types.h"
#include "platform/key_codes.h"

namespace form {

// The prompt boxes (top, left, bottom, right).  A box is saved one row and one
// column larger for its shadow and drawn in colour 10.
constexpr WindowRect kSmallBox{8, 20, 14, 59};  // exit warning, ZAP question
constexpr WindowRect kWideBox{9, 15, 13, 64};   // import question

constexpr const char kConfirmPage[] = "Are these OK <Y/N>? Y";
constexpr const char kConfirmExit[] = "Are you sure <Y/N>? Y";

// The prompt at the end of a page, asked with the key that ended it.
// Returns -1 to leave the page with `key` (which it may have replaced), or the
// field index at which editing goes on.
int end_of_page_prompt(KeyCode& key);

// 1 leave without saving (F3 in it saves first), 0 stay.
int exit_warning();
// 1 yes, 0 no (for the data-service key Alt-M).
int import_question(KeyCode key);
// zap_question, which the section editor asks too, is declared in addendum/form_commands.h.
// get_key with Enter turned into `default_char` and a lower-case letter into
// upper case.
KeyCode prompt_key(char default_char);

// A prompt box for as long as it lives: saved with its shadow and drawn
// empty, given back when it goes out of scope.
class PromptBox {
 public:
  explicit PromptBox(const WindowRect& box);
  int left() const { return box_.left; }

 private:
  WindowRect box_;
  console::SavedWindow saved_;
};

}  // namespace form
