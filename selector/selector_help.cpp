// The help screen of the file selector.
#include "selector/selector_help.h"

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/screen_memory.h"
#include "selector/selector_layout.h"
#include "selector/selector_screen.h"

namespace selector {

// Each string is one screen row, shown in this order. The first and last rows take the title
// colour, so a new line belongs between them. The key descriptions have to follow the switch in
// run_file_selector when a key changes there.
const char* const kHelpLines[] = {
    "File Selector Help",
    "",
    "  Up, Down            the report above or below",
    "  PgUp, PgDn          a screen of reports up or down",
    "  Home, End           the first or the last report",
    "  Enter               open the highlighted report",
    "  Ins                 start a new report: type its name and press Enter",
    "  F5                  copy the highlighted report and its addendum to a new name",
    "  F2                  sort by name, by address or by last saved, in turn; the",
    "                      list is read again, so reports added since then show",
    "  Typing              search: only the reports whose name, file number, address,",
    "                      city or client hold the text stay in the list",
    "  Backspace, Ctrl-Y   take back the last character, or the whole search",
    "  Alt-H               this help",
    "  Esc, F10            quit",
    "",
    "Marks before a name",
    "  *   in use by another copy of the form: it opens when that copy has ended",
    "  !   not a readable report: damaged, an old version to convert, or a newer one",
    "  +   the defaults report, not saved yet",
    "",
    "A report name has at most 8 characters before the '.', and the form's extension",
    "after it; the letters A-Z, the digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~.",
    "",
    "Press any key to go back to the list",
};
const int kHelpLineCount = sizeof kHelpLines / sizeof kHelpLines[0];
// The help does not scroll: 25 lines fill rows 0 to 24, and a table longer than the screen stops
// the build.
static_assert(sizeof kHelpLines / sizeof kHelpLines[0] <= platform::kScreenRows);

// Draws over the selector's screen and restores nothing, because run_file_selector draws its
// screen again at the start of its next pass.
void show_selector_help() {
  console::clear_screen(colour::kBackground);
  for (int row = 0; row < kHelpLineCount; ++row) {
    // The closing prompt is found by its position as the last line, not by its text.
    const int colour = row == 0 || row == kHelpLineCount - 1 ? colour::kTitle : colour::kText;
    put_cells(row, 0, kHelpLines[row], platform::kScreenCols, colour);
  }
  // The cursor waits at the start of the closing prompt.
  console::set_cursor(kHelpLineCount - 1, 0);
  // The key is dropped, so the one that closes the help does not also act on the list: Esc here
  // goes back and does not quit.
  console::get_key();
}

}  // namespace selector
