// Saving the addendum: every section's chain, or the empty-section marker for
// a section without user text, written under a temporary name beside the
// addendum file and renamed over it only when every write succeeded; a file
// that did not read whole is kept under its backup name first.
#include "addendum/addendum_file.h"
#include "addendum/addendum_places.h"
#include "platform/byte_streams.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace addendum {

namespace {

// Writes the version byte and all sections; true when some section holds
// user text.
bool write_sections(platform::ByteWriter& out) {
  std::uint8_t record[kMaxRecordBytes];
  out.put(kAddendumVersion);
  bool any_text = false;
  for (int s = 0; s < kSectionCount && section_table[s].code[0] != '\0'; ++s) {
    int f = first_text_line(s, 1);
    if (f < 0 || (line(f).text[0] == '\0' && line(f).next == kNoLine)) {
      std::uint8_t flags = f >= 0 ? line(f).flags : 0;
      std::uint8_t reserved = f >= 0 ? line(f).reserved : 0;
      out.put(record, encode_empty_marker(flags, reserved, record));
      continue;
    }
    any_text = true;
    int cur = section_first(s);
    for (int steps = 0; valid_line(cur) && steps < kPoolLines; ++steps, cur = line(cur).next) {
      out.put(record, encode_record(line(cur), record));
    }
  }
  return any_text;
}

// Puts the finished temporary file in the addendum file's place in one
// step, so the addendum is never missing.
bool replace_file(const char* temp, const char* path) {
  return platform::dos_replace(temp, path) == 0;
}

// Before the addendum file at `path` is replaced or deleted: a file that did
// not read whole when it was loaded is kept under its backup name.  False
// when it must be kept and cannot be: the save then leaves it alone.
bool keep_unread_file(const char* path) {
  const AddendumFileState& st = addendum_file_state();
  if (!st.guards(path)) return true;
  const int attributes = platform::dos_get_attributes(path);
  if (attributes < 0 || (attributes & platform::kAttrDirectory) != 0) return true;  // gone
  return st.kept_as[0] != '\0' && platform::dos_keep_copy(path, st.kept_as) == 0;
}

}  // namespace

bool addendum_save_paths(const char* report_name, char* path, char* temp) {
  bool defaults = is_defaults_report(report_name);
  std::size_t drive = defaults ? platform::hb::kDefaultsDrive : platform::hb::kAddendumDrive;
  std::size_t dir = defaults ? platform::hb::kDefaultsDir : platform::hb::kAddendumDir;
  char name[kPathBufferSize];
  if (!addendum_file_name(report_name, name, sizeof name) ||
      !path_in_pair(drive, dir, name, path)) {
    return false;
  }
  if (temp == nullptr) return true;
  return addendum_temp_name(report_name, name, sizeof name) && path_in_pair(drive, dir, name, temp);
}

int save_addendum(const char* report) {
  PathBufferKeeper keep;
  char path[kPathBufferSize], temp[kPathBufferSize];
  if (!addendum_save_paths(report, path, temp)) return 1;

  int handle = platform::dos_create(temp);
  if (handle < 0) return 1;
  // The scratch buffer is the stream buffer; a small one stands in without it.
  char own[256];
  char* buffer = scratch_buffer() != nullptr ? scratch_buffer() : own;
  std::size_t size = scratch_buffer() != nullptr ? kScratchBufferSize : sizeof own;
  platform::ByteWriter out(handle, buffer, size);
  bool any_text = write_sections(out);
  bool ok = out.flush() && platform::dos_commit(handle) == 0;
  if (platform::dos_close(handle) != 0) ok = false;

  if (!any_text) {
    // An addendum without user text leaves no file (whatever became of the
    // temporary one).
    platform::dos_delete(temp);
    if (!keep_unread_file(path)) return 1;
    if (platform::dos_exists(path)) platform::dos_delete(path);
    addendum_file_state().reset();
    return 0;
  }
  if (ok) ok = keep_unread_file(path) && replace_file(temp, path);
  if (!ok) {
    platform::dos_delete(temp);
    return 1;
  }
  addendum_file_state().reset();
  return 0;
}

}  // namespace addendum
