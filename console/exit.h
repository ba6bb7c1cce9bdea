// The only ways the module ends, and the memory that ends it when it runs out: declared here
// for every layer of the module, defined once by start-up (app/exit.cpp).
#pragma once
#include <cstddef>

namespace app {

// Exit codes.
enum ExitCode : int {
  kExitOk = 0,
  kExitHostOrOldReport = 1,  // host-segment failures, an old report, a full window stack
  kExitTextLayout = 2,       // fatal text-layout and document-write errors
  kExitNoMemory = 8,         // exhausted memory or scratch space
};

// Shows the text at row 23 (a non-zero code also waits at "Hit RETURN when
// ready"), releases the module's memory, restores the terminal and ends the
// process with the code.
[[noreturn]] void exit_with_message(int code, const char* text);

// The same after saving the open report and its addendum, when a report is
// open: the way out of running out of memory or scratch space.  A save that
// runs short again on the way ends the program without saving a second time.
[[noreturn]] void exit_saving_report(int code, const char* text);

// The way out of a hang-up or SIGTERM, which the wait for a key serves once
// the signal was recorded: the open report and its addendum are saved as
// exit_saving_report saves them (a save that would need an answer at a
// prompt ends without one), the module's memory released, the terminal put
// back, and the process ends by the signal.
[[noreturn]] void exit_on_signal(int sig);

void* alloc_mem(std::size_t size);  // never null: ends the program instead
void free_mem(void** block);
// Where alloc_mem takes its memory (malloc unless replaced; tests replace it
// to make an allocation fail).  nullptr puts malloc back.
using HeapAllocator = void* (*)(std::size_t);
void set_heap_allocator(HeapAllocator allocator);
template <class T>
void free_mem(T** block) {
  void* p = *block;
  free_mem(&p);
  *block = nullptr;
}

}  // namespace app
