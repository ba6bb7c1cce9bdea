// Line records of the addendum file: a length byte L, the two link words,
// the text with its NUL, the flags and the reserved byte.  Reading checks
// every record against what a pool line can hold before anything is copied.
#pragma once
#include <cstddef>
#include <cstdint>

#include "addendum/line_pool.h"

namespace addendum {

// L counts the bytes after the length byte: 4 link bytes, the text, its NUL,
// the flags and the reserved byte.
constexpr std::size_t kRecordOverhead = 7;
constexpr std::size_t kMinRecordLength = kRecordOverhead;               // empty text
constexpr std::size_t kMaxRecordLength = kLineWidth + kRecordOverhead;  // 85
constexpr std::size_t kMaxRecordBytes = 1 + kMaxRecordLength;           // with the length byte

// Where records are read from: the addendum file, or memory in tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `count` bytes into `buffer`; fewer only at the end of the data.
  virtual std::size_t read(void* buffer, std::size_t count) = 0;
};

class MemorySource : public ByteSource {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t read(void* buffer, std::size_t count) override;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

struct LineRecord {
  std::int16_t prev = kNoLine;
  std::int16_t next = kNoLine;
  char text[kLineTextSize] = {};
  std::uint8_t flags = 0;
  std::uint8_t reserved = 0;

  // Empty text and both links -1: the run of a section without user text.
  bool is_empty_marker() const { return text[0] == '\0' && prev == kNoLine && next == kNoLine; }
};

enum class RecordRead {
  kRecord,   // a whole, sound record
  kEnd,      // the data ended before a whole record (or before its length byte)
  kRefused,  // a whole record whose length byte does not fit a pool line
};

// Reads one record: its length byte, then exactly L bytes.  A record with L
// below 7 or above 85, or whose text lacks its NUL where L puts it, is
// refused.  Flag bits other than the known line flags are dropped.
RecordRead read_record(ByteSource& source, LineRecord* record);

// The record of a pool line into `out` (at least kMaxRecordBytes); returns
// the number of bytes.  Text beyond the line width is not written.
std::size_t encode_record(const AddendumLine& line, std::uint8_t* out);
// The empty-section marker with the given flags and reserved byte.
std::size_t encode_empty_marker(std::uint8_t flags, std::uint8_t reserved, std::uint8_t* out);

}  // namespace addendum
