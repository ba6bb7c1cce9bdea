// The options of the market grid that Alt-O opens in the field editor; the options page
// defines them (calc/).
#pragma once

namespace calc {

// Alt-O on any page: the "Market Grid Options" menu on the grid pages, the acres box on C-1,
// the comments half on page I; the editor enters the same field again afterwards.
void grid_options();

}  // namespace calc
