// The two process-header words through which the loader hands the module its
// host segment.  Here they are environment variables: MENUHOST_SEGMENT names
// the host segment file (absent or empty: segment word 0) and MENUHOST_OFFSET
// holds the offset word (absent: 0).  They are read afresh on every call.
#pragma once
#include <cstdint>
#include <string>

#include "platform/host_segment_file.h"

namespace app {

constexpr const char* kSegmentVariable = platform::kHostSegmentVariable;
constexpr const char* kOffsetVariable = platform::kHostOffsetVariable;

struct HostWords {
  std::uint8_t* segment = nullptr;  // the mapped segment; null stands for segment word 0
  unsigned long offset = 0;         // the offset word; text that is no number counts as 0xFFFF
};

// Reads both words and maps the segment file (a mapping is made once per
// file name and kept for the run).
HostWords read_host_words();

// The mapped segment when both words are valid, else null.
std::uint8_t* valid_host_segment();

// Forgets the segment mapped so far, and unmaps it.
void reset_host_words();

}  // namespace app
