// DOS file services on a Linux file system.  The module names files by DOS
// paths ("C:\DATA\SMITH.LND": drive letter, backslashes, 8.3 names, case
// does not matter); a drive map turns each drive letter into a host
// directory, names are matched without regard to case, and no path can climb
// above its drive's root.  There is a current drive, and a current directory
// per drive.  Handles are small integers as under DOS; -1 is failure and
// dos_last_error() tells the DOS error code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// DOS error codes used by the services.
constexpr int kDosErrInvalidFunction = 1;  // bad seek origin, bad lock region
constexpr int kDosErrFileNotFound = 2;
constexpr int kDosErrPathNotFound = 3;
constexpr int kDosErrTooManyFiles = 4;
constexpr int kDosErrAccessDenied = 5;
constexpr int kDosErrInvalidHandle = 6;
constexpr int kDosErrInvalidFormat = 11;  // a program that cannot be run
constexpr int kDosErrInvalidAccess = 12;  // an open mode outside the known ones
constexpr int kDosErrInvalidDrive = 15;
constexpr int kDosErrNotSameDevice = 17;  // rename across drives
constexpr int kDosErrNoMoreFiles = 18;    // find next after the last match
constexpr int kDosErrSharingViolation = 32;
constexpr int kDosErrLockViolation = 33;
constexpr int kDosErrDiskFull = 39;  // reported by writes that come up short
int dos_last_error();

// Open modes: access in the low bits, sharing in bits 4-6, as DOS has them.
constexpr int kOpenRead = 0x00;
constexpr int kOpenWrite = 0x01;
constexpr int kOpenReadWrite = 0x02;
constexpr int kShareCompat = 0x00;
constexpr int kShareDenyAll = 0x10;
constexpr int kShareDenyWrite = 0x20;
constexpr int kShareDenyRead = 0x30;
constexpr int kShareDenyNone = 0x40;

// File attribute bits.
constexpr int kAttrReadOnly = 0x01;
constexpr int kAttrHidden = 0x02;
constexpr int kAttrSystem = 0x04;
constexpr int kAttrDirectory = 0x10;
constexpr int kAttrArchive = 0x20;

// Drive map.  Letters are 'A'..'Z'; a drive without a mapping is invalid.
void dos_map_drive(char letter, const std::string& host_dir, bool remote = false);
void dos_unmap_all();  // also makes C: current and every current directory the root
// Closes every handle, unmaps every drive, clears the last error and drops
// the faults tests staged (platform/dos_faults.h).
void dos_reset();
// The host path for a DOS path (after mapping and case-insensitive lookup of
// every existing component; a missing last component keeps its name in upper
// case).  Empty when the drive is not mapped or the path would leave the root.
std::string dos_host_path(const std::string& dos_path);

// Sharing modes hold between the handles of this process and those of other
// processes alike (advisory locks on the host file); compatibility mode
// shares as deny-none.  A second open that conflicts fails with
// kDosErrSharingViolation.
int dos_open(const char* path, int mode);
int dos_create(const char* path, int attributes = 0);  // create or truncate, read/write
int dos_close(int handle);
long dos_read(int handle, void* buffer, std::size_t count);
// A write that comes up short returns the count written and sets
// kDosErrDiskFull.  A count of 0 writes nothing (DOS would cut the file
// there; dos_truncate does that on purpose).
long dos_write(int handle, const void* buffer, std::size_t count);
long dos_seek(int handle, long offset, int whence);  // whence 0 start, 1 current, 2 end
int dos_truncate(int handle);                        // cut the file at the current position
int dos_commit(int handle);                          // flush to disk
int dos_delete(const char* path);
int dos_rename(const char* from, const char* to);  // refuses an existing target, as DOS
// Puts `from` in the place of `to` in one step, whether or not `to` exists
// (a finished temporary file over the old one).  Refused when the target is
// read-only, a directory or held open with a deny mode, or on another drive.
// A `to` that does not exist yet gets an upper-case host name, or `host_name`
// when one is given that spells to's name with other case (a tool that names
// files by host paths keeps the name it was given).
int dos_replace(const char* from, const char* to, const char* host_name = nullptr);
// Gives `to` the contents of `from` in one step, leaving `from` as it is: a
// hard link where the file system allows one, else a copy written and
// flushed under a hidden name beside `to` first.  An existing `to` is
// replaced.  Refused when `from` is not a file, or `to` is a directory,
// read-only, held open with a deny mode or on another drive.
int dos_keep_copy(const char* from, const char* to);
// Writes a whole file in one step: the bytes go to the file `temp` (a name beside `path`), which
// is flushed to disk and then put in the place of `path`.  0 when `path` now holds exactly the
// bytes; otherwise -1, with `path` as it was and no `temp` left behind.
int dos_write_replacing(const char* path, const char* temp, const void* data, std::size_t size);
bool dos_exists(const char* path);
int dos_get_attributes(const char* path);  // -1 if absent
int dos_set_attributes(const char* path, int attributes);
// Region locks exclude other handles' locks (here and in other processes),
// not plain reads and writes.  Length must be positive; overlapping or
// unmatched regions give kDosErrLockViolation.
int dos_lock(int handle, long offset, long length);
int dos_unlock(int handle, long offset, long length);
// True when the open handle and the DOS path name the same host file (a file
// replaced under the name since the handle was opened is another file).
bool dos_same_file(int handle, const char* path);

// An advisory lock on a file name, held until dos_unlock_name, dos_reset or
// the end of the process (a process that dies loses it), and kept while the
// file of that name is replaced: it lives on a hidden lock file beside the
// name (".SMITH.LND.lock", which is no DOS name).  Gives a lock number, or
// -1: kDosErrSharingViolation when another holder, here or in another
// process, has the name; another error when no lock file can be made.
int dos_lock_name(const char* path);
int dos_unlock_name(int lock);  // removes the lock file; 0, or -1 for an unknown lock
// Whether another holder, in this process or another, has the name locked,
// told without taking the lock and without making a lock file.
bool dos_name_in_use(const char* path);

struct DosFindData {
  char name[13] = {};  // the 8.3 name, in upper case
  int attributes = 0;
  long size = 0;
  std::uint16_t date = 0, time = 0;  // DOS packed date and time
  // Search state.
  std::string pattern_dir;   // host directory searched
  std::string pattern_root;  // host root of its drive (links must stay inside)
  std::string pattern;
  std::size_t next_index = 0;
  int wanted_attributes = 0;
  std::vector<std::string> matches;  // host names of the directory that matched, in order
};
// Wildcards '*' and '?' in the last component, DOS style: the name and the
// extension are matched as the padded 8 + 3 fields ('*' fills its field with
// '?', '?' also matches the padding, so "*" alone finds only names without an
// extension).  Host names that are not valid 8.3 names are not listed, nor
// are "." and "..".  Names come out in upper case and in sorted order.
// 0 found, -1 none.
int dos_find_first(const char* pattern, int attributes, DosFindData* data);
int dos_find_next(DosFindData* data);

char dos_current_drive();                // 'A'..'Z'
int dos_set_current_drive(char letter);  // 0 ok, -1 invalid
// "\" or "\WORK" (no trailing backslash, no drive letter); "\" for a bad letter.
std::string dos_current_dir(char letter);
int dos_change_dir(const char* path);
int dos_make_dir(const char* path);
long long dos_disk_free(char letter);  // bytes, -1 for a bad letter or an unmapped drive
// Bytes free on the file system that holds the directory of `path` (which
// may be mounted apart from its drive's root); -1 when it cannot be told.
long long dos_disk_free_at(const char* path);
bool dos_is_remote(char letter);

}  // namespace platform
