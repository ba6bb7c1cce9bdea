// Buffered byte input and output on DOS file handles, through a buffer the caller owns.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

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
  ByteWriter(int handle, char* buffer, std::size_t size)
      : handle_(handle), buf_(buffer), cap_(size) {}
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
  bool ok_ = true;
};

}  // namespace platform
