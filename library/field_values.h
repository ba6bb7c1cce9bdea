// The library's way to the fields of the current screen: which field is current, its table
// entry, the screen's geometries, and the values the library reads and fills.  Where values
// live is known here only.
#pragma once
#include <string>

#include "form/screen_types.h"

namespace library {

// The fields and geometries of the current screen (null when there is none).
const form::FieldEntry* current_fields();
const form::TextGeometry* current_geometries();
// The index of the current field, -1 when none; the entry of a field, null past the table.
int current_field_index();
const form::FieldEntry* field_entry(int field);
// Number of entries of the current screen before its end marker.
int field_total();

// The value of a field of the current screen ("" when it has none), and a new value cut to the
// field's width.
std::string field_text(int field);
void set_field_text(int field, const std::string& text);

}  // namespace library
