// Shared state of the DOS file services (drive map, current drive and
// directories, handle table, last error) and the helpers the dos_*.cpp files
// use among themselves.  Not for use outside the platform layer and its tests.
#pragma once
#include <sys/stat.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace platform::dos_detail {

constexpr int kDriveCount = 26;
constexpr int kFirstHandle = 5;   // 0-4 are the standard devices under DOS
constexpr int kHandleSlots = 40;  // files open at once
constexpr std::size_t kMaxComponent = 255;

struct Drive {
  bool mapped = false;
  bool remote = false;
  std::string host_dir;
  std::vector<std::string> current;  // current directory, one upper-case name per level
};

struct OpenFile {
  bool in_use = false;
  int fd = -1;
  int mode = 0;                              // access in the low bits, sharing in bits 4-6
  bool fd_writable = false;                  // the host descriptor was opened for writing
  bool markers_held = false;                 // the sharing marker locks were taken
  std::vector<std::pair<long, long>> locks;  // regions locked through this handle
};

constexpr int kNameLockSlots = 8;  // names locked at once

struct NameLock {
  int fd = -1;       // the open lock file, -1 for a free slot
  std::string path;  // host path of the lock file
};

struct DosState {
  std::array<Drive, kDriveCount> drives{};
  char current_drive = 'C';
  std::array<OpenFile, kHandleSlots> files{};
  std::array<NameLock, kNameLockSlots> name_locks{};
  int last_error = 0;
};

DosState& state();
// Sets the last error and returns -1.
int fail(int code);

// A DOS path resolved to the host.  `host` is the full host path; `exists`
// tells whether its last component exists (a missing one is in upper case).
struct Resolved {
  int drive = -1;
  std::string root;                     // real path of the drive's host directory
  std::string host;                     // root + matched components
  std::string parent;                   // host directory holding the last component
  std::string name;                     // last component as on the host (upper case if missing)
  std::vector<std::string> components;  // DOS components after "." and ".." (upper case)
  bool exists = false;
  struct stat st {};  // stat of host when exists
};

// Resolves a DOS path.  With allow_wildcards the last component may hold
// '*' and '?' (it is then never looked up).  False, with the last error set,
// when the drive is unmapped, a directory on the way is missing, a name is
// not a valid DOS name, or the path would leave the drive's root.
bool resolve(const std::string& dos_path, Resolved* out, bool allow_wildcards = false);

// True when `path` (which exists) lies inside `root` after following links.
bool inside_root(const std::string& root, const std::string& path);

// ASCII upper case, as DOS folds names.
std::string upper(std::string s);

// Hidden, system and archive bits stored beside the file.
int stored_attributes(const std::string& host_path);
bool store_attributes(const std::string& host_path, int bits);
void move_stored_attributes(const std::string& from, const std::string& to);
void drop_stored_attributes(const std::string& host_path);
std::string sidecar_path(const std::string& host_path);

// True when some handle, in this or another process, holds the file open
// with a deny mode.
bool held_with_deny(const std::string& host_path);

// The DOS error for an errno of a failed host call.
int error_from_errno(int e);
// True when an open for reading and writing failed only for the writing: the
// file's permissions (EACCES), a read-only mount (EROFS) or an immutable or
// append-only file (EPERM).  The open for what the caller asked is tried then.
bool write_refused(int e);

// Flushes a directory, so that a rename or link in it survives a crash.
void sync_directory(const std::string& host_dir);

// Releases every name lock (dos_reset).
void release_name_locks();

}  // namespace platform::dos_detail
