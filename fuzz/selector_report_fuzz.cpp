// Fuzz target for the file selector's look into a report: any bytes as a report file of the
// data directory.  The look must find what the module's own load finds (the same failure,
// the same values of the fields it lists), keep every value within its field and its column,
// and leave the file as it was.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "form/report_file.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "fuzz/report_drive.h"
#include "selector/report_list.h"
#include "selector/selector_layout.h"
#include "selector/selector_screen.h"

namespace {

std::string file_bytes(const std::string& path) {
  std::string out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) std::abort();
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.append(chunk, n);
  std::fclose(f);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string host_file = fuzz::start_report_drive("selector_fuzz_");
  fuzz::write_report_file(host_file, data, size);

  selector::ReportEntry entry;
  entry.name = "FUZZ.LND";
  selector::read_report_entry(fuzz::kReportDosPath, entry);
  if (file_bytes(host_file) != std::string(reinterpret_cast<const char*>(data), size)) {
    std::abort();
  }

  form::report_file_state().reset();
  const bool module_read = form::read_report_file(fuzz::kReportDosPath) == 0;
  if (entry.failure != form::report_file_state().read_failure) std::abort();
  if (module_read != (entry.condition == selector::ReportCondition::kReadable)) std::abort();
  const form::FieldEntry* a = form::value_tables[0].fields;
  char* const* a_values = form::table_values(0);
  const std::pair<const std::string*, int> listed[] = {
      {&entry.file_number, selector::kFileNumberValue},
      {&entry.address, selector::kAddressValue},
      {&entry.city, selector::kCityValue},
      {&entry.client, selector::kClientValue}};
  for (const auto& [value, index] : listed) {
    if (value->size() > a[index].width) std::abort();
    if (module_read && *value != a_values[index]) std::abort();
    if (!module_read && !value->empty()) std::abort();
  }
  for (const selector::layout::ListColumn& c : selector::layout::kColumns) {
    if (static_cast<int>(selector::cell_text(entry, c.column).size()) > c.width) std::abort();
  }
  if (selector::status_text(entry).empty()) std::abort();
  return 0;
}
