// The drawing menu that Alt-D opens on the menu page; the drawing hand-off defines it (app/).
#pragma once

namespace app {

// "DRAW MENU": returns when the appraiser leaves the menu or the chosen program is missing; a
// successful choice hands the report to the drawing program and ends the module.
void draw_menu();

}  // namespace app
