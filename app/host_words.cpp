// Reading the loader's two process-header words from the environment and
// mapping the host segment file they name.
#include "app/host_words.h"

#include <cerrno>
#include <cstdlib>

#include "app/module_services.h"

namespace app {
namespace {

struct Mapping {
  std::string path;
  std::uint8_t* segment = nullptr;
};

Mapping& mapping() {
  static Mapping m;
  return m;
}

SegmentMapper mapper = nullptr;

unsigned long parse_offset(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  errno = 0;
  char* end = nullptr;
  unsigned long value = std::strtoul(text, &end, 0);
  if (errno != 0 || end == text || *end != '\0') return 0xFFFF;  // unreadable: not a zero word
  return value;
}

}  // namespace

HostWords read_host_words() {
  HostWords words;
  words.offset = parse_offset(std::getenv(kOffsetVariable));
  const char* path = std::getenv(kSegmentVariable);
  if (path == nullptr || *path == '\0') return words;
  Mapping& m = mapping();
  if (m.segment == nullptr || m.path != path) {
    std::uint8_t* segment = mapper ? mapper(path) : services::map_segment_file(path);
    if (segment == nullptr) return words;
    m.path = path;
    m.segment = segment;
  }
  words.segment = m.segment;
  return words;
}

void set_segment_mapper(SegmentMapper m) {
  mapper = m;
  mapping() = Mapping{};
}

std::uint8_t* valid_host_segment() {
  HostWords words = read_host_words();
  if (words.segment == nullptr || words.offset != 0) return nullptr;
  return words.segment;
}

}  // namespace app
