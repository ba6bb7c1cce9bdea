// The name of a report as the file selector and menuhost take it from the user: the rule DOS
// applies to a file of the data directory (cut, in capitals), and the form's extension, which a
// name without one is given and which no other extension may replace.
#pragma once
#include <string>
#include <string_view>

namespace app {

struct ReportNameCheck {
  std::string name;     // the report name to use; empty when refused
  std::string refusal;  // "Report name refused: " and the rule the name breaks
  bool cut = false;     // DOS cut the name to 8 characters, a '.' and 3 more
};

// Checks a typed report name against the rules and the form extension `form_ext` (the
// HostBlock's form_ext, at most 3 characters): "smith" becomes "SMITH.LND", "smith.txt" is
// refused.
ReportNameCheck check_report_name(std::string_view typed, std::string_view form_ext);

// What the user is told about a name that DOS cut: "Report name cut to SMITHJON.LND: DOS
// keeps 8 characters, a '.' and 3 more".
std::string cut_name_note(const std::string& name);

}  // namespace app
