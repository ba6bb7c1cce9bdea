// The menu page: drawing it and its key loop.
#include "form/menu_page.h"

#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/addendum_writer.h"
#include "addendum/help.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/diagnostics.h"
#include "form/drawing_menu.h"
#include "form/module_state.h"
#include "form/navigation.h"
#include "form/release_version.h"
#include "form/report_commands.h"
#include "form/saving.h"
#include "form/screen_tables.h"

namespace form {

namespace {

// The 35 constant labels and the release version.
void draw_menu_labels() {
  LabelEntry labels[kMenuLabelCount];
  // This fills entries 0 to 34 only, so entry 35 must be set before draw_labels runs over all 36.
  std::memcpy(labels, menu_labels, sizeof menu_labels);
  const char* version = form::release_version();
  const int length = static_cast<int>(strnlen(version, form::kReleaseVersionSize));
  // Counting back from 74 keeps the right end fixed: a version of five characters starts at column
  // 69.
  labels[kMenuFixedLabelCount] = {23, static_cast<std::uint8_t>(74 - length), version,
                                  colour::kFrame};
  draw_labels(labels, kMenuLabelCount);
}

}  // namespace

// Labels come after the frames because some share a row with a frame edge: "Page 1." stands on row
// 3, the top edge of the upper frame.
void draw_menu_page() {
  for (const WindowRect& frame : menu_frames) console::draw_frame(frame);
  for (const DividerRecord& divider : menu_dividers) console::draw_divider(divider);
  draw_menu_labels();
  console::set_cursor_shape(0, 7);
  console::set_cursor(kMenuCursorRow, kMenuCursorCol);
}

// The switch acts on a key first, and the tests at the top of the next pass decide whether it is
// returned. A case therefore ends the loop through the value it leaves in k; the starting 0 passes
// both tests.
KeyCode menu_page() {
  auto& st = state();
  console::clear_screen(colour::kBackground);
  draw_menu_page();
  KeyCode k = 0;
  for (;;) {
    if (k == key::kAltP || k == key::kAltD || k == key::kF3 || k == key::kF4) return k;
    if (is_page_letter(k)) return k;
    k = console::get_key();
    switch (k) {
      case key::kEsc:
        if (exit_warning() == 1) {
          st.save_on_exit = false;
          // Replacing Esc with F3 makes the next pass return; when the warning is declined, k
          // stays Esc and another key is read.
          k = key::kF3;
        } else {
          st.save_on_exit = true;
        }
        break;
      case key::kAltP:
        st.save_on_exit = true;
        break;
      case key::kAltT:
        app::show_diagnostics();
        draw_menu_page();
        break;
      case key::kAltA:
        addendum::open_sections_menu();
        break;
      case key::kAltD:
        app::draw_menu();
        st.save_on_exit = true;
        break;
      case key::kAltH:
        show_help(kHelpFileName, kHelpPageMenu);
        break;
      case key::kF2:
        save_report_and_addendum();
        draw_menu_labels();
        console::set_cursor(kMenuCursorRow, kMenuCursorCol);
        break;
      default:
        // Folding must precede the page letter test: 'k' returns as 'K', while 'n' becomes 'N',
        // which is in neither page set, so the loop reads on.
        if (k >= 'a' && k <= 'z') k = static_cast<KeyCode>(k - 'a' + 'A');
        break;
    }
  }
}

}  // namespace form
