// Gives the answers of a form without the extract: Alt-X brings nothing in.
#include "addendum/extract.h"

namespace form {

void extract_comps() {}
void extract_section() {}
int extract_addendum_section(int, int, int) { return 0; }

}  // namespace form
