// Taking values from another report of the same form with Alt-X, from the field editor and
// from the section editor; the extract defines it (form/).
#pragma once

namespace form {

// Alt-X on a grid page: one comparable or all six from the other report.
void extract_comps();
// Alt-X on any other page: the sub-screens of the current page letter and their sections.
void extract_section();
// Alt-X in the section editor for section `section`, at line `line` and text position
// `position`: 1 when the section changed, else 0.
int extract_addendum_section(int section, int line, int position);

}  // namespace form
