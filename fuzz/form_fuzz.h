// What the fuzz targets of the form's computations share: the input read as bytes and texts,
// a module started with a host segment, work buffers and values, and the check that no value
// grew past its field's width.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "addendum/work_buffers.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/host_block.h"

namespace fuzz_form {

struct Bytes {
  const std::uint8_t* data;
  std::size_t size, pos = 0;
  std::uint8_t next() { return pos < size ? data[pos++] : 0; }
  // A text of up to `width` bytes, ended by a zero byte of the input.
  void text(char* out, std::size_t width) {
    std::size_t n = 0;
    while (n < width && pos < size && data[pos] != 0) out[n++] = static_cast<char>(data[pos++]);
    if (pos < size) ++pos;
    out[n] = '\0';
  }
};

// The input's next text into field `index` of the first sub-screen of page `page`.
inline void fill(Bytes& in, char page, int index) {
  const int row = form::screen_row(page, 0);
  in.text(form::value_at(row, index), form::field_at(row, index)->width);
}

// The default host segment attached, the work buffers and the field values allocated.
inline void start_module() {
  static std::uint8_t segment[platform::kHostSegmentSize];
  platform::fill_default_host_segment(segment);
  platform::host().attach(segment);
  addendum::alloc_work_buffers();
  form::alloc_values();
}

// Aborts when any value is longer than its field's width.
inline void check_widths() {
  for (int t = 0; t < form::kValueTableCount; ++t) {
    char** values = form::table_values(t);
    const form::FieldEntry* fields = form::value_tables[t].fields;
    for (int f = 0; !fields[f].is_end(); ++f)
      if (strnlen(values[f], fields[f].width + 1u) > fields[f].width) std::abort();
  }
}

}  // namespace fuzz_form
