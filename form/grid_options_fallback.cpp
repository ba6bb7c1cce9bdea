// Gives the answer of a form without grid options: Alt-O changes nothing.
#include "form/grid_options.h"

namespace calc {

void grid_options() {}

}  // namespace calc
