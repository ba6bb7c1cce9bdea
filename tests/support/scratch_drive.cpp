// Scratch directories for tests: made with mkdtemp, mapped as drives C: (and D:),
// removed with their contents; whole host files written and read.
#include "support/scratch_drive.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/dos_files.h"

namespace test_support {

// Gives tests real directories to stand behind DOS drive letters, and moves whole files in and out
// of them. make_scratch_dir yields a path that the mapping functions can take, and
// remove_scratch_dir accepts its empty failure result.
std::string make_scratch_dir(const char* prefix) {
  std::string templ = std::string("/tmp/") + prefix + "XXXXXX";
  // mkdtemp writes the unique letters over the six X in place, so it needs the string's own
  // buffer.
  if (mkdtemp(templ.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a scratch directory " << templ;
    return "";
  }
  char real[PATH_MAX];
  if (realpath(templ.c_str(), real) == nullptr) {
    ADD_FAILURE() << "cannot resolve the scratch directory " << templ;
    return "";
  }
  return real;
}

void remove_scratch_dir(const std::string& dir) {
  if (dir.empty()) return;
  // The error code keeps both calls from reporting failure by a throw, which matters inside
  // ~ScratchDir.
  std::error_code ec;
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(dir, ec);
}

int map_drive_c(const std::string& dir) {
  platform::dos_unmap_all();
  platform::dos_map_drive('C', dir);
  return platform::dos_set_current_drive('C');
}

void map_drives_c_and_d(const std::string& base) {
  platform::dos_reset();
  std::filesystem::create_directories(base + "/c");
  std::filesystem::create_directories(base + "/d");
  platform::dos_map_drive('C', base + "/c");
  platform::dos_map_drive('D', base + "/d");
}

void write_host_file(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so a reader can open the file
  // straight afterwards.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_host_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace test_support
