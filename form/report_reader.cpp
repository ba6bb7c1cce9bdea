// Reading a report file's header and values in order, for the loader and for
// read-only looks at a report.
#include "form/report_reader.h"

#include "addendum/skip_list.h"
#include "addendum/work_buffers.h"
#include "form/screen_tables.h"
#include "platform/dos_files.h"

namespace form {
namespace {

// Reads one value up to its zero byte into the work buffer (never past its
// end), adds every byte to the running sum and hands the first `width`
// characters to the sink.  False when the end of the file came first.
bool read_value(platform::ByteReader& in, const ValuePlace& place, const FieldEntry& field,
                char* work, std::uint8_t& sum, ReportValueSink& sink) {
  std::size_t n = 0;
  bool ended = false;
  for (;;) {
    int c = in.get();
    if (c < 0) {
      ended = true;
      break;
    }
    sum = static_cast<std::uint8_t>(sum + check_contribution(static_cast<std::uint8_t>(c)));
    if (n < addendum::kWorkBufferSize) work[n++] = static_cast<char>(c);
    if (c == 0) break;
  }
  std::size_t len = 0;
  while (len < n && len < field.width && work[len] != 0) ++len;
  sink.value(place, work, len);
  return !ended;
}

ReadFailure read_values(platform::ByteReader& in, const ReportHeader& header, std::uint8_t& sum,
                        char* work, ReportValueSink& sink, addendum::SkipPair** skip) {
  if (!header.has_form_code()) return ReadFailure::form_code;
  *skip = addendum::build_skip_list(header.version(), kReportVersion, report_upgrade_table);
  if (header.version() != kReportVersion && *skip == nullptr) return ReadFailure::version;
  if (in.get() != kReportMarker) return ReadFailure::marker;
  if (work == nullptr) return ReadFailure::no_buffer;
  int counter = 0;
  bool at_end = false;
  for (int t = 0; t < kValueTableCount; ++t) {
    const FieldEntry* fields = value_tables[t].fields;
    for (int f = 0; !fields[f].is_end(); ++f, ++counter) {
      if (at_end) return ReadFailure::cut_short;
      const ValuePlace place{counter, t, f};
      if (addendum::skip_list_take(skip, counter)) {
        sink.value(place, work, 0);
        continue;
      }
      at_end = !read_value(in, place, fields[f], work, sum, sink);
    }
  }
  return at_end ? ReadFailure::cut_short : ReadFailure::none;
}

// The stream buffer of a look into a report: the longest report (17532
// bytes) takes two reads of it.
constexpr std::size_t kScanBufferSize = 16384;

}  // namespace

ReadFailure read_report_stream(platform::ByteReader& in, ReportHeader& header, std::uint8_t& sum,
                               char* work, ReportValueSink& sink) {
  ReportHeader read;
  for (std::uint8_t& b : read.bytes) {
    int c = in.get();
    if (c < 0) return ReadFailure::short_header;
    b = static_cast<std::uint8_t>(c);
  }
  header = read;
  addendum::SkipPair* skip = nullptr;
  const ReadFailure failure = read_values(in, header, sum, work, sink, &skip);
  addendum::free_skip_list(&skip);
  return failure;
}

ReportScan scan_report_file(const char* path, ReportValueSink& sink) {
  ReportScan scan;
  const int handle = platform::dos_open(path, platform::kOpenRead);
  if (handle < 0) return scan;
  char buffer[kScanBufferSize];
  char work[addendum::kWorkBufferSize];
  platform::ByteReader in(handle, buffer, sizeof buffer);
  scan.failure = read_report_stream(in, scan.header, scan.sum, work, sink);
  platform::dos_close(handle);
  return scan;
}

}  // namespace form
