// The walk through a report file's bytes: the header, the marker and every
// value in value-table order, with the upgrade of older versions.  The module's
// loader stores the values in the value store; programs that only look at a
// report (the file selector) keep the few they show and leave the form alone.
#pragma once
#include <cstddef>
#include <cstdint>

#include "form/report_file.h"
#include "platform/byte_streams.h"

namespace form {

// Where a value stands: its place among all the values of a report, counted
// from 0 in value-table order, and its value table and field index there.
struct ValuePlace {
  int index;
  int table;
  int field;
};

// Receives the values of a report as they are read.
class ReportValueSink {
 public:
  virtual ~ReportValueSink() = default;
  // `text` holds the first `length` characters of the value: at most the
  // field's width, none past its zero byte.  A value that the file's version
  // lacks comes empty.
  virtual void value(const ValuePlace& place, const char* text, std::size_t length) = 0;
};

// Reads a report from `in`: the header (copied to `header` once all of it is
// read), the marker, then each value into `work` (addendum::kWorkBufferSize
// bytes, never written past; null fails with no_buffer) and on to the sink.
// Every value byte is added to `sum`.
ReadFailure read_report_stream(platform::ByteReader& in, ReportHeader& header, std::uint8_t& sum,
                               char* work, ReportValueSink& sink);

// What a look at a report file found.
struct ReportScan {
  ReportHeader header;  // as read (zero when the header could not be read)
  std::uint8_t sum = 0;
  ReadFailure failure = ReadFailure::cannot_open;
  // The header's check byte matches the values (only meaningful after a read).
  bool check_byte_matches() const {
    return failure == ReadFailure::none && header.bytes[rh::kCheckByte] == check_byte_of(sum);
  }
  // A file with the form code whose version this module cannot upgrade.
  bool needs_conversion() const { return failure == ReadFailure::version; }
};

// Opens the report at the DOS path `path` for reading only and reads it with
// buffers of its own: neither the form's values nor the module's buffers and
// report state are touched.
ReportScan scan_report_file(const char* path, ReportValueSink& sink);

}  // namespace form
