// The recalculation triggers that leaving, entering and drawing a field or page run, and the
// recomputing in bulk that the extract does; the calculations define them (calc/).
#pragma once

namespace calc {

// The key a caller passes to make a handler recompute without asking whether its field changed.
constexpr int kForced = -3;

// Leaving a field: `next` is where the field editor would go, `key` the key that left.  The
// answer is the field to go to, -1 to leave the page, -2 to leave it and drop the key.
int run_exit_triggers(int next, int key);

// Entering `field` with `key`: the field actually entered (-1 or -2 leave as above; an answer
// past the page's last field goes to its end).
int run_entry_triggers(int field, int key);

// A page drawn: its sub-screen and page letter.
void run_draw_triggers(int subscreen, int letter);

// While off, recomputed values are stored but nothing is drawn (the extract turns it off while
// it recomputes the screens that are not on view).
void set_redraw_enabled(bool on);
bool redraw_enabled();

// The sales comparison grid's subject base value and comparables 1-3 (a) or 4-6 (b)
// recomputed.  With a the forced key, b is the redraw flag (1: the grid is on the screen);
// otherwise they are redrawn.
void recalc_half_a(int a, int b);
void recalc_half_b(int a, int b);

}  // namespace calc
