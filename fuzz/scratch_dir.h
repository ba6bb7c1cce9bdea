// The scratch directory of a fuzz target under /tmp: made once per run and
// removed with everything in it when the fuzzer ends (a crash leaves it for
// a look at what the target saw).
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline std::string& scratch_dir_path() {
  static std::string path;
  return path;
}

inline void remove_scratch_dir() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_dir_path(), ignored);
}

// Makes /tmp/<prefix>XXXXXX and arranges for its removal at exit.
inline std::string make_scratch_dir(const char* prefix) {
  std::string templ = std::string("/tmp/") + prefix + "XXXXXX";
  if (mkdtemp(templ.data()) == nullptr) std::abort();
  scratch_dir_path() = templ;
  std::atexit(remove_scratch_dir);
  return templ;
}

}  // namespace fuzz
