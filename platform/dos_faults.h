// Disk failures that tests stage in the DOS file services, so that every writer's ways of
// failing can be tried on real files: a create refused, the disk full at a file offset, a flush,
// a replace or a kept copy that fails, a free-space figure, a file system without extended
// attributes or hard links, and code run as a file is created.  The module
// never sets them; dos_reset drops them.
#pragma once
#include <functional>

namespace platform {

struct DosFaults {
  bool fail_create = false;     // dos_create refuses, as for a full directory
  long fail_write_at = -1;      // a write reaching this offset of its file comes up short
  bool fail_commit = false;     // dos_commit fails
  bool fail_replace = false;    // dos_replace fails
  bool fail_keep_copy = false;  // dos_keep_copy fails
  long long free_space = -2;    // -1 or more: what dos_disk_free and dos_disk_free_at answer
  bool no_xattrs = false;       // attributes go to the side files, as without extended attributes
  bool no_hard_links = false;   // dos_keep_copy writes a copy, as without hard links
  // Runs at the start of every dos_create, with the DOS path.
  std::function<void(const char* path)> on_create = nullptr;

  void reset() { *this = DosFaults{}; }
};

DosFaults& dos_faults();

}  // namespace platform
