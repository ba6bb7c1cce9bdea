// Gives the answer of a module without the drawing hand-off: Alt-D beeps.
#include "console/keyboard.h"
#include "form/drawing_menu.h"

namespace app {

void draw_menu() { console::beep(); }

}  // namespace app
