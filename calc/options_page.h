// The options page T: the label of the price-basis option kept in step with page D's unit.
#pragma once

namespace calc {

void show_price_basis_label(int subscreen, int letter);  // T drawn

}  // namespace calc
