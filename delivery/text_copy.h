// The text copy of a printed report: every page as UTF-8 lines, trailing blanks cut, with a
// form feed starting each page after the first.
#pragma once
#include <string>
#include <vector>

#include "delivery/printed_page.h"

namespace delivery {

// One page: a line per row, box lines as the Unicode line characters.
std::string page_text(const PrintedPage& page);

std::string report_text(const std::vector<PrintedPage>& pages);

}  // namespace delivery
