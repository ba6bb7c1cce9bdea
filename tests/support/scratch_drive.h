// Scratch directories for tests that touch files: made fresh under /tmp, mapped as DOS
// drives, removed with everything in them when the test ends; and whole host files
// written and read back.
#pragma once
#include <string>

namespace test_support {

// Makes a fresh directory /tmp/<prefix>XXXXXX and gives back its real path; adds a test
// failure and gives back an empty string when it cannot.
std::string make_scratch_dir(const char* prefix);

// Removes a scratch directory and all in it; gives the owner back its rights to the
// directory first, so tests that took them away still leave nothing behind.
void remove_scratch_dir(const std::string& dir);

// A scratch directory for as long as the object lives: made by the constructor (an empty
// path, with a test failure, when it cannot be), removed with all in it by the destructor.
class ScratchDir {
 public:
  explicit ScratchDir(const char* prefix) : path_(make_scratch_dir(prefix)) {}
  ~ScratchDir() { remove_scratch_dir(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Forgets every drive mapping, maps `dir` as drive C: and makes C: the current drive;
// gives back what making C: current returned (0 ok).
int map_drive_c(const std::string& dir);

// Resets the DOS file services, makes <base>/c and <base>/d and maps them as C: and D:.
void map_drives_c_and_d(const std::string& base);

// Writes a host file holding exactly these bytes (the directory must exist).
void write_host_file(const std::string& path, const std::string& bytes);

// All bytes of a host file; empty when it cannot be read.
std::string read_host_file(const std::string& path);

}  // namespace test_support
