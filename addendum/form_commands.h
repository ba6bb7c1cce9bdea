// The form's commands that the addendum writer runs from the section editor and the sections
// menu: saving the report with its addendum, the ZAP question, and making the field of a
// section current; the form defines them (form/).
#pragma once

namespace form {

// F2 in a field, on the menu page and in the section editor (and F3 in the exit warning): the
// report with its retry prompt, then its addendum, then 22 blanks in the background colour
// from row 24, column 0.
void save_report_and_addendum();

// The ZAP question: 1 yes, 0 no.  Its text names the grid column, the addendum (while the
// section editor runs) or the screen.
int zap_question();

// The sections menu's choice: for a field section ("C-1-5") its code becomes the field code of
// the field editor and its screen and field the current ones (the screen whose letter is the
// code's first character and whose position among the screens of that letter is the middle
// number; the field number minus 1 the field index); for the beginning and ending sections the
// field code is emptied and the first screen becomes current with field index 0.
void select_section_field(const char* code);

}  // namespace form
