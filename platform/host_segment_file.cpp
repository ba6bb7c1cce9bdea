// Making, mapping and naming the shared host segment file.
#include "platform/host_segment_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/host_block.h"

namespace platform {
namespace {

// Creates, fills and maps a file of fixed size that two programs share, and passes its path on
// through the environment. The creating side makes the file and sets the variables before starting
// the other program, which reads them and maps the same file. MAP_SHARED makes the writes of one
// visible to the other. Failures leave their reason in an optional error string.
constexpr unsigned kMaxWord = 0xFFFF;

void set_error(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

std::string reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Moves all platform::kHostSegmentSize bytes, however many calls of `step` (a
// pread or pwrite at an offset) that takes.
template <typename Step>
bool whole_segment(Step step) {
  // When a call moves only 1000 of the 2048 bytes, the next asks for 1048 at offset 1000. A result
  // of 0, such as the end of a short file, is a failure.
  std::size_t done = 0;
  while (done < platform::kHostSegmentSize) {
    ssize_t n = step(done, platform::kHostSegmentSize - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int create_host_segment_file(const std::string& path, const std::uint8_t* contents,
                             std::string* error) {
  std::vector<std::uint8_t> zeros;
  if (contents == nullptr) {
    zeros.assign(platform::kHostSegmentSize, 0);
    contents = zeros.data();
  }
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) {
      set_error(error, "cannot create " + path +
                           ": the name is taken (by a file, a link, a FIFO or a device)");
    } else {
      set_error(error, reason("cannot create", path));
    }
    return -1;
  }
  if (!write_host_segment(fd, contents)) {
    // The reason is taken before close and unlink, which may change errno.
    set_error(error, reason("cannot write", path));
    close(fd);
    // A leftover file would make the next attempt fail, because O_EXCL refuses a taken name.
    unlink(path.c_str());
    return -1;
  }
  return fd;
}

bool write_host_segment(int fd, const std::uint8_t* contents) {
  return whole_segment([&](std::size_t at, std::size_t n) {
    return pwrite(fd, contents + at, n, static_cast<off_t>(at));
  });
}

bool read_host_segment(int fd, std::uint8_t* contents) {
  return whole_segment([&](std::size_t at, std::size_t n) {
    return pread(fd, contents + at, n, static_cast<off_t>(at));
  });
}

std::uint8_t* map_host_segment(const std::string& path, std::string* error) {
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    set_error(error, reason("cannot open", path));
    return nullptr;
  }
  // The check uses the open descriptor, so it applies to the very file that gets mapped. Touching
  // a mapped page wholly past the end of a file would raise SIGBUS.
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_size != static_cast<off_t>(platform::kHostSegmentSize)) {
    set_error(error, "host segment file " + path + " is not " +
                         std::to_string(platform::kHostSegmentSize) + " bytes long");
    close(fd);
    return nullptr;
  }
  void* p = mmap(nullptr, platform::kHostSegmentSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);  // the mapping stays valid
  if (p == MAP_FAILED) {
    set_error(error, reason("cannot map", path));
    return nullptr;
  }
  return static_cast<std::uint8_t*>(p);
}

void unmap_host_segment(std::uint8_t* segment) {
  // Null is accepted, so the result of a failed map_host_segment can be passed in.
  if (segment != nullptr) munmap(segment, platform::kHostSegmentSize);
}

HostSegmentWords read_host_segment_words() {
  HostSegmentWords words;
  if (const char* path = std::getenv(kHostSegmentVariable)) words.path = path;
  const char* text = std::getenv(kHostOffsetVariable);
  if (text == nullptr || *text == '\0') return words;
  // strtoul reports overflow only through errno and does not clear it on success.
  errno = 0;
  char* end = nullptr;
  unsigned long value = std::strtoul(text, &end, 0);
  // The whole text must be a number, so "12x" is refused. The minus sign is tested apart because
  // strtoul accepts it and wraps the value round.
  const bool number = errno == 0 && end != text && *end == '\0' && text[0] != '-';
  // "0x1F" gives 31, while "70000" is above 65535 and gives 0xFFFF.
  words.offset = !number || value > kMaxWord ? kMaxWord : static_cast<unsigned>(value);
  return words;
}

void set_host_segment_words(const std::string& path) {
  // The final 1 overwrites a value inherited from the parent process.
  setenv(kHostSegmentVariable, path.c_str(), 1);
  setenv(kHostOffsetVariable, "0", 1);
}

}  // namespace platform
