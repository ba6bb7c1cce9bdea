// The options of page T that steer the calculations: the question boxes that change them from
// the pages where they matter (Alt-O, form/grid_options.h), and the label of the price-basis
// option kept in step with page D's unit.
#pragma once

namespace calc {

// The four question boxes, each changing one option of page T; a change of a grid option
// (price basis, decimals) recomputes both halves of the grid at once, drawing the one on the
// screen.
void option_price_basis();    // T-1-4
void option_decimals();       // T-1-5
void option_print_percent();  // T-1-6
void option_site_acres();     // T-1-1

// The label of T-1-4 rebuilt from its first 35 characters, the unit of D-1-1 and a colon, and
// drawn when page T is on the screen (T drawn; also before the price-basis box).
void show_price_basis_label(int subscreen, int letter);

}  // namespace calc
