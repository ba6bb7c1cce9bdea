// The host segment as a file shared by the loader and the module: making the
// file, mapping it shared so that each sees the other's writes at once, and
// the two environment variables that stand in for the process-header words.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Host path of the segment file; absent or empty stands for segment word 0.
constexpr char kHostSegmentVariable[] = "MENUHOST_SEGMENT";
// The offset word: absent or empty is 0, otherwise a number (decimal, or
// hexadecimal with 0x); text that is no number counts as 0xFFFF, and numbers
// above 0xFFFF as 0xFFFF, so that they never pass for 0.
constexpr char kHostOffsetVariable[] = "MENUHOST_OFFSET";

// Makes a new segment file of platform::kHostSegmentSize bytes from `contents`
// (zeros when null), readable and writable by the owner only.  The name must
// be free: whatever is there already (a file, a link, a FIFO, a device) is
// refused without being opened, and a link is never followed.  Returns the
// new file's descriptor (read and write, closed on exec), or -1 with a reason
// in *error.
int create_host_segment_file(const std::string& path, const std::uint8_t* contents,
                             std::string* error);
// Rewrites a whole segment file in place through its descriptor, or reads it
// whole; the file keeps its size, so a program that maps it never loses a page.
bool write_host_segment(int fd, const std::uint8_t* contents);
bool read_host_segment(int fd, std::uint8_t* contents);
// Maps a segment file shared for reading and writing.  Null, with a reason in
// *error, when the file is missing or not exactly platform::kHostSegmentSize bytes.
std::uint8_t* map_host_segment(const std::string& path, std::string* error);
void unmap_host_segment(std::uint8_t* segment);

struct HostSegmentWords {
  std::string path;     // empty: segment word 0
  unsigned offset = 0;  // the offset word, 0..0xFFFF
};
// Reads both variables afresh.
HostSegmentWords read_host_segment_words();
// Sets both variables for the programs this process starts (offset 0).
void set_host_segment_words(const std::string& path);

}  // namespace platform
