// Reading the loader's two process-header words from the environment and
// mapping the host segment file they name.
#include "app/host_words.h"

#include "platform/host_segment_file.h"

namespace app {
namespace {

struct Mapping {
  std::string path;
  std::uint8_t* segment = nullptr;
};

// The static lives inside the function, so it is built on first use and does not depend on the
// order in which other statics start.
Mapping& mapping() {
  static Mapping m;
  return m;
}

}  // namespace

HostWords read_host_words() {
  HostWords words;
  const platform::HostSegmentWords env = platform::read_host_segment_words();
  words.offset = env.offset;
  const std::string& path = env.path;
  if (path.empty()) return words;
  Mapping& m = mapping();
  if (m.segment == nullptr || m.path != path) {
    std::uint8_t* segment = platform::map_host_segment(path, nullptr);
    // A failed mapping leaves the remembered one untouched; the caller sees a null segment with
    // the offset word still filled in.
    if (segment == nullptr) return words;
    m.path = path;
    m.segment = segment;
  }
  words.segment = m.segment;
  return words;
}

void reset_host_words() {
  // Unmapping has to come before the assignment below, which loses the only pointer kept here.
  platform::unmap_host_segment(mapping().segment);
  mapping() = Mapping{};
}

std::uint8_t* valid_host_segment() {
  HostWords words = read_host_words();
  if (words.segment == nullptr || words.offset != 0) return nullptr;
  return words.segment;
}

}  // namespace app
