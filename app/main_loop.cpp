// The main loop and the way out.
#include "app/main_loop.h"

#include <cstring>

#include "app/hand_off.h"
#include "app/report_saving.h"
#include "console/exit.h"
#include "form/module_state.h"
#include "form/screen_tables.h"

namespace app {
namespace {

bool ends_loop(int k) { return k == key::kAltM || k == key::kAltP || k == key::kEsc; }
// Esc is not in this set, so Esc from the menu page, or from a page opened there, brings the menu
// page up again.
bool ends_menu(int k) {
  return k == key::kF3 || k == key::kF4 || k == key::kAltP || k == key::kAltM;
}

}  // namespace

KeyCode run_main_loop(LoopState& loop, const FormPages& pages) {
  form::ModuleState& st = form::state();
  // F3 is tested for start only; an F3 that comes back in last leaves through the break at the
  // bottom.
  while (!ends_loop(loop.start) && !ends_loop(loop.last) && loop.start != key::kF3) {
    st.report_open = true;
    // With to_menu set, navigation is skipped and the round goes on as if it had returned
    // Shift-F1.
    loop.last = loop.to_menu ? key::kShiftF1 : pages.navigate(loop.start, false, false);
    st.resume_subscreen = 0;
    if (loop.last == key::kF1 || loop.last == key::kShiftF1) {
      // A page past 'J' is not kept as the place to return to. to_menu is set instead, so F4 leads
      // back to the menu until a page of the first set is chosen.
      if (st.current_page > 'J') {
        loop.to_menu = true;
      } else {
        loop.from_shift_f1 = loop.last == key::kShiftF1;
        loop.start = st.current_page;
        loop.saved_field = st.current_field;
        loop.saved_subscreen = st.current_subscreen;
      }
      do {
        loop.last = pages.menu_page();
        if (loop.to_menu && form::in_first_set(loop.last)) {
          loop.to_menu = false;
          loop.start = loop.last;
          loop.saved_subscreen = 0;
          loop.saved_field = 0;
          // F4 ends the menu loop, and the next round enters navigation at the chosen page:
          // choosing 'C' leads to navigate('C', false, false).
          loop.last = key::kF4;
        } else if (form::is_page_letter(loop.last)) {
          st.current_field = -1;
          st.return_field = 0;
          st.resume_subscreen = 0;
          bool whole_form = loop.from_shift_f1 || !form::in_first_set(loop.last);
          loop.last = pages.navigate(loop.last, whole_form, true);
        }
      } while (!ends_menu(loop.last));
      st.resume_field = -1;
      // Hands navigation the field and subscreen saved before the menu, since pages opened from
      // the menu may have changed the current ones.
      st.return_field = loop.saved_field;
      st.resume_subscreen = loop.saved_subscreen;
    }
    if (loop.last == key::kF4) st.resume_flag = true;
    if (loop.last == key::kF3) break;
  }
  st.report_open = false;
  return loop.last;
}

void way_out(KeyCode last) {
  form::state().report_open = false;
  // Saving comes before the hand-off and the clean-up, and everything has to be done before
  // exit_with_message, which does not return.
  if (form::state().save_on_exit) save_open_report(true);
  const char* status = write_hand_off(last);
  delete_review_file();
  exit_with_message(kExitOk, status);
}

}  // namespace app
