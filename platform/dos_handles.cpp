// DOS file handles: open with access and sharing modes, create, read, write,
// seek, truncate, commit, close and region locks.
//
// Sharing is enforced with open-file-description locks (F_OFD_SETLK) on
// marker bytes far beyond any real data, so it holds between two handles of
// this process and between processes alike: every handle takes a shared lock
// on "open for reading" and/or "open for writing" and on "denies reading"
// and/or "denies writing"; a new open first tests the opposite markers, under
// an exclusive guard byte so two opens cannot race.  Compatibility mode
// behaves as deny-none, as DOS without SHARE.  Region locks are advisory
// locks of the same kind on the real bytes; they exclude other lockers, not
// plain reads and writes.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/dos_faults.h"
#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform {
namespace dos_detail {
namespace {

constexpr off_t kMarkerBase = 0x7000000000000000LL;
constexpr off_t kGuard = kMarkerBase;
constexpr off_t kHasRead = kMarkerBase + 1;
constexpr off_t kHasWrite = kMarkerBase + 2;
constexpr off_t kDenyRead = kMarkerBase + 3;
constexpr off_t kDenyWrite = kMarkerBase + 4;

bool set_lock(int fd, short type, off_t start, off_t length, bool wait) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  while (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// True when another open file description holds any lock on the byte.
bool someone_holds(int fd, off_t byte) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = byte;
  fl.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
  return fl.l_type != F_UNLCK;
}

// Tests the sharing markers of other handles and takes this handle's own.
bool acquire_markers(int fd, bool readable, bool writable, int access, int sharing, bool* held) {
  const bool r = access != kOpenWrite;
  const bool w = access != kOpenRead;
  const bool deny_read = sharing == kShareDenyAll || sharing == kShareDenyRead;
  const bool deny_write = sharing == kShareDenyAll || sharing == kShareDenyWrite;
  const bool guarded = writable && set_lock(fd, F_WRLCK, kGuard, 1, true);
  const bool ok = !(r && someone_holds(fd, kDenyRead)) && !(w && someone_holds(fd, kDenyWrite)) &&
                  !(deny_read && someone_holds(fd, kHasRead)) &&
                  !(deny_write && someone_holds(fd, kHasWrite));
  *held = false;
  // Shared locks need a descriptor open for reading; one opened write-only
  // (a file we may not read) tests the others but leaves no markers.
  if (ok && readable) {
    *held = (!r || set_lock(fd, F_RDLCK, kHasRead, 1, false)) &&
            (!w || set_lock(fd, F_RDLCK, kHasWrite, 1, false)) &&
            (!deny_read || set_lock(fd, F_RDLCK, kDenyRead, 1, false)) &&
            (!deny_write || set_lock(fd, F_RDLCK, kDenyWrite, 1, false));
  }
  if (guarded) set_lock(fd, F_UNLCK, kGuard, 1, false);
  return ok;
}

OpenFile* file(int handle) {
  if (handle < kFirstHandle || handle >= kFirstHandle + kHandleSlots) return nullptr;
  OpenFile& f = state().files[handle - kFirstHandle];
  return f.in_use ? &f : nullptr;
}

int free_slot() {
  for (int i = 0; i < kHandleSlots; ++i) {
    if (!state().files[i].in_use) return i;
  }
  return -1;
}

// Opens the host file for a handle: read/write where the host allows it
// (locks need it), else just what the access asks for.
int open_host(const std::string& host, int access, int extra_flags, bool* readable,
              bool* writable) {
  int fd = open(host.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | extra_flags, 0666);
  *readable = *writable = fd >= 0;
  if (fd < 0 && write_refused(errno) && access != kOpenReadWrite) {
    fd = open(host.c_str(), (access == kOpenRead ? O_RDONLY : O_WRONLY) | O_CLOEXEC | O_NOCTTY);
    *readable = access == kOpenRead;
    *writable = access == kOpenWrite;
  }
  return fd;
}

int install(int slot, int fd, int mode, bool writable, bool markers) {
  OpenFile& f = state().files[slot];
  f = OpenFile{};
  f.in_use = true;
  f.fd = fd;
  f.mode = mode;
  f.fd_writable = writable;
  f.markers_held = markers;
  return kFirstHandle + slot;
}

}  // namespace

bool write_refused(int e) { return e == EACCES || e == EROFS || e == EPERM; }

int error_from_errno(int e) {
  switch (e) {
    case ENOENT:
      return kDosErrFileNotFound;
    case ENOTDIR:
      return kDosErrPathNotFound;
    case EMFILE:
    case ENFILE:
      return kDosErrTooManyFiles;
    case ENOSPC:
    case EDQUOT:
      return kDosErrDiskFull;
    default:
      return kDosErrAccessDenied;
  }
}

bool held_with_deny(const std::string& host_path) {
  int fd = open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  const bool held = someone_holds(fd, kDenyRead) || someone_holds(fd, kDenyWrite);
  close(fd);
  return held;
}

}  // namespace dos_detail

using namespace dos_detail;

int dos_open(const char* path, int mode) {
  const int access = mode & 0x07;
  const int sharing = mode & 0x70;
  if (access > kOpenReadWrite || sharing > kShareDenyNone) return fail(kDosErrInvalidAccess);
  if (path == nullptr) return fail(kDosErrFileNotFound);
  Resolved r;
  if (!resolve(path, &r)) return -1;
  if (!r.exists) return fail(kDosErrFileNotFound);
  if (!S_ISREG(r.st.st_mode)) return fail(kDosErrAccessDenied);
  if (access != kOpenRead && (r.st.st_mode & S_IWUSR) == 0) return fail(kDosErrAccessDenied);
  const int slot = free_slot();
  if (slot < 0) return fail(kDosErrTooManyFiles);
  bool readable = false, writable = false;
  int fd = open_host(r.host, access, 0, &readable, &writable);
  if (fd < 0) return fail(error_from_errno(errno));
  bool markers = false;
  if (!acquire_markers(fd, readable, writable, access, sharing, &markers)) {
    close(fd);
    return fail(kDosErrSharingViolation);
  }
  return install(slot, fd, mode & 0x77, writable, markers);
}

int dos_create(const char* path, int attributes) {
  if (path == nullptr) return fail(kDosErrPathNotFound);
  if (dos_faults().on_create) dos_faults().on_create(path);
  if (dos_faults().fail_create) return fail(kDosErrAccessDenied);
  Resolved r;
  if (!resolve(path, &r)) return -1;
  if (r.components.empty()) return fail(kDosErrAccessDenied);
  if (r.exists && (!S_ISREG(r.st.st_mode) || (r.st.st_mode & S_IWUSR) == 0)) {
    return fail(kDosErrAccessDenied);
  }
  const int slot = free_slot();
  if (slot < 0) return fail(kDosErrTooManyFiles);
  bool readable = false, writable = false;
  int fd = open_host(r.host, kOpenReadWrite, O_CREAT, &readable, &writable);
  if (fd < 0) return fail(error_from_errno(errno));
  bool markers = false;
  // The sharing test comes before the truncation, so a file held by another
  // handle keeps its contents.
  if (!acquire_markers(fd, readable, writable, kOpenReadWrite, kShareCompat, &markers)) {
    close(fd);
    return fail(kDosErrSharingViolation);
  }
  if (ftruncate(fd, 0) != 0) {
    int e = errno;
    close(fd);
    return fail(error_from_errno(e));
  }
  store_attributes(r.host, (attributes & (kAttrHidden | kAttrSystem)) | kAttrArchive);
  if (attributes & kAttrReadOnly) {
    struct stat st;
    if (fstat(fd, &st) == 0) fchmod(fd, st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
  }
  return install(slot, fd, kOpenReadWrite, writable, markers);
}

int dos_close(int handle) {
  OpenFile* f = file(handle);
  if (f == nullptr) return fail(kDosErrInvalidHandle);
  close(f->fd);  // drops the sharing markers and region locks of this handle
  *f = OpenFile{};
  return 0;
}

long dos_read(int handle, void* buffer, std::size_t count) {
  OpenFile* f = file(handle);
  if (f == nullptr) return fail(kDosErrInvalidHandle);
  if ((f->mode & 0x07) == kOpenWrite) return fail(kDosErrAccessDenied);
  if (count > static_cast<std::size_t>(LONG_MAX)) count = LONG_MAX;
  auto* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = read(f->fd, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (done > 0) break;
      return fail(kDosErrAccessDenied);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

long dos_write(int handle, const void* buffer, std::size_t count) {
  OpenFile* f = file(handle);
  if (f == nullptr) return fail(kDosErrInvalidHandle);
  if ((f->mode & 0x07) == kOpenRead) return fail(kDosErrAccessDenied);
  if (count > static_cast<std::size_t>(LONG_MAX)) count = LONG_MAX;
  const std::size_t wanted = count;
  const long fail_at = dos_faults().fail_write_at;
  if (fail_at >= 0) {
    const off_t pos = lseek(f->fd, 0, SEEK_CUR);
    if (pos >= 0 && pos + static_cast<off_t>(count) > fail_at)
      count = fail_at > pos ? static_cast<std::size_t>(fail_at - pos) : 0;
  }
  const auto* in = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = write(f->fd, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno != ENOSPC && errno != EDQUOT && errno != EFBIG && done == 0) {
        return fail(kDosErrAccessDenied);
      }
      break;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done < wanted) state().last_error = kDosErrDiskFull;
  return static_cast<long>(done);
}

long dos_seek(int handle, long offset, int whence) {
  OpenFile* f = file(handle);
  if (f == nullptr) return fail(kDosErrInvalidHandle);
  static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (whence < 0 || whence > 2) return fail(kDosErrInvalidFunction);
  off_t pos = lseek(f->fd, offset, kWhence[whence]);
  if (pos < 0) return fail(kDosErrInvalidFunction);
  return static_cast<long>(pos);
}

int dos_truncate(int handle) {
  OpenFile* f = file(handle);
  if (f == nullptr) return fail(kDosErrInvalidHandle);
  if ((f->mode & 0x07) == kOpenRead) return fail(kDosErrAccessDenied);
  off_t pos = lseek(f->fd, 0, SEEK_CUR);
  if (pos < 0 || ftruncate(f->fd, pos) != 0) return fail(kDosErrAccessDenied);
  return 0;
}

int dos_commit(int handle) {
  OpenFile* f = file(handle);
  if (f == nullptr) return fail(kDosErrInvalidHandle);
  if (dos_faults().fail_commit) return fail(kDosErrDiskFull);
  if (fsync(f->fd) != 0) return fail(errno == ENOSPC ? kDosErrDiskFull : kDosErrAccessDenied);
  return 0;
}

int dos_lock(int handle, long offset, long length) {
  OpenFile* f = file(handle);
  if (f == nullptr) return fail(kDosErrInvalidHandle);
  if (offset < 0 || length <= 0 || offset > kMarkerBase - length) {
    return fail(kDosErrInvalidFunction);
  }
  for (const auto& [start, len] : f->locks) {
    if (offset < start + len && start < offset + length) return fail(kDosErrLockViolation);
  }
  // A descriptor that could only be opened for reading takes a shared lock.
  if (!set_lock(f->fd, f->fd_writable ? F_WRLCK : F_RDLCK, offset, length, false)) {
    return fail(errno == EAGAIN || errno == EACCES ? kDosErrLockViolation : kDosErrInvalidFunction);
  }
  f->locks.emplace_back(offset, length);
  return 0;
}

int dos_unlock(int handle, long offset, long length) {
  OpenFile* f = file(handle);
  if (f == nullptr) return fail(kDosErrInvalidHandle);
  for (auto it = f->locks.begin(); it != f->locks.end(); ++it) {
    if (it->first == offset && it->second == length) {
      set_lock(f->fd, F_UNLCK, offset, length, false);
      f->locks.erase(it);
      return 0;
    }
  }
  return fail(kDosErrLockViolation);
}

bool dos_same_file(int handle, const char* path) {
  OpenFile* f = file(handle);
  Resolved r;
  struct stat st {};
  if (f == nullptr || path == nullptr || !resolve(path, &r) || !r.exists) return false;
  if (fstat(f->fd, &st) != 0) return false;
  return st.st_dev == r.st.st_dev && st.st_ino == r.st.st_ino;
}

}  // namespace platform
