// Fuzz target for the report reader: any bytes as a report file.  The reader
// must never run past the work buffer or a value buffer, and every value it
// leaves must fit its field's width.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "addendum/work_buffers.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "fuzz/scratch_dir.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace {

std::string start() {
  static std::uint8_t segment[platform::kHostSegmentSize];
  platform::fill_default_host_segment(segment);
  platform::host().attach(segment);
  const std::string dir = fuzz::make_scratch_dir("report_fuzz_");
  platform::dos_map_drive('C', dir.c_str());
  platform::dos_set_current_drive('C');
  addendum::alloc_work_buffers();
  form::alloc_values();
  return dir + "/FUZZ.LND";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string host_file = start();
  FILE* f = std::fopen(host_file.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);

  form::report_file_state().reset();
  int result = form::read_report_file("C:\\FUZZ.LND");
  for (int t = 0; t < form::kValueTableCount; ++t) {
    const form::FieldEntry* fields = form::value_tables[t].fields;
    char* const* values = form::table_values(t);
    for (int i = 0; !fields[i].is_end(); ++i)
      if (strnlen(values[i], fields[i].width + 1u) > fields[i].width) std::abort();
  }
  if (result == 0) {
    // A file that was read holds the header, the marker and a zero byte for every
    // value of its version's layout (344 in version 3, the shortest).
    if (size < form::kReportHeaderSize + 1 + 344) std::abort();
    if (std::memcmp(data, "LFR:", 5) != 0) std::abort();
  }
  return 0;
}
