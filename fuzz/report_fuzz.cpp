// Fuzz target for the report reader: any bytes as a report file.  The reader
// must never run past the work buffer or a value buffer, and every value it
// leaves must fit its field's width.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "form/report_file.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "fuzz/form_fuzz.h"
#include "fuzz/report_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string host_file = fuzz::start_report_drive("report_fuzz_");
  fuzz::write_report_file(host_file, data, size);

  form::report_file_state().reset();
  int result = form::read_report_file(fuzz::kReportDosPath);
  fuzz_form::check_widths();
  if (result == 0) {
    // A file that was read holds the header, the marker and a zero byte for every
    // value of its version's layout (344 in version 3, the shortest).
    if (size < form::kReportHeaderSize + 1 + 344) std::abort();
    if (std::memcmp(data, "LFR:", 5) != 0) std::abort();
  }
  return 0;
}
