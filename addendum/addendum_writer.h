// The addendum writer as the menu page, the field editor and the text editor reach it: the
// sections menu, a comment field's section opened from the field, the "ADDEND" word of a field
// with a section, and the ruler display of the section editor; the writer defines it
// (addendum/).
#pragma once

namespace addendum {

// Alt-A on the menu page: "ADDENDUM WRITER SECTIONS" until Esc or F3.  A chosen section's code
// becomes the current field code and its field (or the first screen) the current field.
void open_sections_menu();

// Whether a section can be opened from a form field at all (the work buffer exists).
bool can_open_field_section();

// Opens section `section` for the field being edited (Alt-A in a comment field, or typing past
// its end with type_into_addendum set): the field's text moves into an empty section, and
// afterwards comes back when it fits, or the field gets "See Attached Addendum.".
void open_field_section(int section);

// Refreshes the ruler display from the text of the ruler line being edited.
void refresh_ruler();

// "ADDEND" at the type word's place when the field code has a section: in the caption colour
// when the section holds text, else in the note colour.  False (nothing shown) when the code
// has no section.
constexpr int kTypeWordRow = 24, kTypeWordCol = 74;
bool show_addendum_word(const char* code);

}  // namespace addendum
