// The name of a new report: the rules menuhost applies to a typed name (a
// DOS file name of the data directory, cut and in capitals), and the form's
// extension, which a name without one is given.
#pragma once
#include <string>

namespace selector {

// The longest text typed as a name.
constexpr std::size_t kMaxTypedName = 40;

struct ReportNameCheck {
  std::string name;     // the report name to use; empty when refused
  std::string refusal;  // "Report name refused: " and the rule the name breaks
  bool cut = false;     // DOS cut the name to 8 characters, a '.' and 3 more
};

ReportNameCheck check_report_name(const std::string& typed);

}  // namespace selector
