// Names of the addendum file, of the file a save writes first and of the
// backup of one that did not read whole; the upgrade table of old file
// versions; the note of the report's addendum file that did not read whole.
#include "addendum/addendum_file.h"

#include <cstdio>
#include <cstring>

#include "platform/host_block.h"

namespace addendum {

// Version 1 files lack the beginning section and the last two sections.
const addendum::UpgradeRow addendum_upgrade_table[] = {
    {1, 0, 1},
    {1, 6, 2},
    {0, 0, 0},
};

namespace {

// The report name up to its first '.', then `extension`.
bool derived_name(const char* report_name, const char* extension, char* out, std::size_t out_size) {
  if (out_size == 0) return false;
  out[0] = '\0';
  if (report_name == nullptr) return false;
  const char* dot = std::strchr(report_name, '.');
  std::size_t base =
      dot != nullptr ? static_cast<std::size_t>(dot - report_name) : std::strlen(report_name);
  int n = std::snprintf(out, out_size, "%.*s.%s", static_cast<int>(base), report_name, extension);
  if (n < 0 || static_cast<std::size_t>(n) >= out_size) {
    out[0] = '\0';
    return false;
  }
  return true;
}

}  // namespace

bool addendum_file_name(const char* report_name, char* out, std::size_t out_size) {
  // The form extension is a field of at most 3 characters and its zero byte.
  char extension[4] = {};
  const char* form_ext = platform::host().attached() ? platform::host().form_ext() : "";
  std::size_t n = strnlen(form_ext, sizeof extension - 1);
  std::memcpy(extension, form_ext, n);
  if (n == 0) {
    extension[0] = 'A';
  } else {
    extension[n - 1] = 'A';
  }
  return derived_name(report_name, extension, out, out_size);
}

bool addendum_backup_path(const char* addendum_path, char* out, std::size_t out_size) {
  if (out_size == 0) return false;
  out[0] = '\0';
  const std::size_t n = addendum_path != nullptr ? strnlen(addendum_path, out_size) : 0;
  if (n == 0 || n >= out_size || addendum_path[n - 1] != 'A') return false;
  std::memcpy(out, addendum_path, n + 1);
  out[n - 1] = 'B';
  return true;
}

bool AddendumFileState::guards(const char* path) const {
  return unreadable[0] != '\0' && path != nullptr && std::strcmp(unreadable, path) == 0;
}

AddendumFileState& addendum_file_state() {
  static AddendumFileState state;
  return state;
}

void reset_addendum_file_state() { addendum_file_state().reset(); }

bool addendum_temp_name(const char* report_name, char* out, std::size_t out_size) {
  // Other names beside the report end in 'K', 'A', 'B', 'D', 'P', '~' and ".$R$".
  return derived_name(report_name, "$A$", out, out_size);
}

}  // namespace addendum
