// The forward skips of the trigger tables: moving on past fields that do not apply (an empty
// invoice line, a land use already at 100 percent, land-use change lines, a utility's "Other").
#pragma once

namespace calc {

// Each acts only when the cursor moves forward, and otherwise returns next.
int skip_empty_invoice_line(int next, int key);
int skip_full_land_use(int next, int key);
int skip_change_lines(int next, int key);
int skip_utility_other(int next, int key);

}  // namespace calc
