// The confirmation boxes of the end-of-page prompt: the exit warning, the
// data-service import question and the ZAP question.
#include "addendum/addendum_file.h"
#include "addendum/text_editor.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "form/report_commands.h"
#include "form/saving.h"

namespace form {

namespace {

// Asks the yes/no questions that guard leaving, importing and zapping. Each function opens a
// PromptBox, writes its text, places the cursor and reads keys until one of the accepted answers
// comes, ignoring the others. The box lives as long as its scope, so the screen beneath returns on
// every way out.
struct ZapText {
  const char* text;
  int col;     // from the box's left column
  int cursor;  // from the box's left column
};
// The cursor stands on the default letter: text column 11 plus 16 characters before the final N
// gives 27.
constexpr ZapText kZapComp{"ZAP Comp <Y/N>? N", 11, 27};
constexpr ZapText kZapAddendum{"ZAP Addendum <Y/N>? N", 9, 29};
constexpr ZapText kZapScreen{"ZAP Screen <Y/N>? N", 10, 28};

}  // namespace

// The members are set up before the body runs, so the screen is saved before draw_box covers it.
// SavedWindow takes the top first, draw_box the left.
PromptBox::PromptBox(const WindowRect& box)
    : box_(box), saved_(box.top, box.left, box.bottom + 1, box.right + 1) {
  console::draw_box(box.left, box.top, box.right, box.bottom, "", colour::kBox);
}

int exit_warning() {
  KeyCode k = 0;
  {
    PromptBox box(kSmallBox);
    const int left = box.left();
    console::put_text(9, left + 16, "WARNING!", colour::kBox);
    console::put_text(10, left + 2, "You Are About To Exit Without Saving", colour::kBox);
    console::put_text(11, left + 6, "Exit Without Saving? (Y/N)", colour::kBox);
    console::put_text(13, left + 8, "or F3 to Save and Exit", colour::kBox);
    // The question starts at column 20 + 6 = 26 and is 26 characters long, so 52 is just past it.
    console::set_cursor(11, 52);
    do {
      k = console::get_key();
    } while (k != 'Y' && k != 'y' && k != 'N' && k != 'n' && k != key::kF3 && k != key::kReturn);
  }
  // k outlives the inner block, so the box is already gone when the answer is acted on and before
  // F3 saves.
  if (k == 'N' || k == 'n' || k == key::kReturn) return 0;
  if (k == key::kF3) {
    save_report_and_addendum();
  }
  return 1;
}

int import_question(KeyCode) {
  // Alt-M, the data-service key, is the only import key of this form.
  PromptBox box(kWideBox);
  const int left = box.left();
  console::put_text(11, left + 3, "Import Market Grid Data from Data Service? Y", colour::kBox);
  console::set_cursor(11, left + 46);
  for (;;) {
    const KeyCode k = console::get_key();
    if (k == 'N' || k == 'n') return 0;
    // Enter means yes here, matching the Y shown, but no in the other two boxes.
    if (k == 'Y' || k == 'y' || k == key::kReturn) return 1;
  }
}

int zap_question() {
  // A nonzero grid column decides first; line_mode counts only outside the grid.
  const ZapText& zap = state().grid_column != 0             ? kZapComp
                       : addendum::editor_state().line_mode ? kZapAddendum
                                                            : kZapScreen;
  PromptBox box(kSmallBox);
  const int left = box.left();
  console::put_text(11, left + zap.col, zap.text, colour::kBox);
  console::set_cursor(11, left + zap.cursor);
  for (;;) {
    const KeyCode k = console::get_key();
    if (k == key::kReturn || k == 'N' || k == 'n') return 0;
    if (k == 'Y' || k == 'y') return 1;
  }
}

}  // namespace form
