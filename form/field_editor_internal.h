// Helpers shared by the parts of the field editor: skipping what the editor passes over, group
// spans, blanks on the screen and the key table's step.
#pragma once
#include "form/screen_types.h"
#include "platform/key_codes.h"

namespace form::editor {

// f moved forward over the entries the editor passes over; stops at the end marker.
int skip_forward(const FieldEntry* fields, int f);

// n blanks (at most one row) at (row, col) in a colour.
void put_blanks(int row, int col, int n, int colour);
// The span of a type 3 group (head column to the last box's column) blanked in colour 11.
void blank_group_span(const FieldEntry* fields, int head, int n);

bool on_grid();
bool printable(int key);

// What the key table decided: the field to go on with (-1 leaves the page) and whether the
// exit step runs (otherwise the field is entered again directly).
struct Step {
  int next;
  bool exit_step;
};

// Acts on the key read in field f; may change the key.
Step act_on_key(const FieldEntry* fields, const TextGeometry* geometries, char** values, int f,
                int& key, bool menu_flag);

}  // namespace form::editor
