// The stream buffer of report loads and saves, in the free part of the get_buf arena.
#include "form/report_stream.h"

#include "form/scratch_arena.h"
#include "form/screen_tables.h"

namespace form {

StreamBuffer::StreamBuffer() : own_{}, data_(own_), size_(kMinimum) {
  std::size_t free = buf_free();
  if (free >= kMinimum && free <= kArenaSize) {
    data_ = arena_base() + (kArenaSize - free);
    size_ = free;
  }
}

}  // namespace form
