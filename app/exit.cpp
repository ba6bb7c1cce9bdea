// exit_with_message, exit_saving_report, alloc_mem and free_mem.
#include "console/exit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "addendum/line_pool.h"
#include "addendum/work_buffers.h"
#include "app/program_exit.h"
#include "app/report_lock.h"
#include "app/report_saving.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"

namespace app {
namespace {
HeapAllocator heap_allocator = nullptr;
bool saving_on_exit = false;  // exit_saving_report is saving the report
}  // namespace

void exit_with_message(int code, const char* text) {
  // The text often lies in the work buffer, which is released below.
  std::string message = text == nullptr ? std::string() : std::string(text);
  if (!message.empty()) console::put_text(23, 0, message.c_str(), colour::kMessage);
  if (code != 0) {
    console::put_text(24, 0, "Hit RETURN when ready", colour::kMessage);
    while (console::get_key() != key::kReturn) {
    }
  }
  unlock_report_files();
  addendum::free_line_pool();
  form::free_values();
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
  exit_saving_report(kExitNoMemory, message);
}

void exit_saving_report(int code, const char* text) {
  // The text may lie in a buffer that saving reuses.
  const std::string message = text == nullptr ? std::string() : std::string(text);
  if (!saving_on_exit && form::state().report_open) {
    // Cleared however the save ends, so that no later exit takes it for one under way.
    struct Saving {
      Saving() { saving_on_exit = true; }
      ~Saving() { saving_on_exit = false; }
    } saving;
    save_open_report(false);  // the open report and its addendum, as on the way out
  }
  exit_with_message(code, message.c_str());
}

void free_mem(void** block) {
  if (block == nullptr || *block == nullptr) return;
  std::free(*block);
  *block = nullptr;
}

}  // namespace app
