// The shared buffers of the module: the work buffer (the text being edited),
// the path buffer that build_path fills, and the scratch buffer.  Their
// sizes are fixed; nothing may write past them.
#pragma once
#include <cstddef>

namespace addendum {

constexpr std::size_t kWorkBufferSize = 1000;
constexpr std::size_t kPathBufferSize = 80;
constexpr std::size_t kScratchBufferSize = 4096;

// Each accessor gives null until alloc_work_buffers has run.
char* work_buffer();     // kWorkBufferSize bytes
char* path_buffer();     // kPathBufferSize bytes
char* scratch_buffer();  // kScratchBufferSize bytes

// The buffers of the option prompts: one text of kOptionTextSize bytes and
// kOptionFlagCount two-byte answers, all starting as empty strings.
constexpr std::size_t kOptionTextSize = 101;
constexpr int kOptionFlagCount = 9;
constexpr std::size_t kOptionFlagSize = 2;
char* option_text_buffer();
char* option_flag_buffer(int index);  // 0 <= index < kOptionFlagCount, else null

// The screen width in columns, recorded when the buffers are allocated.
int screen_columns();

// Allocate and release the buffers (start-up allocates the field values
// right after them, and the way out frees them first).
void alloc_work_buffers();
void free_work_buffers();
// Frees the buffers and forgets the screen width: as before start-up.
void reset_work_buffers();

}  // namespace addendum
