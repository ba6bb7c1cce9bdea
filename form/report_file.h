// The report file: a 128-byte header, the byte 0x1A and the 623 values as
// zero-terminated texts in value-table order.  Loading (with the upgrade of
// version 3 and 4 files), saving beside the old file and renaming over it
// (with the backup made from the old file first), the check byte, and the
// header state that lives for the whole run.
#pragma once
#include <cstddef>
#include <cstdint>

#include "addendum/skip_list.h"
#include "form/screen_tables.h"

namespace form {

constexpr std::size_t kReportHeaderSize = 128;
constexpr int kReportVersion = 5;
constexpr std::uint8_t kReportMarker = 0x1A;
constexpr char kReportFormCode[] = "LFR:";
constexpr std::size_t kEmptyReportSize = kReportHeaderSize + 1 + kFieldCount;
constexpr std::size_t kReportPathSize = 128;  // room for a report's DOS path and its zero

// Header offsets.
namespace rh {
constexpr std::size_t kFormCode = 0;  // "LFR:" and a zero byte
constexpr std::size_t kVersion = 6;
constexpr std::size_t kLastDocuments = 12;  // three little-endian words
constexpr std::size_t kPage = 18;
constexpr std::size_t kSubscreen = 19;
constexpr std::size_t kField = 20;
constexpr std::size_t kDescription = 33;  // 75 bytes
constexpr std::size_t kCarried = 108;     // 17-byte text and a word, kept from the loaded header
constexpr std::size_t kCarriedEnd = 127;
constexpr std::size_t kCheckByte = 127;
}  // namespace rh

struct ReportHeader {
  std::uint8_t bytes[kReportHeaderSize] = {};

  bool has_form_code() const;  // exactly "LFR:" at offset 0
  int version() const { return bytes[rh::kVersion]; }
  std::uint16_t word(std::size_t offset) const {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
  }
  void set_word(std::size_t offset, std::uint16_t v) {
    bytes[offset] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(v >> 8);
  }
};

// The fields whose last inserted document number travels in the header.
enum LastDocument { LAST_DOC_A_1_17 = 0, LAST_DOC_J_1_5 = 1, LAST_DOC_J_1_7 = 2 };
constexpr int kLastDocumentCount = 3;

// Why the last read_report_file failed (for tools that explain it).
enum class ReadFailure {
  none,
  cannot_open,
  short_header,
  form_code,
  version,
  marker,
  cut_short,
  no_buffer
};

struct ReportFileState {
  ReportHeader loaded_header;  // as last read; the carried fields come from here
  std::uint16_t last_documents[kLastDocumentCount] = {};
  std::uint8_t running_sum = 0;  // valid right after a read or a write
  ReadFailure read_failure = ReadFailure::none;
  // A file that was found under the report's name but could not be read as a
  // report: the next save keeps it under this name before replacing it, and
  // fails rather than destroy it when that cannot be done (also when the
  // name is empty).
  bool keep_unreadable = false;
  char unreadable_kept_as[kReportPathSize] = {};

  void reset() { *this = ReportFileState{}; }
};

ReportFileState& report_file_state();

// The old versions a report file can be upgraded from.
extern const addendum::UpgradeRow report_upgrade_table[];

// What one byte of a value adds to the running sum: its value as a signed
// 8-bit number, remainder by 8 with the sign of the dividend.
inline std::uint8_t check_contribution(std::uint8_t byte) {
  return static_cast<std::uint8_t>(static_cast<std::int8_t>(byte) % 8);
}
// The stored check byte of a running sum (255 is stored as 0).
inline std::uint8_t check_byte_of(std::uint8_t sum) { return static_cast<std::uint8_t>(sum % 255); }

// 0 new report, 1 report read.  Ends the program for versions that need the
// maintenance program's conversion.
int load_report(const char* path);
// 0 read, 1 absent or unusable.  Leaves the header in the loaded-header buffer.
int read_report_file(const char* path);
// 0 written (or abandoned at the disk-full prompt), 1 writing failed; a failed
// save leaves the old report as it was.  The new file is complete on disk
// before the old one goes: with `backup` (not null, not empty) the old report
// is first kept under that name, then the new file takes the report's name
// in one step.  The disk-space check looks at the disk of the report's
// directory.
int save_report(const char* path, const char* backup = nullptr);
// The writing step of save_report alone, without its messages, disk-space prompt and backup
// (for programs that have no screen): 0 written, 1 failed with the old report as it was.  A
// new file takes `host_name` on the host when it spells the path's name (a tool that is given
// host paths writes the name it is given), else an upper-case name.
int write_report_file(const char* path, const char* host_name = nullptr);

// The name the new file is written under before it replaces the report:
// the same directory and name with the last letter of the extension '~'
// ('$' when it already is '~'; ".~" added to a name without extension).
// false if it does not fit out_size.
bool temporary_report_path(const char* path, char* out, std::size_t out_size);

}  // namespace form
