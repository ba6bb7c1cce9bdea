// The drawing menu that Alt-D opens on the menu page: Planpad or Apex II.
#include "form/drawing_menu.h"

#include "app/drawing_hand_off.h"
#include "console/keyboard.h"

namespace app {

namespace {

// The box and its items (the first character of each is its selection key).
constexpr int kMenuLeft = 31, kMenuTop = 9, kMenuRight = 48, kMenuBottom = 15;
constexpr char kMenuTitle[] = "DRAW MENU";
constexpr const char* kMenuItems[] = {"11. Planpad", "22. Apex II", nullptr};
constexpr int kPlanpad = 0, kApex = 1;

}  // namespace

void draw_menu() {
  switch (
      console::menu_box(kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, kMenuTitle, kMenuItems, 0)) {
    case kPlanpad:
      hand_off_draw();
      break;
    case kApex:
      hand_off_apex();
      break;
    default:
      break;  // Esc or F3: back to the menu page
  }
}

}  // namespace app
