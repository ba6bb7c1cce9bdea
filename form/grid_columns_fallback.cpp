// Gives the answers of a grid without column commands: the keys leave every column as it is.
#include "form/grid_columns.h"

namespace calc {

void quick_entry(const form::FieldEntry&, char*, const form::TextGeometry&) {}
void swap_columns(KeyCode) {}
void clear_column() {}
void page_column_keys(KeyCode) {}
int jump_to_comparable(KeyCode) { return 0; }

}  // namespace calc
