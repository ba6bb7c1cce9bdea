// The only places where the delivery code reaches the report's field values, by value table
// and field index, so that a change of where values are kept touches this file alone.
#pragma once
#include <string_view>

namespace delivery {

// The value of field `index` of value table `table` ("" when it has none).
const char* field_value(int table, int index);

// Puts a text of at most the field's width into the field.  False (and the value unchanged)
// when the text is longer than the field.
bool set_field_value(int table, int index, std::string_view text);

// True when a field of the table that is typed in and shown (not computed, not hidden) holds
// a value: such a page has something to print.
bool table_holds_value(int table);

}  // namespace delivery
