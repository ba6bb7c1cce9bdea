// exit_with_message, alloc_mem and free_mem.
#include "app/exit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "addendum/work_buffers.h"
#include "app/module_services.h"
#include "app/module_state.h"
#include "app/program_exit.h"
#include "app/report_lock.h"
#include "app/report_saving.h"
#include "console/keyboard.h"
#include "console/screen.h"

namespace app {
namespace {
HeapAllocator heap_allocator = nullptr;
}

void exit_with_message(int code, const char* text) {
  // The text often lies in the work buffer, which is released below.
  std::string message = text == nullptr ? std::string() : std::string(text);
  if (!message.empty()) console::put_text(23, 0, message.c_str(), 9);
  if (code != 0) {
    console::put_text(24, 0, "Hit RETURN when ready", 9);
    while (console::get_key() != key::kReturn) {
    }
  }
  unlock_report_files();
  services::free_line_pool();
  addendum::free_work_buffers();
  console::remove_hooks();
  console::set_cursor_shape(6, 7);
  terminate_process(code, message);
}

void set_heap_allocator(HeapAllocator allocator) { heap_allocator = allocator; }

void* alloc_mem(std::size_t size) {
  void* block = heap_allocator ? heap_allocator(size) : std::malloc(size);
  if (block != nullptr) return block;
  char message[96];
  std::snprintf(message, sizeof message,
                "\a\r\nMemory allocation error.\r\nmalloc()=%u, size=%lld\n", 0u,
                static_cast<long long>(size));
  if (state().report_open) save_open_report(false);
  exit_with_message(kExitNoMemory, message);
}

void free_mem(void** block) {
  if (block == nullptr || *block == nullptr) return;
  std::free(*block);
  *block = nullptr;
}

}  // namespace app
