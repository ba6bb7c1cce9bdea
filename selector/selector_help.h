// The file selector's help screen (Alt-H): its keys, its marks and the rules
// of a report name.
#pragma once

namespace selector {

// The lines of the help screen, from the top row down.
extern const char* const kHelpLines[];
extern const int kHelpLineCount;

// Shows the help screen until a key is pressed.
void show_selector_help();

}  // namespace selector
