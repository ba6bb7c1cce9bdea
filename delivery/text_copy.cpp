// Printed pages as UTF-8 text.
#include "delivery/text_copy.h"

#include "platform/cp437.h"

namespace delivery {

std::string page_text(const PrintedPage& page) {
  std::string out;
  for (const PrintedRow& row : page.rows) {
    // Trailing cells are judged as they print, so a character in blank ink is cut like a space. A
    // row with nothing printed becomes an empty line, which keeps the rows below in place.
    int end = page.width();
    while (end > 0 && printed_char(row[end - 1]) == ' ') --end;
    for (int c = 0; c < end; ++c) out += platform::cp437_to_utf8(printed_char(row[c]));
    out += '\n';
  }
  return out;
}

std::string report_text(const std::vector<PrintedPage>& pages) {
  std::string out;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) out += '\f';
    out += page_text(pages[i]);
  }
  return out;
}

}  // namespace delivery
