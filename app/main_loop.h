// The main loop between page navigation and the menu page, and the way out
// after it: saving, the hand-off and the final message.
#pragma once
#include "form/menu_page.h"
#include "form/navigation.h"
#include "platform/key_codes.h"

namespace app {

// The loop's own state (start-up sets start and to_menu).
struct LoopState {
  int start = 0;     // page letter or key with which navigation is entered next
  KeyCode last = 0;  // the key that navigation or the menu page returned last
  bool to_menu = false;
  bool from_shift_f1 = false;
  int saved_field = -1;
  int saved_subscreen = 0;
};

// What the loop runs between its keys: page navigation and the menu page (tests give scripted
// ones).
struct FormPages {
  KeyCode (*navigate)(int start, bool whole_form, bool menu_flag);
  KeyCode (*menu_page)();
};
inline constexpr FormPages kFormPages{&form::navigate, &form::menu_page};

// Runs until F3, Esc, Alt-P or Alt-M; returns the key that ended it.
KeyCode run_main_loop(LoopState& loop, const FormPages& pages = kFormPages);

// Saves (when save_on_exit is set), writes the hand-off command lines,
// deletes the review file and ends with the status message.
[[noreturn]] void way_out(KeyCode last);

}  // namespace app
