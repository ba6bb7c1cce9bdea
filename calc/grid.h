// The sales comparison grid: each comparable's adjustments, net and gross totals, percentages
// and indicated value, the flags of the guidelines, the subject's base value and column of
// table B, the summary on page I, the row captions and the signs from Superior/Inferior.
#pragma once
#include "calc/grid_layout.h"
#include "form/recalc.h"

namespace calc {

// What an adjustment text stands for against a base value.
struct Adjustment {
  double amount;
  double percentage;
  bool is_percentage;
};
Adjustment parse_adjustment(const char* text, double base);

// Recomputes the comparable column of the current page (F or O the first, G or P the second,
// H or Q the third) in `table`; redraw says whether the grid is on the screen.  The forced key
// recomputes unconditionally.  Returns next.
int recalc_column(int next, int key, GridTable table, bool redraw);
int recalc_column_a(int next, int key);
int recalc_column_b(int next, int key);

// The subject's base value (sales price, or price per unit) into field 84 of the page's table.
int show_subject_base(int next, int key);

// recalc_half_a and recalc_half_b (the subject's base value and comparables 1-3 or 4-6
// recomputed), which the extract calls too, are declared in form/recalc.h.

// Table B's subject column and base value copied from table A (pages O, P, Q).
void copy_subject_column(int subscreen, int letter);

// Page I: the headings and totals of the half it shows, and the note when a comparable of
// either half lies outside the guidelines.
void show_comment_totals(int subscreen, int letter);
void note_guidelines(int subscreen, int letter);

// Entering a grid field: the caption of the price-per-unit and user-labelled rows at row 23.
int show_row_caption(int field, int key);

// Leaving a description for its empty adjustment: "Superior" gives it "-", "Inferior" "+".
int auto_sign_a(int next, int key);
int auto_sign_b(int next, int key);

}  // namespace calc
