// Fuzz target for the name of a new report typed at the file selector: any bytes.  A name
// that is taken is a DOS name of the form's extension that is taken again unchanged; a
// refused one names its rule and has no name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/dos_file_name.h"
#include "platform/host_block.h"
#include "selector/report_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::uint8_t segment[platform::kHostSegmentSize];
  static const bool attached = [] {
    platform::fill_default_host_segment(segment);
    platform::host().attach(segment);
    return true;
  }();
  (void)attached;
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const selector::ReportNameCheck check = selector::check_report_name(typed);
  if (!check.refusal.empty()) {
    if (!check.name.empty() || check.refusal.rfind(platform::kRefusedReportName, 0) != 0)
      std::abort();
    return 0;
  }
  const std::string& name = check.name;
  if (name.size() > platform::kDosFileNameLength || name.size() < 5) std::abort();
  if (name.compare(name.size() - 4, 4, ".LND") != 0) std::abort();
  const selector::ReportNameCheck again = selector::check_report_name(name);
  if (again.name != name || again.cut || !again.refusal.empty()) std::abort();
  return 0;
}
