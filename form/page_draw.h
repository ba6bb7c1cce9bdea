// Drawing a whole screen of the form from its tables and the current values: the frame,
// the per-screen extras (inner frame, dividers, grid column heading), the header line, the
// static labels and every field in its resting look, and the empty look of text fields.
#pragma once
#include <string>

#include "form/screen_types.h"

namespace form {

// The whole screen of screen-table row `row`: cleared, framed, extras, page, heading restored.
void draw_screen(int row);

// Inner frame or dividers of the row; on the grid screens also the grid column, its heading
// highlighted (in the value store) and the field the editor starts at.  Always succeeds
// (returns 1).
int draw_screen_extras(int row);

// No heading of the row highlighted any more (after it is drawn).
void restore_heading(int row);

// The header line, the labels (label `highlighted` in the highlight colour instead of its own;
// -1 none) and every field of a page with its value (values[f]); sets the editable end of the
// page and runs the page's draw triggers at the end.
void draw_page(const LabelEntry* labels, const FieldEntry* fields, const TextGeometry* geometries,
               char* const* values, int highlighted = -1);

// One field of a table in its resting look (as draw_page draws it, without its label).
// Returns the number of further entries the field covered and that were not drawn (the boxes
// of a group head that shows a text), 0 otherwise.
int draw_field(const FieldEntry* fields, char* const* values, int index,
               const TextGeometry* geometries);

// The empty look of a text field: underscores over every line, "-" and "+" markers in the
// column before the continuation lines (no markers on the grid screens).
void draw_text_blank(const TextGeometry& geometry);

// The report name as the header line shows it, right-aligned on row 0: up to its first ".".
std::string shown_report_name();

// The editable end of the page drawn last (the last editable field is edit_last() - 1).
int edit_last();

}  // namespace form
