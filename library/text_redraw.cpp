// The full redraw of the text being edited, with the cursor put back at a text position.
#include "library/text_redraw.h"

#include "addendum/text_buffer.h"
#include "addendum/work_buffers.h"

namespace library {

void redraw_text_to(int pos) {
  addendum::TextBufferState& s = addendum::text_state();
  if (addendum::work_buffer() == nullptr || s.end_entry == 0) {
    s.cur.pos = pos;
    return;
  }
  addendum::cursor_to_field_start();
  addendum::render_text(false);
  while (s.cur.pos < pos && addendum::cursor_next()) {
  }
  if (s.cur.pos < pos) s.cur.pos = pos;
  addendum::show_text_cursor();
}

}  // namespace library
