// The drive of the targets that read a report file: a scratch directory mapped as drive C:,
// the default host segment attached, the work buffers and the field values allocated, and
// the input written as the file C:\FUZZ.LND.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "addendum/work_buffers.h"
#include "form/value_store.h"
#include "fuzz/scratch_dir.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace fuzz {

constexpr char kReportDosPath[] = "C:\\FUZZ.LND";

// Sets the drive up; gives the host path of C:\FUZZ.LND.
inline std::string start_report_drive(const char* prefix) {
  static std::uint8_t segment[platform::kHostSegmentSize];
  platform::fill_default_host_segment(segment);
  platform::host().attach(segment);
  const std::string dir = make_scratch_dir(prefix);
  platform::dos_map_drive('C', dir.c_str());
  platform::dos_set_current_drive('C');
  addendum::alloc_work_buffers();
  form::alloc_values();
  return dir + "/FUZZ.LND";
}

// Writes the input as the report file.
inline void write_report_file(const std::string& host_file, const std::uint8_t* data,
                              std::size_t size) {
  FILE* f = std::fopen(host_file.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace fuzz
