// The exit handlers that keep track of the grid column being edited as the cursor moves: Tab,
// Shift-Tab, PgUp and PgDn across the columns, the edit range kept to the column, off its end
// and up out of it.  The column commands are in form/grid_columns.h.
#pragma once

namespace calc {

// The grid column follows Tab, Shift-Tab, PgUp and PgDn (table A pages, table B pages).
int track_column_a(int next, int key);
int track_column_b(int next, int key);
// The edit range kept to the column when the cursor leaves it.
int keep_column_range(int next, int key);
// The page left at the column's end on the keys that move on.
int leave_column_end(int next, int key);
// Up out of the column's first field (or PgUp and up from the page after the grid) into the
// previous column or screen.
int leave_column_start(int next, int key);

}  // namespace calc
