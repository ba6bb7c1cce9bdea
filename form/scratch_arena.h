// The get_buf arena: stack-like scratch blocks from one 4096-byte buffer, released in reverse
// order and emptied before each handler; running out ends the program after saving.
#pragma once
#include <cstddef>

namespace form {

constexpr std::size_t kArenaSize = 4096;

// A block of `size` bytes whose first byte is 0, from the top of the arena; when it does not
// fit, the open report and its addendum are saved and the program ends with exit code 8.
char* get_buf(std::size_t size);
// Gives back `block` and every block handed out after it; a pointer that is no block of the
// arena changes nothing.
void release_buf(const char* block);
void reset_buf();
std::size_t buf_free();
char* arena_base();  // also the stream buffer of report loads and saves

}  // namespace form
