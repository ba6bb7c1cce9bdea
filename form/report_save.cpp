// Saving the report: the disk-space check with its "Disk Full!" prompt, and
// writing the new file beside the old one under a temporary name, flushed to
// disk; then the backup is made from the old file (which stays in place) and
// the new one is renamed over the report, so that a complete report exists
// under its name at every moment.
#include <cstring>

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "form/report_file.h"
#include "form/report_stream.h"
#include "form/value_store.h"
#include "platform/byte_streams.h"
#include "platform/dos_files.h"

namespace form {

namespace {

ReportHeader header_to_write() {
  const ReportFileState& st = report_file_state();
  const ModuleState& ms = state();
  ReportHeader h;
  std::memcpy(h.bytes + rh::kFormCode, kReportFormCode, sizeof kReportFormCode);
  h.bytes[rh::kVersion] = kReportVersion;
  for (int i = 0; i < kLastDocumentCount; ++i)
    h.set_word(rh::kLastDocuments + 2 * static_cast<std::size_t>(i), st.last_documents[i]);
  h.bytes[rh::kPage] = static_cast<std::uint8_t>(ms.current_page);
  h.bytes[rh::kSubscreen] = static_cast<std::uint8_t>(ms.current_subscreen);
  h.bytes[rh::kField] = static_cast<std::uint8_t>(ms.current_field);
  std::memcpy(h.bytes + rh::kCarried, st.loaded_header.bytes + rh::kCarried,
              rh::kCarriedEnd - rh::kCarried);
  h.bytes[rh::kCheckByte] = 0;
  return h;
}

// Writes header, marker, values and check byte to an open handle.
bool write_report_bytes(int handle) {
  ReportFileState& st = report_file_state();
  StreamBuffer buffer;
  platform::ByteWriter out(handle, buffer.data(), buffer.size());
  ReportHeader h = header_to_write();
  out.put(h.bytes, sizeof h.bytes);
  out.put(kReportMarker);
  std::uint8_t sum = 0;
  for (int t = 0; t < kValueTableCount; ++t) {
    const FieldEntry* fields = value_tables[t].fields;
    char* const* values = table_values(t);
    for (int f = 0; !fields[f].is_end(); ++f) {
      const char* value = values[f];
      const std::size_t len = value != nullptr ? strnlen(value, fields[f].width) : 0;
      for (std::size_t i = 0; i < len; ++i)
        sum = static_cast<std::uint8_t>(sum +
                                        check_contribution(static_cast<std::uint8_t>(value[i])));
      if (len > 0) out.put(value, len);
      out.put(std::uint8_t{0});
    }
  }
  st.running_sum = sum;
  if (!out.flush()) return false;
  std::uint8_t check = check_byte_of(sum);
  if (platform::dos_seek(handle, static_cast<long>(rh::kCheckByte), 0) !=
      static_cast<long>(rh::kCheckByte))
    return false;
  if (platform::dos_write(handle, &check, 1) != 1) return false;
  return platform::dos_commit(handle) == 0;
}

// Keeps the old report under the backup name before the new file replaces
// it.  A file that could not be read as a report must be kept: the save
// fails when it cannot be.  The backup asked for otherwise is made when it
// can be, as before.
bool keep_old_report(const char* path, const char* backup) {
  ReportFileState& st = report_file_state();
  const int attributes = platform::dos_get_attributes(path);
  const bool old_file = attributes >= 0 && (attributes & platform::kAttrDirectory) == 0;
  if (st.keep_unreadable) {
    if (!old_file) return true;  // gone meanwhile: nothing left to keep
    if (st.unreadable_kept_as[0] == '\0') return false;
    return platform::dos_keep_copy(path, st.unreadable_kept_as) == 0;
  }
  if (old_file && backup != nullptr && backup[0] != '\0') {
    platform::dos_keep_copy(path, backup);
  }
  return true;
}

// Puts the finished temporary file in the report's place in one step, so
// the report is never missing.
bool replace_report(const char* temp, const char* path, const char* host_name) {
  return platform::dos_replace(temp, path, host_name) == 0;
}

int write_report(const char* path, const char* backup, const char* host_name = nullptr) {
  char temp[kReportPathSize];
  if (!temporary_report_path(path, temp, sizeof temp)) return 1;
  // A read-only report is not replaced, as creating over it would be refused.
  int attributes = platform::dos_get_attributes(path);
  if (attributes >= 0 && (attributes & (platform::kAttrReadOnly | platform::kAttrDirectory)) != 0)
    return 1;
  int handle = platform::dos_create(temp);
  if (handle < 0) return 1;
  bool ok = write_report_bytes(handle);
  if (platform::dos_close(handle) != 0) ok = false;
  if (ok) ok = keep_old_report(path, backup);
  if (ok) ok = replace_report(temp, path, host_name);
  if (!ok) {
    platform::dos_delete(temp);
    return 1;
  }
  ReportFileState& st = report_file_state();
  st.keep_unreadable = false;
  st.unreadable_kept_as[0] = '\0';
  return 0;
}

// The report's directory may be a disk of its own (mounted inside the
// drive), so the free space is that of the directory, not of the drive.
bool enough_space(const char* path) {
  const long long free = platform::dos_disk_free_at(path);
  // An unknown amount (negative) counts as plenty.
  return free < 0 || static_cast<unsigned long long>(free) >= value_bytes_needed();
}

}  // namespace

int write_report_file(const char* path, const char* host_name) {
  return write_report(path, nullptr, host_name);
}

bool temporary_report_path(const char* path, char* out, std::size_t out_size) {
  std::size_t len = std::strlen(path);
  std::size_t name = len;
  while (name > 0 && path[name - 1] != '\\' && path[name - 1] != '/' && path[name - 1] != ':')
    --name;
  const char* dot = std::strchr(path + name, '.');
  bool has_extension = dot != nullptr && dot[1] != 0;
  // Backup, addendum (and its backup), library and drawing files end in 'K',
  // 'A' ('B'), 'D' and 'P';
  // the library sort uses '$'.  '~' is nobody else's.
  const char* suffix = has_extension ? "" : (dot != nullptr ? "~" : ".~");
  std::size_t need = len + std::strlen(suffix) + 1;
  if (len == name || need > out_size) return false;
  std::memcpy(out, path, len);
  std::memcpy(out + len, suffix, std::strlen(suffix) + 1);
  if (has_extension) out[len - 1] = path[len - 1] == '~' ? '$' : '~';
  return true;
}

int save_report(const char* path, const char* backup) {
  console::put_text(24, 0, "                      ", colour::kBackground);
  console::put_text(24, 1, "Saving...", colour::kHighlight);
  for (;;) {
    if (enough_space(path)) return write_report(path, backup);
    console::put_text(24, 0, "Disk Full!: A=Abort/R=Retry ", colour::kMessage);
    console::set_cursor(24, 27);
    console::beep();
    int choice = console::get_choice("AR\r", true);
    console::put_text(24, 0, "                                                  ",
                      colour::kBackground);
    if (choice == 'A') return 0;
  }
}

}  // namespace form
