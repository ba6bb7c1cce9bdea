// Advisory locks on file names: an open-file-description lock on a hidden
// lock file beside the name, so that the lock holds between processes, goes
// with a process that dies, and survives the file being replaced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform {
namespace dos_detail {
namespace {

// Tries a few times when the lock file is removed by its last holder
// between our open and our lock.
constexpr int kLockAttempts = 4;

bool lock_whole_file(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;
  while (fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// True when `path` still names the file open on fd (a holder that ends
// removes the lock file; a lock taken on the removed one counts for nothing).
bool still_named(int fd, const std::string& path) {
  struct stat open_st, named_st;
  return fstat(fd, &open_st) == 0 && lstat(path.c_str(), &named_st) == 0 &&
         open_st.st_dev == named_st.st_dev && open_st.st_ino == named_st.st_ino;
}

// The hidden lock file beside a resolved name.
std::string lock_file_of(const Resolved& r) {
  return r.parent + "/." + r.components.back() + ".lock";
}

void release(NameLock& l) {
  if (l.fd < 0) return;
  unlink(l.path.c_str());  // while still holding it, so nobody else takes a lock on it
  close(l.fd);
  l = NameLock{};
}

}  // namespace

void release_name_locks() {
  for (NameLock& l : state().name_locks) release(l);
}

}  // namespace dos_detail

using namespace dos_detail;

int dos_lock_name(const char* path) {
  if (path == nullptr) return fail(kDosErrPathNotFound);
  Resolved r;
  if (!resolve(path, &r)) return -1;
  if (r.components.empty()) return fail(kDosErrAccessDenied);
  int slot = -1;
  for (int i = 0; i < kNameLockSlots && slot < 0; ++i) {
    if (state().name_locks[i].fd < 0) slot = i;
  }
  if (slot < 0) return fail(kDosErrTooManyFiles);
  const std::string lock_path = lock_file_of(r);
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    int fd = open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return fail(error_from_errno(errno));
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      return fail(kDosErrAccessDenied);
    }
    if (!lock_whole_file(fd)) {
      const int e = errno;
      close(fd);
      return fail(e == EAGAIN || e == EACCES ? kDosErrSharingViolation : kDosErrAccessDenied);
    }
    if (still_named(fd, lock_path)) {
      state().name_locks[slot] = NameLock{fd, lock_path};
      return slot;
    }
    close(fd);
  }
  return fail(kDosErrSharingViolation);
}

bool dos_name_in_use(const char* path) {
  if (path == nullptr) return false;
  Resolved r;
  if (!resolve(path, &r) || r.components.empty()) return false;
  const std::string lock_path = lock_file_of(r);
  const int fd = open(lock_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;  // no lock file: nobody holds the name
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;
  struct stat st;
  const bool held = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
  close(fd);
  return held;
}

int dos_unlock_name(int lock) {
  if (lock < 0 || lock >= kNameLockSlots || state().name_locks[lock].fd < 0) {
    return fail(kDosErrInvalidHandle);
  }
  release(state().name_locks[lock]);
  return 0;
}

}  // namespace platform
