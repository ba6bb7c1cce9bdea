// The only ways the module ends, and memory that ends it when it runs out.
#pragma once
#include <cstddef>

namespace app {

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitHostOrOldReport = 1;
constexpr int kExitTextLayout = 2;
constexpr int kExitNoMemory = 8;

[[noreturn]] void exit_with_message(int code, const char* text);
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
