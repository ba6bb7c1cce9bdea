// The recalculation triggers that leaving, entering and drawing a field or page run; the
// calculations define them (calc/).
#pragma once

namespace calc {

// Leaving a field: `next` is where the field editor would go, `key` the key that left.  The
// answer is the field to go to, -1 to leave the page, -2 to leave it and drop the key.
int run_exit_triggers(int next, int key);

// Entering `field` with `key`: the field actually entered (-1 or -2 leave as above; an answer
// past the page's last field goes to its end).
int run_entry_triggers(int field, int key);

// A page drawn: its sub-screen and page letter.
void run_draw_triggers(int subscreen, int letter);

}  // namespace calc
