// exit_with_message, exit_saving_report, exit_on_signal, alloc_mem and free_mem.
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
bool saving_on_exit = false;    // exit_saving_report is saving the report
bool ending_on_signal = false;  // exit_on_signal is under way
// The message of an exit_with_message that waits for Return before it ends.
const std::string* leaving_with = nullptr;

// Holds a value for as long as the object lives and puts the previous one
// back however the scope ends (a test's exit unwinds through it), so that no
// later exit takes it for one under way.
template <typename T>
class ForScope {
 public:
  ForScope(T& target, T value) : target_(target), previous_(target) { target_ = value; }
  ~ForScope() { target_ = previous_; }
  ForScope(const ForScope&) = delete;
  ForScope& operator=(const ForScope&) = delete;

 private:
  T& target_;
  T previous_;
};

// The last steps of every way out: the locks, the module's memory, the hooks
// and the cursor shape.
void release_module() {
  unlock_report_files();
  addendum::free_line_pool();
  form::free_values();
  addendum::free_work_buffers();
  console::remove_hooks();
  console::set_cursor_shape(6, 7);
}

}  // namespace

void exit_with_message(int code, const char* text) {
  // The text often lies in the work buffer, which is released below.
  std::string message = text == nullptr ? std::string() : std::string(text);
  if (!message.empty()) console::put_text(23, 0, message.c_str(), colour::kMessage);
  if (code != 0) {
    // A hang-up or SIGTERM while this waits ends the way this exit meant to.
    ForScope<const std::string*> leaving(leaving_with, &message);
    console::put_text(24, 0, "Hit RETURN when ready", colour::kMessage);
    while (console::get_key() != key::kReturn) {
    }
  }
  release_module();
  terminate_process(code, message);
}

void exit_on_signal(int sig) {
  const std::string report(form::state().report_name);
  const std::string ended = "ended by signal " + std::to_string(sig);
  std::string message;
  if (leaving_with != nullptr) {
    // The module was already ending with a message that waits for Return
    // (after its own save, or without one after a fault): it ends so.
    message = *leaving_with;
  } else if (ending_on_signal || saving_on_exit) {
    // Entered again from the prompts of a save under way (this one's, or
    // exit_saving_report's): no answer will come, so the save is given up.
    message = report + " could not be saved; " + ended;
  } else if (form::state().report_open || open_report_save_under_way()) {
    // The report is open, or the way out is saving it (and waits at its
    // retry prompt): it is saved, or tried once more.
    ForScope<bool> ending(ending_on_signal, true);
    const bool saved = save_open_report(false);
    message = report + (saved ? " saved; " : " could not be saved; ") + ended;
  }
  release_module();
  terminate_by_signal(sig, message);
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
    ForScope<bool> saving(saving_on_exit, true);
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
