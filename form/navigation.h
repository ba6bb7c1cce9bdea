// Page navigation: the loop that draws a screen, runs the field editor on it
// and chooses the next screen from the key that ended the page, with the
// auto-save countdown that runs across it.
#pragma once
#include "form/screen_types.h"
#include "platform/key_codes.h"

namespace form {

// Navigation from the first screen of `start` (a page letter).  With
// whole_form clear it walks the first page set; with it set it stays on the
// letter's screens (O to R count as one letter).  menu_flag goes to the field
// editor.  Returns the key that ended navigation, F1 when it left the first
// page set without the menu flag.
KeyCode navigate(int start, bool whole_form, bool menu_flag);

// The same with another field editor run on each page drawn (navigate runs edit_page); it
// returns the key that ended the page, or -1 when the appraiser moved up out of it.  Tests
// end pages with the keys they choose this way.
using PageEditor = int (*)(const FieldEntry* fields, const TextGeometry* geometries, char** values,
                           bool menu_flag);
KeyCode navigate_pages(int start, bool whole_form, bool menu_flag, PageEditor editor);

// One page change of the auto-save countdown: counts down, or saves the
// addendum and the report (with the retry prompt) and starts it again.
void autosave_tick();

// Writes the first `count` labels with put_text.
void draw_labels(const LabelEntry* labels, int count);

}  // namespace form
