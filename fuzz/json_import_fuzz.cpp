// Fuzz target for reports in as JSON: any bytes as the JSON input of "landreport load",
// applied to a filled report.  A refused input must leave the report byte for byte; an
// accepted one must leave a report that reads back with every value within its width.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "addendum/work_buffers.h"
#include "delivery/json_import.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "fuzz/form_fuzz.h"
#include "fuzz/report_drive.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_all(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The host path of the report, which starts as a report with a value in every field.
std::string start() {
  const std::string host_file = fuzz::start_report_drive("json_import_fuzz_");
  int n = 0;
  for (int t = 0; t < form::kValueTableCount; ++t)
    for (int f = 0; !form::value_tables[t].fields[f].is_end(); ++f)
      std::snprintf(form::table_values(t)[f], form::value_tables[t].fields[f].width + 1u, "v%d",
                    n++);
  if (form::write_report_file(fuzz::kReportDosPath) != 0) std::abort();
  return host_file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string host_file = start();
  static const std::string filled = read_all(host_file);
  write_all(host_file, filled);
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  std::ostringstream err;
  const int result = delivery::import_report_json(json, fuzz::kReportDosPath, "FUZZ.LND", err);
  if (result != 0) {
    if (read_all(host_file) != filled) std::abort();
    if (err.str().empty()) std::abort();
    return 0;
  }
  form::report_file_state().reset();
  if (form::read_report_file(fuzz::kReportDosPath) != 0) std::abort();
  fuzz_form::check_widths();
  return 0;
}
