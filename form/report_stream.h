// The stream buffer of report loads and saves: the free part of the get_buf arena, so a load
// or save never disturbs blocks that are still handed out.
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

}  // namespace form
