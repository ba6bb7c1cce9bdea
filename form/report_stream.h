// Buffered byte input and output on DOS file handles for report loads and
// saves.  The buffer is the free part of the get_buf arena, so a load or save
// never disturbs blocks that are still handed out.
#pragma once
#include <cstddef>
#include <cstdint>

namespace form {

// The stream buffer: the arena above its current top, or a small buffer of
// its own when the arena has less than that left.
class StreamBuffer {
 public:
  static constexpr std::size_t kMinimum = 256;
  StreamBuffer();
  char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  char own_[kMinimum];
  char* data_;
  std::size_t size_;
};

class ByteReader {
 public:
  ByteReader(int handle, char* buffer, std::size_t size)
      : handle_(handle), buf_(buffer), cap_(size) {}
  // The next byte (0-255), or -1 at the end of the file or on a read error.
  int get();

 private:
  int handle_;
  char* buf_;
  std::size_t cap_;
  std::size_t len_ = 0, pos_ = 0;
  bool ended_ = false;
};

class ByteWriter {
 public:
  // fail_at >= 0 makes the write that reaches that file offset come up short.
  ByteWriter(int handle, char* buffer, std::size_t size, long fail_at = -1)
      : handle_(handle), buf_(buffer), cap_(size), fail_at_(fail_at) {}
  void put(std::uint8_t byte);
  void put(const void* bytes, std::size_t count);
  // Writes what is buffered; false if any write so far came up short.
  bool flush();
  bool ok() const { return ok_; }

 private:
  int handle_;
  char* buf_;
  std::size_t cap_;
  std::size_t len_ = 0;
  long offset_ = 0;  // file offset of buf_[0]
  long fail_at_;
  bool ok_ = true;
};

}  // namespace form
