// The addendum writer as the menu page and the text editor reach it: the sections menu, a
// comment field's section opened from the field, and the ruler display of the section editor;
// the writer defines it (addendum/).
#pragma once

namespace addendum {

// Alt-A on the menu page: the sections menu, until Esc or F3.
void open_sections_menu();

// Whether a section can be opened from a form field at all.
bool can_open_field_section();

// Opens section `section` for the field being edited (Alt-A in a comment field, or typing past
// its end with type_into_addendum set): the field's text moves into the section.
void open_field_section(int section);

// Refreshes the ruler display from the text of the ruler line being edited.
void refresh_ruler();

}  // namespace addendum
