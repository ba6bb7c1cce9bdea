// The site area from the lot dimensions of page C and the subject's Site/View row of the grid.
#pragma once

namespace calc {

int recalc_site_area(int next, int key);  // C-1-1 left: the site area into C-1-2
int carry_site_view(int next, int key);   // C-1-2 or C-2-5 left: the Site/View text into E-1-8

}  // namespace calc
