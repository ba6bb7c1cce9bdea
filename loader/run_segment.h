// The host segment file of one menuhost run: menuhost.PID.seg in the
// workspace (PID the process id of that menuhost), made new for the run, held
// locked while the run lasts and removed when it ends, so that two runs never
// share one file.  The files of runs that have ended are removed at start.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace loader {

// "menuhost.1234.seg".
std::string segment_file_name(pid_t pid);

// The pid in a segment file name, or 0 when the name is not one.
pid_t segment_file_pid(const std::string& name);

// Removes the segment files in the workspace that belong to runs which have
// ended: the process is gone (or is this one, which has none yet) and no
// process holds the file's lock.  Only regular files are touched; a link, a
// FIFO or anything else of such a name is left as it is and never opened.
void remove_ended_segment_files(const std::string& workspace);

class RunSegment {
 public:
  RunSegment() = default;
  RunSegment(const RunSegment&) = delete;
  RunSegment& operator=(const RunSegment&) = delete;
  ~RunSegment() { remove(); }

  // Makes this run's file from `contents` (platform::kHostSegmentSize bytes) after
  // removing the files of ended runs.  False, with the reason in *error, when
  // the name is taken by anything else.
  bool create(const std::string& workspace, const std::vector<std::uint8_t>& contents,
              std::string* error);
  bool write(const std::vector<std::uint8_t>& contents);
  bool read(std::vector<std::uint8_t>& contents);
  // Removes the file; nothing when there is none.
  void remove();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace loader
