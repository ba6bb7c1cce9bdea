// The shared buffers of the module: the work buffer (the text being edited),
// the path buffer that build_path fills, and the scratch buffer.  Their
// sizes are fixed; nothing may write past them.
#pragma once
#include <cstddef>

namespace addendum {

constexpr std::size_t kWorkBufferSize = 1000;
constexpr std::size_t kPathBufferSize = 80;
constexpr std::size_t kScratchBufferSize = 4096;

char* work_buffer();     // kWorkBufferSize bytes
char* path_buffer();     // kPathBufferSize bytes
char* scratch_buffer();  // kScratchBufferSize bytes

// Allocate and release the buffers and the value storage of all screens.
void alloc_work_buffers();
void free_work_buffers();

}  // namespace addendum
