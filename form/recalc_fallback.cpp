// Gives the answers of a form without calculations: no trigger moves the cursor or redraws.
#include "form/recalc.h"

namespace calc {

int run_exit_triggers(int next, int) { return next; }
int run_entry_triggers(int field, int) { return field; }
void run_draw_triggers(int, int) {}

}  // namespace calc
