// The print-screen key.  The keyboard layer only records a request when the
// key is pressed; the module serves it the next time it waits for a key, by
// calling print_screen_text (the routine the request stands for).
#pragma once
#include <string>

#include "platform/line_printer.h"
#include "platform/screen_memory.h"

namespace platform {

void set_print_screen_request();
bool print_screen_pending();
void clear_print_screen_request();
// Prints the text of the screen memory: to the line printer when one is
// present, otherwise appended to the print file of the workspace.
void print_screen_text();

// The 25 rows of screen text as UTF-8 lines, trailing blanks cut.
std::string screen_text(const ScreenMemory& screen);
// Where the text goes without a printer: $LANDFORM_PRINT_FILE, else
// PRINTSCR.TXT in the current directory.
std::string print_file_path();
// No request pending and the normal printing program (tests); the printing program is set
// through platform/line_printer.h.
void reset_print_screen_state();

}  // namespace platform
