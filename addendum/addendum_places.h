// Where addendum files live: paths built from a HostBlock drive/directory
// pair, the defaults report, and the guard that gives the path buffer back to
// the caller as it was.
#pragma once
#include <cstddef>

#include "addendum/work_buffers.h"

namespace addendum {

// Keeps the path buffer's contents from construction and puts them back on
// destruction, so that loading and saving leave the caller's path alone.
class PathBufferKeeper {
 public:
  PathBufferKeeper();
  ~PathBufferKeeper();
  PathBufferKeeper(const PathBufferKeeper&) = delete;
  PathBufferKeeper& operator=(const PathBufferKeeper&) = delete;

 private:
  char saved_[kPathBufferSize];
  bool kept_ = false;
};

// `name` in the pair at HostBlock offsets drive/dir, into out (kPathBufferSize
// bytes).  False (out empty) when the path does not fit.
bool path_in_pair(std::size_t drive, std::size_t dir, const char* name, char* out);

// True when the first 8 characters of the report name are "DEFAULTS", in any
// case: the defaults report, whose addendum gives the default texts.
bool is_defaults_report(const char* report_name);

// The addendum of `report_name` as the defaults report keeps it: in the
// defaults pair when it exists there, else in the addendum pair.
bool defaults_place(const char* report_name, char* out);

}  // namespace addendum
