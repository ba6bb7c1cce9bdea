// The help viewer that Alt-H opens in the text editor, the field editor, the menu page and the
// end-of-page prompt: pages of ready-made screen images read from the help file, shown over the
// whole screen with their colours taken from the user's colour table.  The form defines it
// (form/help_viewer.cpp).
#pragma once
#include <cstddef>

namespace form {

constexpr const char kHelpFileName[] = "FORM.HLP";
// One page of the help file: 8 bytes the viewer does not use, then 25 rows of 80 cells, each a
// character byte and an attribute byte whose low nibble is a colour index.
constexpr std::size_t kHelpPageHeader = 8;
constexpr std::size_t kHelpPageSize = 4008;

// Start pages of the callers.
constexpr int kHelpPageFields = 0;     // boxes, one-character and text fields off the grid
constexpr int kHelpPageGrid = 2;       // the sales comparison grid
constexpr int kHelpPageDocuments = 3;  // the document and scrap browser
constexpr int kHelpPageAddendum = 4;   // the addendum section editor
constexpr int kHelpPageMenu = 6;       // the menu page
constexpr int kHelpPageEndOfPage = 7;  // the end-of-page prompt

// Shows the help file `name` from page `start` (page 0 when start is not a page of the file);
// Up/PgUp and Down/PgDn turn the pages, any other key leaves.  A missing file or a page that
// cannot be read beeps once.  The screen is given back as it was, the cursor as a block.
void show_help(const char* name, int start);

}  // namespace form
