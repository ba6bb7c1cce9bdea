// The sales comparison grid as it prints: each row's item caption beside its values, and the
// totals with room between the figures, their adjustment percentages only when the options
// ask for them.
#pragma once
#include "delivery/printed_page.h"

namespace delivery {

// True when "Print Adjustment Percentages" (T-1-6) starts with Y or y; anything else, an empty
// option included, is no.
bool prints_adjustment_percentages();

// Lays out a captured page of screen row `row` for paper, where it shows the grid's totals:
// on a grid page (E to H, O to Q) the item captions of page D stand in a column before the
// subject's, the page growing wider by kGridCaptionColumns; on the grid pages and on page I
// the gross and net percentages are left out unless prints_adjustment_percentages, and where
// they print, the indicated values and the subject's value beside them move down onto a row of
// their own so that the percentages stand apart.  Every other page is left as it was.
void lay_out_grid_for_print(PrintedPage& page, int row);

}  // namespace delivery
