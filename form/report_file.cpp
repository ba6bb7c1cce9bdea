// Reading and loading the report file: the header, the marker, the values in
// value-table order with the upgrade of version 3 and 4 files, the check byte
// and the position the appraiser left off at.
#include "form/report_file.h"

#include <cstdio>
#include <cstring>

#include "addendum/work_buffers.h"
#include "console/exit.h"
#include "form/module_state.h"
#include "form/report_stream.h"
#include "form/value_store.h"
#include "platform/byte_streams.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace form {

const addendum::UpgradeRow report_upgrade_table[] = {
    {3, 286, 1}, {3, 287, 1}, {3, 344, 257}, {4, 603, 20}, {0, 0, 0},
};

ReportFileState& report_file_state() {
  static ReportFileState s;
  return s;
}

bool ReportHeader::has_form_code() const {
  return std::memcmp(bytes + rh::kFormCode, kReportFormCode, sizeof kReportFormCode) == 0;
}

namespace {

// Reads one value up to its zero byte into the work buffer (never past its
// end), adds every byte to the running sum and keeps the first `width`
// characters in the field's value.  False when the end of the file came first.
bool read_value(platform::ByteReader& in, const FieldEntry& field, char* value, char* work,
                std::uint8_t& sum) {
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
  if (value != nullptr) {
    std::size_t len = 0;
    while (len < n && len < field.width && work[len] != 0) ++len;
    std::memcpy(value, work, len);
    value[len] = 0;
  }
  return !ended;
}

ReadFailure read_report_body(platform::ByteReader& in, addendum::SkipPair** skip) {
  ReportFileState& st = report_file_state();
  ReportHeader header;
  for (std::uint8_t& b : header.bytes) {
    int c = in.get();
    if (c < 0) return ReadFailure::short_header;
    b = static_cast<std::uint8_t>(c);
  }
  st.loaded_header = header;
  if (!header.has_form_code()) return ReadFailure::form_code;
  *skip = addendum::build_skip_list(header.version(), kReportVersion, report_upgrade_table);
  if (header.version() != kReportVersion && *skip == nullptr) return ReadFailure::version;
  if (in.get() != kReportMarker) return ReadFailure::marker;

  char* work = addendum::work_buffer();
  if (work == nullptr) return ReadFailure::no_buffer;
  int counter = 0;
  bool at_end = false;
  for (int t = 0; t < kValueTableCount; ++t) {
    const FieldEntry* fields = value_tables[t].fields;
    char** values = table_values(t);
    for (int f = 0; !fields[f].is_end(); ++f, ++counter) {
      if (at_end) return ReadFailure::cut_short;
      if (addendum::skip_list_take(skip, counter)) {
        if (values[f] != nullptr) values[f][0] = 0;
        continue;
      }
      at_end = !read_value(in, fields[f], values[f], work, st.running_sum);
    }
  }
  return at_end ? ReadFailure::cut_short : ReadFailure::none;
}

// Whether a version with the right form code can be upgraded by this module.
bool convertible(int version) {
  if (version == kReportVersion) return true;
  addendum::SkipPair* list =
      addendum::build_skip_list(version, kReportVersion, report_upgrade_table);
  bool ok = list != nullptr;
  addendum::free_skip_list(&list);
  return ok;
}

void restore_position(const ReportHeader& h) {
  int page = static_cast<std::int8_t>(h.bytes[rh::kPage]);
  if (!in_first_set(page)) return;
  int subscreen = static_cast<std::int8_t>(h.bytes[rh::kSubscreen]);
  int field = static_cast<std::int8_t>(h.bytes[rh::kField]);
  // The header is not covered by the check byte: a position that names no
  // screen or field of the page starts the page from its beginning.
  int row = screen_row(static_cast<char>(page), subscreen);
  if (row < 0) {
    subscreen = 0;
    field = -1;
  } else if (field >= field_count(screen_table[row].fields) || field < -1) {
    field = -1;
  }
  ModuleState& ms = state();
  ms.resume_flag = true;
  ms.resume_page = page;
  ms.resume_subscreen = subscreen;
  ms.resume_field = field;
}

[[noreturn]] void exit_for_conversion() {
  char ext[5] = {};
  if (platform::host().attached()) std::strncpy(ext, platform::host().form_ext(), 4);
  char message[64];
  std::snprintf(message, sizeof message, "First Run Maint to Convert Old %s File.", ext);
  app::exit_with_message(app::kExitHostOrOldReport, message);
}

}  // namespace

int read_report_file(const char* path) {
  ReportFileState& st = report_file_state();
  st.loaded_header = ReportHeader{};
  st.running_sum = 0;
  st.read_failure = ReadFailure::cannot_open;
  int handle = platform::dos_open(path, platform::kOpenRead);
  if (handle < 0) return 1;
  StreamBuffer buffer;
  platform::ByteReader in(handle, buffer.data(), buffer.size());
  addendum::SkipPair* skip = nullptr;
  st.read_failure = read_report_body(in, &skip);
  addendum::free_skip_list(&skip);
  platform::dos_close(handle);
  return st.read_failure == ReadFailure::none ? 0 : 1;
}

int load_report(const char* path) {
  ReportFileState& st = report_file_state();
  for (std::uint16_t& d : st.last_documents) d = 0;
  if (read_report_file(path) != 0) {
    ReportHeader& h = st.loaded_header;
    if (h.has_form_code() && !convertible(h.version())) exit_for_conversion();
    std::memcpy(h.bytes + rh::kFormCode, kReportFormCode, sizeof kReportFormCode);
    h.bytes[rh::kVersion] = kReportVersion;
    clear_all_values();
    return 0;
  }
  const ReportHeader& h = st.loaded_header;
  if (check_byte_of(st.running_sum) == h.bytes[rh::kCheckByte]) {
    for (int i = 0; i < kLastDocumentCount; ++i)
      st.last_documents[i] = h.word(rh::kLastDocuments + 2 * static_cast<std::size_t>(i));
    restore_position(h);
  }
  return 1;
}

}  // namespace form
