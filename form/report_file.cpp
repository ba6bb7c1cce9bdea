// Reading and loading the report file: the header, the marker, the values in
// value-table order with the upgrade of version 3 and 4 files, the check byte
// and the position the appraiser left off at.
#include "form/report_file.h"

#include <cstdio>
#include <cstring>

#include "addendum/work_buffers.h"
#include "console/exit.h"
#include "form/module_state.h"
#include "form/report_reader.h"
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

// Keeps each value read in its slot of the value store.
class FormValues : public ReportValueSink {
 public:
  void value(const ValuePlace& place, const char* text, std::size_t length) override {
    char* slot = table_values(place.table)[place.field];
    if (slot == nullptr) return;
    std::memcpy(slot, text, length);
    slot[length] = 0;
  }
};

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
  FormValues values;
  st.read_failure =
      read_report_stream(in, st.loaded_header, st.running_sum, addendum::work_buffer(), values);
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
