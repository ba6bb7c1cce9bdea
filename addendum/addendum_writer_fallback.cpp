// Gives the answers of a form without the addendum writer: Alt-A beeps on the menu page and
// does nothing in a field, and no text goes on into a section.
#include "addendum/addendum_writer.h"
#include "console/keyboard.h"

namespace addendum {

void open_sections_menu() { console::beep(); }
bool can_open_field_section() { return false; }
void open_field_section(int) {}
void refresh_ruler() {}

}  // namespace addendum
