// The file selector: the full-screen list of the form's reports from which
// the appraiser opens one, starts a new one or copies one to a new name.
#pragma once
#include <string>

namespace selector {

struct SelectorChoice {
  bool open = false;   // false: the user quit
  std::string report;  // the report to open
};

// Lists the reports (with `highlight` highlighted when it is listed) and
// runs the keys until a report is chosen or the user quits.  The drive map,
// the host segment and the path buffer must be in place.
SelectorChoice run_file_selector(const std::string& highlight);

}  // namespace selector
