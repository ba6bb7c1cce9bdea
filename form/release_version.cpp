// Reading the release version file.
#include "form/release_version.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace form {
namespace {

// Finds the release version in a file named after the form extension and holds it in one static
// buffer. read_release_version loads the bytes and passes them to parse_release_version, which
// steps through them with read_line and writes the buffer only on success. A failed open or parse
// therefore keeps the previous text.
char current_version[kReleaseVersionSize] = "1.63.??";

// Largest version file read; the version line lies near the start.
constexpr std::size_t kMaxVersionFile = 64 * 1024;

// One fgets-style line of at most limit - 1 bytes, the newline included.
bool read_line(const unsigned char* data, std::size_t size, std::size_t& pos, std::size_t limit,
               std::vector<char>& line) {
  line.clear();
  if (pos >= size) return false;
  // A limit of 255 gives at most 254 bytes, leaving the place fgets needs for its zero.
  while (pos < size && line.size() + 1 < limit) {
    char c = static_cast<char>(data[pos++]);
    line.push_back(c);
    if (c == '\n') break;
  }
  return true;
}

}  // namespace

bool parse_release_version(const unsigned char* data, std::size_t size,
                           char (&out)[kReleaseVersionSize]) {
  std::size_t pos = 0;
  while (pos < size && data[pos] != 0x1A) ++pos;
  if (pos < size) ++pos;  // past the marker
  if (pos >= size || data[pos] != '1') return false;
  ++pos;
  std::vector<char> line;
  // The first pass takes the rest of the line holding the '1', so without overlong lines the
  // version stands seven lines below it.
  for (int n = 1; n <= 8; ++n) {
    if (!read_line(data, size, pos, n == 5 ? 245 : 255, line)) return false;
  }
  // The line ends at a zero byte as a C string does.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\0') {
      line.resize(i);
      break;
    }
  }
  while (!line.empty() && std::strchr("\t\n\r ", line.back()) != nullptr) line.pop_back();
  if (line.empty()) return false;
  std::size_t n = line.size() < kReleaseVersionSize - 1 ? line.size() : kReleaseVersionSize - 1;
  std::memcpy(out, line.data(), n);
  out[n] = '\0';
  return true;
}

void read_release_version() {
  char name[16];
  // Four extension characters at most, eight of suffix and the zero make 13 bytes, which fit name.
  std::snprintf(name, sizeof name, "%.4s_MAP.FMI",
                platform::host().attached() ? platform::host().form_ext() : "");
  int handle = platform::dos_open(name, platform::kOpenRead | platform::kShareDenyNone);
  if (handle < 0) return;
  std::vector<unsigned char> data;
  unsigned char chunk[4096];
  long got;
  while (data.size() < kMaxVersionFile &&
         (got = platform::dos_read(handle, chunk, sizeof chunk)) > 0) {
    data.insert(data.end(), chunk, chunk + got);
  }
  platform::dos_close(handle);
  // A short read can make the last chunk overshoot: 65000 + 4096 bytes are cut to 65536.
  if (data.size() > kMaxVersionFile) data.resize(kMaxVersionFile);
  parse_release_version(data.data(), data.size(), current_version);
}

// Hands out the buffer itself, so a later read or reset changes the text behind the pointer.
const char* release_version() { return current_version; }
void reset_release_version() { std::strcpy(current_version, kDefaultReleaseVersion); }

}  // namespace form
