// Checking a report name typed by the user.
#include "app/report_name.h"

#include "platform/dos_file_name.h"

namespace app {

ReportNameCheck check_report_name(std::string_view typed, std::string_view form_ext) {
  ReportNameCheck out;
  const platform::FileNameCheck check = platform::check_file_name(typed);
  if (check.refusal != nullptr) {
    out.refusal = std::string(platform::kRefusedReportName) + check.refusal;
    return out;
  }
  std::string name = check.name;
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) {
    if (!form_ext.empty()) name.append(1, '.').append(form_ext);
  } else if (std::string_view(name).substr(dot + 1) != form_ext) {
    // Only the files of the form's extension are its reports: the file selector lists no other.
    out.refusal = std::string(platform::kRefusedReportName) + "a report of this form ends in ." +
                  std::string(form_ext);
    return out;
  }
  out.name = name;
  out.cut = check.cut;
  return out;
}

std::string cut_name_note(const std::string& name) {
  return "Report name cut to " + name + ": DOS keeps 8 characters, a '.' and 3 more";
}

}  // namespace app
