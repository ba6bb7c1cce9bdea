// The stand-in screen of the main loop.
#include "app/interim_menu.h"

#include "app/diagnostics.h"
#include "app/module_state.h"
#include "console/keyboard.h"
#include "console/screen.h"

namespace app {

void draw_interim_menu() {
  // Clearing comes first, as it would wipe the frame and the texts.
  console::clear_screen(11);
  console::draw_frame(form::WindowRect{0, 0, 21, 79});
  console::put_text_centred(2, kFormTitle, 0);
  console::put_text_centred(4, state().report_name, 7);
  console::put_text_centred(19, kInterimKeyLine, 1);
  console::set_cursor(2, 0);
}

KeyCode interim_menu() {
  draw_interim_menu();
  for (;;) {
    KeyCode k = console::get_key();
    switch (k) {
      case key::kF3:
      case key::kEsc:
      case key::kAltP:
      case key::kAltM:
        return k;
      case key::kAltT:
        show_diagnostics();
        // The diagnostic screen has taken this one's place, so it is drawn again; the break leaves
        // only the switch, and the loop waits for the next key.
        draw_interim_menu();
        break;
      default:
        console::beep();
    }
  }
}

}  // namespace app
