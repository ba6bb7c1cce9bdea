// Fuzz target for a report name typed at the file selector or at menuhost: any bytes.  A name
// that is taken is a DOS name of the form's extension that is taken again unchanged; a refused
// one names its rule and has no name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/report_name.h"
#include "platform/dos_file_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const app::ReportNameCheck check = app::check_report_name(typed, "LND");
  if (!check.refusal.empty()) {
    if (!check.name.empty() || check.refusal.rfind(platform::kRefusedReportName, 0) != 0)
      std::abort();
    return 0;
  }
  const std::string& name = check.name;
  if (name.size() > platform::kDosFileNameLength || name.size() < 5) std::abort();
  if (name.compare(name.size() - 4, 4, ".LND") != 0) std::abort();
  const app::ReportNameCheck again = app::check_report_name(name, "LND");
  if (again.name != name || again.cut || !again.refusal.empty()) std::abort();
  return 0;
}
