// The menu page: the fixed screen that lists every page of the form by letter
// and offers the module's global commands.
#pragma once
#include "form/screen_types.h"
#include "platform/key_codes.h"

namespace form {

// 35 constant labels; the 36th, the release version at row 23 ending at
// column 73 in colour 3, is made when the page is drawn.
constexpr int kMenuFixedLabelCount = 35;
constexpr int kMenuLabelCount = kMenuFixedLabelCount + 1;
extern const LabelEntry menu_labels[kMenuFixedLabelCount];
extern const WindowRect menu_frames[2];
extern const DividerRecord menu_dividers[4];

// Where the cursor waits: inside "< >" of "Please Make a Selection < >".
constexpr int kMenuCursorRow = 1;
constexpr int kMenuCursorCol = 51;

// Frames, dividers, labels and the release version (the screen is not cleared).
void draw_menu_page();

// Shows the menu page and returns a page letter (upper case), F3, F4, Alt-P
// or Alt-D.  Esc asks the exit warning first; leaving that way returns F3
// with save_on_exit cleared.
KeyCode menu_page();

}  // namespace form
