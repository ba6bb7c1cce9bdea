// A plain stand-in for page navigation and the menu page, used by the main
// loop until those arrive: one framed screen with the form's title that ends
// on F3, Esc, Alt-P or Alt-M (Alt-T shows the diagnostic screen).
#pragma once
#include "console/key_codes.h"

namespace app {

constexpr const char kFormTitle[] = "Land Appraisal Report";
constexpr const char kInterimKeyLine[] = "F3 Exit  Alt-P Print  Alt-M Data Service";

void draw_interim_menu();
// Draws the screen and returns F3, Esc, Alt-P or Alt-M; other keys beep.
KeyCode interim_menu();

}  // namespace app
