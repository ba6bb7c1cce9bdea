// Paths of addendum files in the HostBlock's directory pairs.
#include "addendum/addendum_places.h"

#include <strings.h>

#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/build_path.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace addendum {

// Without a path buffer nothing is saved, and kept_ stays false so the destructor restores
// nothing.
PathBufferKeeper::PathBufferKeeper() {
  if (path_buffer() != nullptr) {
    std::memcpy(saved_, path_buffer(), kPathBufferSize);
    kept_ = true;
  }
}

PathBufferKeeper::~PathBufferKeeper() {
  if (kept_ && path_buffer() != nullptr) std::memcpy(path_buffer(), saved_, kPathBufferSize);
}

bool path_in_pair(std::size_t drive, std::size_t dir, const char* name, char* out) {
  out[0] = '\0';
  if (path_buffer() == nullptr || !platform::host().attached()) return false;
  if (!addendum::build_host_path(drive, dir, name)) return false;
  // The built path is copied out because the next build reuses the buffer; stopping one byte short
  // leaves room for the NUL.
  std::size_t n = strnlen(path_buffer(), kPathBufferSize - 1);
  std::memcpy(out, path_buffer(), n);
  out[n] = '\0';
  return true;
}

bool is_defaults_report(const char* report_name) {
  // Only the prefix counts, so "defaults2.lnd" matches too; a null name does not.
  return report_name != nullptr && strncasecmp(report_name, "DEFAULTS", 8) == 0;
}

bool defaults_place(const char* report_name, char* out) {
  char name[kPathBufferSize];
  if (!addendum_file_name(report_name, name, sizeof name)) return false;
  // A path that fits but names no existing file is overwritten by the addendum pair's below, which
  // is returned unchecked: true does not mean the file exists.
  if (path_in_pair(platform::hb::kDefaultsDrive, platform::hb::kDefaultsDir, name, out) &&
      platform::dos_exists(out)) {
    return true;
  }
  return path_in_pair(platform::hb::kAddendumDrive, platform::hb::kAddendumDir, name, out);
}

}  // namespace addendum
