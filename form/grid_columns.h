// The column commands of the sales comparison grid that the field editor, page navigation and
// the end-of-page prompt call on the grid pages; the grid columns define them (calc/).
#pragma once
#include "form/screen_types.h"
#include "platform/key_codes.h"

namespace calc {

// Enter, Ctrl-X, Down or F9 in a grid field, before the editor moves on: a quick entry ("=",
// "==", "=n", "==n" or a key letter) typed into the field (its value, laid out with
// `geometry`) is replaced by what it stands for.
void quick_entry(const form::FieldEntry& field, char* value, const form::TextGeometry& geometry);

// Alt-1 .. Alt-6: exchanges the current comparable with the one the key names.
void swap_columns(KeyCode key);

// Alt-Z on a grid page, once the "ZAP Comp" question was answered yes: empties the current
// grid column.
void clear_column();

// PgUp or PgDn leaving a grid page from the end-of-page prompt: the column tracking follows.
void page_column_keys(KeyCode key);

// Ctrl-F1 .. Ctrl-F6: the page letter of the comparable's page, pushed for navigation, or 0
// when there is no jump.
int jump_to_comparable(KeyCode key);

}  // namespace calc
