// Directory entries: existence, attributes, delete, rename, replace and kept
// copies.  Read-only is
// the host file's write bit; hidden, system and archive live in the extended
// attribute "user.dosattr" (one byte), or, where the file system has no
// extended attributes, in a sidecar file ".NAME.dosattr" beside the file.
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos_faults.h"
#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform {
namespace dos_detail {
namespace {

constexpr char kAttrName[] = "user.dosattr";
constexpr int kStoredBits = kAttrHidden | kAttrSystem | kAttrArchive;

bool no_xattr_support(int e) { return e == ENOTSUP || e == EOPNOTSUPP; }

int read_sidecar(const std::string& host_path) {
  std::FILE* f = std::fopen(sidecar_path(host_path).c_str(), "rb");
  if (f == nullptr) return 0;
  int c = std::fgetc(f);
  std::fclose(f);
  return c == EOF ? 0 : (c & kStoredBits);
}

bool write_sidecar(const std::string& host_path, int bits) {
  const std::string side = sidecar_path(host_path);
  if (bits == 0) return unlink(side.c_str()) == 0 || errno == ENOENT;
  std::FILE* f = std::fopen(side.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fputc(bits, f) != EOF;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

std::string sidecar_path(const std::string& host_path) {
  const std::size_t slash = host_path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : host_path.substr(0, slash);
  const std::string name = slash == std::string::npos ? host_path : host_path.substr(slash + 1);
  return dir + "/." + name + ".dosattr";
}

int stored_attributes(const std::string& host_path) {
  if (dos_faults().no_xattrs) return read_sidecar(host_path);
  unsigned char value = 0;
  ssize_t n = getxattr(host_path.c_str(), kAttrName, &value, 1);
  if (n == 1) return value & kStoredBits;
  if (n < 0 && no_xattr_support(errno)) return read_sidecar(host_path);
  return 0;
}

bool store_attributes(const std::string& host_path, int bits) {
  bits &= kStoredBits;
  if (dos_faults().no_xattrs) return write_sidecar(host_path, bits);
  const unsigned char value = static_cast<unsigned char>(bits);
  int rc = bits == 0 ? removexattr(host_path.c_str(), kAttrName)
                     : setxattr(host_path.c_str(), kAttrName, &value, 1, 0);
  if (rc == 0 || (bits == 0 && errno == ENODATA)) return true;
  if (no_xattr_support(errno)) return write_sidecar(host_path, bits);
  return false;
}

void move_stored_attributes(const std::string& from, const std::string& to) {
  // Extended attributes travel with the file; only a sidecar has to move.
  std::rename(sidecar_path(from).c_str(), sidecar_path(to).c_str());
}

void drop_stored_attributes(const std::string& host_path) {
  unlink(sidecar_path(host_path).c_str());
}

void sync_directory(const std::string& host_dir) {
  int fd = open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace dos_detail

using namespace dos_detail;

namespace {

// Resolves a path that must exist: 0 when it does, else -1 with the DOS error set.
int resolve_existing(const char* path, Resolved* r) {
  if (path == nullptr) return fail(kDosErrFileNotFound);
  if (!resolve(path, r)) return -1;
  if (!r->exists) return fail(kDosErrFileNotFound);
  return 0;
}

// Resolves both paths of a rename or replace: 0 when the source exists and both lie on one
// drive, else -1 with the DOS error set.
int resolve_move(const char* from, const char* to, Resolved* a, Resolved* b) {
  if (to == nullptr) return fail(kDosErrFileNotFound);
  if (resolve_existing(from, a) != 0) return -1;
  if (!resolve(to, b)) return -1;
  if (a->drive != b->drive) return fail(kDosErrNotSameDevice);
  return 0;
}

// Resolves a file put over `to` (replace, kept copy): `from` must be a file,
// and an existing `to` a file that may be written and is not held with a
// deny mode.  0, or -1 with the DOS error set.
int resolve_file_over(const char* from, const char* to, Resolved* a, Resolved* b) {
  if (resolve_move(from, to, a, b) != 0) return -1;
  if (!S_ISREG(a->st.st_mode) || b->components.empty()) return fail(kDosErrAccessDenied);
  if (b->exists && (!S_ISREG(b->st.st_mode) || (b->st.st_mode & S_IWUSR) == 0)) {
    return fail(kDosErrAccessDenied);
  }
  if (b->exists && held_with_deny(b->host)) return fail(kDosErrAccessDenied);
  return 0;
}

// Copies a host file to a new one (which must not exist), flushed to disk,
// with the same permission bits.
bool copy_host_file(const std::string& from, const std::string& to, mode_t mode) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (in < 0) return false;
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buffer[8192];
  for (;;) {
    ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < n;) {
      ssize_t w = write(out, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      done += w > 0 ? w : 0;
    }
    if (!ok) break;
  }
  ok = ok && fchmod(out, mode & 07777) == 0 && fsync(out) == 0;
  close(in);
  if (close(out) != 0) ok = false;
  return ok;
}

}  // namespace

bool dos_exists(const char* path) {
  Resolved r;
  return path != nullptr && resolve(path, &r) && r.exists;
}

int dos_get_attributes(const char* path) {
  Resolved r;
  if (resolve_existing(path, &r) != 0) return -1;
  int attributes = stored_attributes(r.host);
  if (S_ISDIR(r.st.st_mode)) attributes |= kAttrDirectory;
  if ((r.st.st_mode & S_IWUSR) == 0) attributes |= kAttrReadOnly;
  return attributes;
}

int dos_set_attributes(const char* path, int attributes) {
  Resolved r;
  if (resolve_existing(path, &r) != 0) return -1;
  if (r.components.empty()) return fail(kDosErrFileNotFound);
  const bool is_dir = S_ISDIR(r.st.st_mode);
  if (is_dir) attributes &= ~kAttrDirectory;
  if (attributes & ~(kAttrReadOnly | kStoredBits)) return fail(kDosErrAccessDenied);
  mode_t mode = r.st.st_mode & 07777;
  mode = (attributes & kAttrReadOnly) ? mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
  if (mode != (r.st.st_mode & 07777) && chmod(r.host.c_str(), mode) != 0) {
    return fail(kDosErrAccessDenied);
  }
  if (!store_attributes(r.host, attributes)) return fail(kDosErrAccessDenied);
  return 0;
}

int dos_delete(const char* path) {
  Resolved r;
  if (resolve_existing(path, &r) != 0) return -1;
  if (!S_ISREG(r.st.st_mode) || (r.st.st_mode & S_IWUSR) == 0) return fail(kDosErrAccessDenied);
  if (held_with_deny(r.host)) return fail(kDosErrAccessDenied);
  if (unlink(r.host.c_str()) != 0) return fail(kDosErrAccessDenied);
  drop_stored_attributes(r.host);
  return 0;
}

int dos_rename(const char* from, const char* to) {
  Resolved a, b;
  if (resolve_move(from, to, &a, &b) != 0) return -1;
  if (b.exists || a.components.empty() || b.components.empty()) return fail(kDosErrAccessDenied);
  if (S_ISREG(a.st.st_mode) && held_with_deny(a.host)) return fail(kDosErrAccessDenied);
  if (std::rename(a.host.c_str(), b.host.c_str()) != 0) return fail(kDosErrAccessDenied);
  move_stored_attributes(a.host, b.host);
  return 0;
}

int dos_replace(const char* from, const char* to, const char* host_name) {
  if (dos_faults().fail_replace) return fail(kDosErrAccessDenied);
  Resolved a, b;
  if (resolve_file_over(from, to, &a, &b) != 0) return -1;
  if (!b.exists && host_name != nullptr && upper(host_name) == b.name) {
    b.name = host_name;
    b.host = b.parent + "/" + b.name;
  }
  if (held_with_deny(a.host)) return fail(kDosErrAccessDenied);
  if (a.host == b.host) return 0;
  if (std::rename(a.host.c_str(), b.host.c_str()) != 0) return fail(kDosErrAccessDenied);
  sync_directory(b.parent);
  drop_stored_attributes(b.host);
  move_stored_attributes(a.host, b.host);
  return 0;
}

int dos_keep_copy(const char* from, const char* to) {
  Resolved a, b;
  if (dos_faults().fail_keep_copy) return fail(kDosErrAccessDenied);
  if (resolve_file_over(from, to, &a, &b) != 0) return -1;
  if (a.host == b.host) return 0;
  // The copy is made complete under a name no DOS program sees, then put in
  // place by one rename, so `to` is never missing or half written.
  const std::string staging = b.parent + "/." + upper(b.name) + ".new";
  unlink(staging.c_str());
  if ((dos_faults().no_hard_links || link(a.host.c_str(), staging.c_str()) != 0) &&
      !copy_host_file(a.host, staging, a.st.st_mode)) {
    const int e = errno;
    unlink(staging.c_str());
    return fail(error_from_errno(e));
  }
  if (std::rename(staging.c_str(), b.host.c_str()) != 0) {
    unlink(staging.c_str());
    return fail(kDosErrAccessDenied);
  }
  sync_directory(b.parent);
  // A linked copy shares the file's extended attribute; a sidecar or a
  // written copy gets the bits of its own.
  const int bits = stored_attributes(a.host);
  drop_stored_attributes(b.host);
  if (bits != 0) store_attributes(b.host, bits);
  return 0;
}

}  // namespace platform
