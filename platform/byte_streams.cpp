// Buffered reading and writing of DOS file handles.
#include "platform/byte_streams.h"

#include <cstring>

#include "platform/dos_files.h"

namespace platform {

// Moves bytes between DOS handles and caller-owned buffers in blocks; a writer's last bytes reach
// the file only through a closing flush().
int ByteReader::get() {
  if (pos_ == len_) {
    if (ended_) return -1;
    long n = dos_read(handle_, buf_, cap_);
    if (n <= 0) {
      ended_ = true;
      return -1;
    }
    len_ = static_cast<std::size_t>(n);
    pos_ = 0;
  }
  // The cast makes byte 0xFF return 255, distinct from the -1 end mark.
  return static_cast<unsigned char>(buf_[pos_++]);
}

void ByteWriter::put(std::uint8_t byte) {
  if (len_ == cap_) flush();
  buf_[len_++] = static_cast<char>(byte);
}

void ByteWriter::put(const void* bytes, std::size_t count) {
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  while (count > 0) {
    if (len_ == cap_) flush();
    // With cap_ 8, len_ 6 and count 5, this copies 2, then 3 after a flush.
    std::size_t n = count < cap_ - len_ ? count : cap_ - len_;
    std::memcpy(buf_ + len_, p, n);
    len_ += n;
    p += n;
    count -= n;
  }
}

bool ByteWriter::flush() {
  // After one short write ok_ stays false and no later block is written behind the gap.
  if (len_ > 0 && ok_ && dos_write(handle_, buf_, len_) != static_cast<long>(len_)) ok_ = false;
  len_ = 0;
  return ok_;
}

}  // namespace platform
