// The get_buf scratch arena: stack-like blocks from one 4096-byte buffer, released in reverse
// order and emptied before each handler; running out saves the report and ends the program.
#include "form/scratch_arena.h"

#include <cstdint>
#include <cstdio>

#include "console/exit.h"
#include "form/screen_tables.h"

namespace form {

namespace {

struct ArenaState {
  alignas(16) char buffer[kArenaSize] = {};
  std::size_t top = 0;  // bytes handed out, from the start
};

ArenaState& arena() {
  static ArenaState state;
  return state;
}

[[noreturn]] void overflow(std::size_t size) {
  ArenaState& a = arena();
  char message[96];
  std::snprintf(message, sizeof message,
                "\a\r\nBuffer allocation error.\r\nget_buf()=%u, size=%d\n",
                static_cast<unsigned>(kArenaSize - a.top), static_cast<int>(size));
  app::exit_saving_report(app::kExitNoMemory, message);
}

}  // namespace

char* get_buf(std::size_t size) {
  ArenaState& a = arena();
  if (size > kArenaSize - a.top) overflow(size);
  char* block = a.buffer + a.top;
  a.top += size;
  if (size > 0) block[0] = '\0';  // an empty block at the very end has no byte to clear
  return block;
}

void release_buf(const char* block) {
  ArenaState& a = arena();
  const char* start = a.buffer;
  if (block == nullptr) return;
  // Compare as addresses: a pointer from elsewhere is no block of the arena.
  auto address = reinterpret_cast<std::uintptr_t>(block);
  auto first = reinterpret_cast<std::uintptr_t>(start);
  if (address < first || address > first + a.top) return;
  a.top = static_cast<std::size_t>(address - first);
}

void reset_buf() {
  ArenaState& a = arena();
  a.top = 0;
}

std::size_t buf_free() { return kArenaSize - arena().top; }

char* arena_base() { return arena().buffer; }

}  // namespace form
