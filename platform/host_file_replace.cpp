// A host file written under a temporary name and renamed into place.
#include "platform/host_file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Fills a temporary file beside the target, sets its permissions, flushes and closes it, and
// renames it last. The first failed step skips the later ones, and its errno becomes the reported
// reason.
bool fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what + ": " + std::strerror(errno);
  return false;
}

mode_t usual_mode() {
  // The umask can be read only by setting it, hence the second call. A mask of 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, and the caller's message needs one.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool replace_host_file(const std::string& path, std::string_view bytes, std::string* error) {
  std::vector<char> temp(path.begin(), path.end());
  const char kSuffix[] = ".tmpXXXXXX";
  // sizeof includes the terminating null that mkostemp needs.
  temp.insert(temp.end(), kSuffix, kSuffix + sizeof kSuffix);
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail(error, "cannot create a file beside " + path);
  bool ok = write_all(fd, bytes) && fchmod(fd, usual_mode()) == 0 && fsync(fd) == 0;
  int saved = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && std::rename(temp.data(), path.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    unlink(temp.data());
    // unlink may have changed errno, which fail() reads.
    errno = saved;
    return fail(error, "cannot write " + path);
  }
  return true;
}

}  // namespace platform
