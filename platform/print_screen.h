// The print-screen key.  The keyboard layer only records a request when the
// key is pressed; the module serves it the next time it waits for a key, by
// calling print_screen_text (the routine the request stands for).
#pragma once

namespace platform {

void set_print_screen_request();
bool print_screen_pending();
void clear_print_screen_request();
// Prints the text of the screen memory: to the line printer when one is
// present, otherwise appended to the print file of the workspace.
void print_screen_text();

}  // namespace platform
