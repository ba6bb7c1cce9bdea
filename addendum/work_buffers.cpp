// The shared work, path, scratch and option buffers, allocated once at
// start-up.
#include "addendum/work_buffers.h"

#include "console/exit.h"
#include "platform/screen_memory.h"

namespace addendum {

namespace {

// The defaults are the state before start-up, which reset_work_buffers restores by assigning a
// fresh object.
struct WorkBuffers {
  char* work = nullptr;
  char* path = nullptr;
  char* scratch = nullptr;
  char* option_text = nullptr;
  char* option_flags[kOptionFlagCount] = {};
  int columns = platform::kScreenCols;
};

WorkBuffers& buffers() {
  static WorkBuffers b;
  return b;
}

// A zero-filled block from alloc_mem, so that every buffer starts empty.
char* alloc_zeroed(std::size_t size) {
  // No null check is needed: when memory runs out, alloc_mem leaves through exit_saving_report
  // instead of returning.
  char* block = static_cast<char*>(app::alloc_mem(size));
  for (std::size_t i = 0; i < size; ++i) block[i] = '\0';
  return block;
}

}  // namespace

char* work_buffer() { return buffers().work; }
char* path_buffer() { return buffers().path; }
char* scratch_buffer() { return buffers().scratch; }
char* option_text_buffer() { return buffers().option_text; }

char* option_flag_buffer(int index) {
  if (index < 0 || index >= kOptionFlagCount) return nullptr;
  return buffers().option_flags[index];
}

int screen_columns() { return buffers().columns; }

// Freeing first keeps a repeated call from leaking the old blocks, but pointers taken from the
// accessors earlier become invalid.
void alloc_work_buffers() {
  free_work_buffers();
  WorkBuffers& b = buffers();
  b.work = alloc_zeroed(kWorkBufferSize);
  b.path = alloc_zeroed(kPathBufferSize);
  b.scratch = alloc_zeroed(kScratchBufferSize);
  b.option_text = alloc_zeroed(kOptionTextSize);
  for (char*& flag : b.option_flags) flag = alloc_zeroed(kOptionFlagSize);
  // Read once here; screen_columns keeps this value until the next allocation or reset.
  b.columns = platform::screen_memory().columns;
}

// May run repeatedly or after a partial allocation, because free_mem skips null pointers and nulls
// each one it frees. The column count stays.
void free_work_buffers() {
  WorkBuffers& b = buffers();
  app::free_mem(&b.work);
  app::free_mem(&b.path);
  app::free_mem(&b.scratch);
  app::free_mem(&b.option_text);
  for (char*& flag : b.option_flags) app::free_mem(&flag);
}

void reset_work_buffers() {
  free_work_buffers();
  // Must follow the freeing, since the assignment overwrites the pointers.
  buffers() = WorkBuffers{};
}

}  // namespace addendum
