// Making, locking, rewriting and removing the segment file of a run, and
// clearing away those of runs that have ended.
#include "loader/run_segment.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "loader/run_cleanup.h"
#include "platform/host_block.h"
#include "platform/host_segment_file.h"

namespace loader {
namespace {

// Gives a run a host segment file named after its process id and kept open under an exclusive
// flock. RunSegment::create drops what the object held before, sweeps the workspace for files of
// dead processes, then makes its own file and hands the path to the signal handlers. The sweep
// deletes a file only when its pid is dead and its lock is free. After that, write and read go
// through the open descriptor, not the path.
constexpr char kPrefix[] = "menuhost.";
constexpr char kSuffix[] = ".seg";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr std::size_t kSuffixLength = sizeof kSuffix - 1;
constexpr std::size_t kMaxPidDigits = 10;

bool process_alive(pid_t pid) {
  if (pid == getpid()) return false;  // this run has made no file yet
  // Signal 0 delivers nothing and only tests for existence; EPERM means the process exists under
  // another user, so it counts as alive.
  return kill(pid, 0) == 0 || errno == EPERM;
}

// Removes one file of an ended run: only a regular file, and only when no
// process holds its lock (a run on another machine sharing the workspace).
void remove_if_unheld(const std::string& path) {
  struct stat named {};
  if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  // The inode and device must match what lstat saw, in case the name was swapped before the open.
  // LOCK_NB makes a lock held elsewhere a refusal instead of a wait.
  if (fstat(fd, &opened) == 0 && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev &&
      flock(fd, LOCK_EX | LOCK_NB) == 0) {
    unlink(path.c_str());
  }
  close(fd);
}

}  // namespace

std::string segment_file_name(pid_t pid) {
  return kPrefix + std::to_string(static_cast<long>(pid)) + kSuffix;
}

pid_t segment_file_pid(const std::string& name) {
  // At least one digit must remain, so digits[0] below exists: "menuhost.1234.seg" has 17
  // characters, less 9 and 4 leaves "1234".
  if (name.size() <= kPrefixLength + kSuffixLength ||
      name.compare(0, kPrefixLength, kPrefix) != 0 ||
      name.compare(name.size() - kSuffixLength, kSuffixLength, kSuffix) != 0) {
    return 0;
  }
  const std::string digits =
      name.substr(kPrefixLength, name.size() - kPrefixLength - kSuffixLength);
  if (digits.size() > kMaxPidDigits || digits[0] == '0') return 0;
  long pid = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid > 0 && pid <= 0x7FFFFFFF ? static_cast<pid_t>(pid) : 0;
}

void remove_ended_segment_files(const std::string& workspace) {
  DIR* dir = opendir(workspace.c_str());
  if (dir == nullptr) return;
  // Names are collected first, so that nothing is unlinked while the directory is still being
  // read.
  std::vector<std::string> ended;
  while (dirent* entry = readdir(dir)) {
    const pid_t pid = segment_file_pid(entry->d_name);
    if (pid != 0 && !process_alive(pid)) ended.push_back(entry->d_name);
  }
  closedir(dir);
  for (const std::string& name : ended) remove_if_unheld(workspace + "/" + name);
}

bool RunSegment::create(const std::string& workspace, const std::vector<std::uint8_t>& contents,
                        std::string* error) {
  remove();
  if (contents.size() != platform::kHostSegmentSize) {
    if (error != nullptr)
      *error = "a host segment of " + std::to_string(contents.size()) + " bytes instead of " +
               std::to_string(platform::kHostSegmentSize);
    return false;
  }
  remove_ended_segment_files(workspace);
  const std::string path = workspace + "/" + segment_file_name(getpid());
  int fd = platform::create_host_segment_file(path, contents.data(), error);
  struct stat taken {};
  if (fd < 0) {
    if (error != nullptr && lstat(path.c_str(), &taken) == 0) {
      *error = "the name of the host segment is taken (a file, a link, a FIFO or a device):\n" +
               path + "\nmenuhost: remove it and start again";
    }
    return false;
  }
  // The lock tells a later start that this run still uses the file.
  flock(fd, LOCK_EX | LOCK_NB);
  fd_ = fd;
  path_ = path;
  set_cleanup_segment(path_.c_str());
  return true;
}

bool RunSegment::write(const std::vector<std::uint8_t>& contents) {
  // The size is checked here because write_host_segment gets only a pointer.
  return fd_ >= 0 && contents.size() == platform::kHostSegmentSize &&
         platform::write_host_segment(fd_, contents.data());
}

bool RunSegment::read(std::vector<std::uint8_t>& contents) {
  if (fd_ < 0) return false;
  contents.assign(platform::kHostSegmentSize, 0);
  return platform::read_host_segment(fd_, contents.data());
}

// Unlinks before closing, so the lock is held as long as the name exists. Setting fd_ to -1 makes
// a second call, such as the destructor's, do nothing.
void RunSegment::remove() {
  if (fd_ < 0) return;
  set_cleanup_segment(nullptr);
  unlink(path_.c_str());
  close(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace loader
