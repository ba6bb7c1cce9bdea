// show_diagnostics with the figures of a Linux process: free heap bytes
// (mallinfo2), free stack bytes (the stack limit less the stack in use),
// the heap top (sbrk(0)), the memory the system has available
// (MemAvailable of /proc/meminfo) and the addresses of a data and a code
// symbol in place of the data and code segment registers.
#include "form/diagnostics.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/release_version.h"
#include "platform/teletype.h"

namespace app {
namespace {

// Marked once at the program's entry and kept for the whole process, like the stack itself.
const char* stack_base = nullptr;
int data_marker = 0;  // only its address is shown

unsigned long long free_stack() {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  char here = 0;
  const char* top = stack_base ? stack_base : &here;
  unsigned long long used = top > &here ? static_cast<unsigned long long>(top - &here) : 0;
  return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

long long available_memory() {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (f == nullptr) return -1;
  char line[128];
  long long kib = -1;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::sscanf(line, "MemAvailable: %lld kB", &kib) == 1) break;
  }
  std::fclose(f);
  return kib < 0 ? -1 : kib * 1024;
}

}  // namespace

void mark_stack_base(const void* address) { stack_base = static_cast<const char*>(address); }

void format_diagnostics(char* out, unsigned size) {
  struct mallinfo2 heap = mallinfo2();
  std::snprintf(
      out, size,
      "Form: %s\nCompile version: %s\nRelease version: %s\n\nHeap: \n_memavl()=%zu "
      "\nstackavail()=%llu \nsbrk(0)=%#llx\n\nFree system memory: %lld   \nds=%#llx "
      "\ncs=%#llx",
      kFormTitle, form::kCompileVersion, form::release_version(), heap.fordblks, free_stack(),
      static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(sbrk(0))),
      available_memory(),
      static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&data_marker)),
      static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&show_diagnostics)));
}

void show_diagnostics() {
  console::clear_screen(colour::kBackground);
  console::set_cursor(0, 0);
  char text[512];
  format_diagnostics(text, sizeof text);
  // Each line feed goes out as return and line feed, as a DOS text stream wrote it.
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\n') platform::tty_write("\r", 1);
    platform::tty_write(p, 1);
  }
  console::get_key();
  console::clear_screen(colour::kBackground);
}

}  // namespace app
