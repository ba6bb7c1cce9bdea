// The comment field R-1-1 as the typing benchmarks use it: an 860-character
// comment-like text and the host segment, work buffers and geometry it needs.
#pragma once
#include <cstdint>
#include <string>

#include "addendum/work_buffers.h"
#include "form/screen_tables.h"
#include "platform/host_block.h"
#include "platform/keyboard_device.h"

namespace bench {

// Comment-like text of 860 characters.
inline std::string comment_text() {
  static const char* const words[] = {"the",      "subject",   "site",   "is",         "a",
                                      "typical",  "level",     "corner", "lot",        "with",
                                      "adequate", "access",    "and",    "utilities;", "no",
                                      "adverse",  "easements", "noted."};
  std::string text;
  for (int i = 0; text.size() < 860; ++i) {
    text += words[i % 18];
    text += ' ';
  }
  text.resize(860);
  return text;
}

// The host segment in insert mode and the work buffers, for one benchmark.
struct CommentFieldSetup {
  std::uint8_t segment[platform::kHostSegmentSize] = {};
  CommentFieldSetup() {
    platform::fill_default_host_segment(segment);
    platform::host().attach(segment);
    platform::host().set_byte(platform::hb::kInsertMode, 1);
    addendum::alloc_work_buffers();
  }
  ~CommentFieldSetup() {
    platform::set_keyboard(nullptr);
    addendum::free_work_buffers();
    platform::host().detach();
  }
};

// The geometry of R-1-1.
inline form::TextGeometry comment_field() {
  return form::field_geometry(form::screen_row('R', 0), 0);
}

}  // namespace bench
