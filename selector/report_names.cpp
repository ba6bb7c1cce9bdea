// Checking a typed report name.
#include "selector/report_names.h"

#include "platform/dos_file_name.h"
#include "selector/report_places.h"

namespace selector {

ReportNameCheck check_report_name(const std::string& typed) {
  ReportNameCheck out;
  const platform::FileNameCheck check = platform::check_file_name(typed);
  // A refused name returns early with `name` still empty; callers test `refusal` first.
  if (check.refusal != nullptr) {
    out.refusal = std::string(platform::kRefusedReportName) + check.refusal;
    return out;
  }
  const std::string ext = form_extension();
  std::string name = check.name;
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) {
    // With the extension LND, SMITH becomes SMITH.LND, while SMITH.TXT is refused below. When the
    // form has no extension, no dot is added.
    if (!ext.empty()) name += "." + ext;
  } else if (name.substr(dot + 1) != ext) {
    // The selector lists the files of the form's extension only.
    out.refusal =
        std::string(platform::kRefusedReportName) + "a report of this form ends in ." + ext;
    return out;
  }
  out.name = name;
  // Set even when the user typed the extension, so the caller can show the shortened name before
  // using it.
  out.cut = check.cut;
  return out;
}

}  // namespace selector
