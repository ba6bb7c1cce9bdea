// The texts that carry forward builds from several fields: the grid's Location from the
// location and rating boxes, and the client's address as one line.
#include <cstring>

#include "calc/carry_forward.h"
#include "calc/field_helpers.h"
#include "console/keyboard.h"

namespace calc {

namespace {

constexpr int kLocationBoxes = 3, kRatingBoxes = 4;
constexpr const char* kLocationWords[kLocationBoxes] = {"Urban", "Suburban", "Rural"};
constexpr const char kMark = 'X';

// The one box of a group that begins with the mark, or -1 when none or several do.
int only_marked(const char* const* boxes, int n) {
  int marked = -1;
  for (int i = 0; i < n; ++i) {
    if (boxes[i][0] != kMark) continue;
    if (marked >= 0) return -1;
    marked = i;
  }
  return marked;
}

void append_part(std::string& out, const char* part) {
  if (!out.empty()) out += '/';
  out += part;
}

}  // namespace

std::string location_text(const char* const location[kLocationBoxes],
                          const char* const rating[kRatingBoxes]) {
  const int marked = only_marked(location, kLocationBoxes);
  return rating_text(marked >= 0 ? kLocationWords[marked] : "", rating);
}

std::string rating_text(std::string out, const char* const rating[kRatingBoxes]) {
  if (std::strlen(rating[0]) > 1) {
    const char* text = console::skip_spaces(rating[0]);
    if (*text != '\0') append_part(out, text);
    return out;
  }
  switch (only_marked(rating, kRatingBoxes)) {
    case 0:
      append_part(out, "Good");
      break;
    case 1:
      append_part(out, out.empty() ? "Average" : "Avg.");
      break;
    case 2:
      append_part(out, "Fair");
      break;
    case 3:
      append_part(out, "Poor");
      break;
    default:
      break;
  }
  return out;
}

std::string client_address_text(const char* address, const char* address2, const char* csz) {
  const char* second = console::skip_spaces(address2);
  const char* third = console::skip_spaces(csz);
  std::string out = console::skip_spaces(address);
  trim_blanks(out);
  if (!out.empty() && out.back() != ',' && *second != '\0' && *third != '\0') out += ',';
  out += ' ';
  out += second;
  trim_blanks(out);
  out += ' ';
  out += third;
  trim_blanks(out);
  return out;
}

}  // namespace calc
