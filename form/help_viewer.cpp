// The help viewer: reads one 4008-byte page at a time from the help file into scratch space,
// maps its attribute nibbles through the colour table and copies it into screen memory.
#include <cstdint>

#include "addendum/help.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/scratch_arena.h"
#include "form/screen_tables.h"
#include "platform/dos_files.h"
#include "platform/key_codes.h"
#include "platform/screen_memory.h"

namespace form {

namespace {

constexpr std::size_t kRowBytes = platform::kScreenCols * 2;  // 160 bytes of one page row

// The attribute byte of every cell replaced by the colour-table entry of its low nibble.
void map_colours(std::uint8_t* page) {
  for (std::size_t i = kHelpPageHeader + 1; i < kHelpPageSize; i += 2)
    page[i] = console::colour_attribute(page[i] & 0x0F);
}

// Row r of the page goes to r x (screen columns x 2) of screen memory; a row that would not
// fit inside screen memory is left out.
void copy_to_screen(const std::uint8_t* page) {
  auto& screen = platform::screen_memory();
  const std::size_t stride = static_cast<std::size_t>(screen.columns) * 2;
  for (int r = 0; r < platform::kScreenRows; ++r) {
    const std::size_t offset = static_cast<std::size_t>(r) * stride;
    if (offset + kRowBytes > screen.cells.size()) break;
    const std::uint8_t* from = page + kHelpPageHeader + r * kRowBytes;
    for (std::size_t i = 0; i < kRowBytes; ++i) screen.cells[offset + i] = from[i];
  }
}

// The page buffer: a get_buf block given back on every way out, or a buffer of its own when
// the blocks a caller still holds leave less than a page free (help never ends the program).
struct PageBuffer {
  PageBuffer() : from_arena(buf_free() >= kHelpPageSize) {
    data = from_arena ? reinterpret_cast<std::uint8_t*>(get_buf(kHelpPageSize)) : own;
  }
  ~PageBuffer() {
    if (from_arena) release_buf(reinterpret_cast<char*>(data));
  }
  PageBuffer(const PageBuffer&) = delete;
  PageBuffer& operator=(const PageBuffer&) = delete;
  bool from_arena;
  std::uint8_t* data = nullptr;
  std::uint8_t own[kHelpPageSize] = {};
};

// The help file closed on every way out.
struct OpenFile {
  explicit OpenFile(const char* name) : handle(platform::dos_open(name, platform::kOpenRead)) {}
  ~OpenFile() {
    if (handle >= 0) platform::dos_close(handle);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int handle;
};

// Shows pages until a key other than the paging keys; false when a page could not be read.
bool page_through(int handle, int start) {
  const long length = platform::dos_seek(handle, 0, 2);
  const long pages = length > 0 ? length / static_cast<long>(kHelpPageSize) : 0;
  long page = (start >= 0 && start < pages) ? start : 0;
  PageBuffer block;
  std::uint8_t* buffer = block.data;
  bool read_ok = true;
  for (;;) {
    if (platform::dos_seek(handle, page * static_cast<long>(kHelpPageSize), 0) < 0 ||
        platform::dos_read(handle, buffer, kHelpPageSize) != static_cast<long>(kHelpPageSize)) {
      read_ok = false;
      break;
    }
    map_colours(buffer);
    copy_to_screen(buffer);
    const KeyCode key = console::get_key();
    if (key == key::kUp || key == key::kPgUp) {
      if (page > 0) --page;
    } else if (key == key::kDown || key == key::kPgDn) {
      if (page < pages - 1) ++page;
    } else {
      break;
    }
  }
  return read_ok;
}

}  // namespace

void show_help(const char* name, int start) {
  console::SavedWindow saved(0, 0, 24, 79);
  console::set_cursor_shape(15, 0);
  {
    OpenFile file(name);
    if (file.handle < 0 || !page_through(file.handle, start)) console::beep();
  }
  saved.restore();
  console::set_cursor_shape(0, 7);
}

}  // namespace form
