// The one-line answer of a question box: the line laid out as a one-line field, edited in
// restricted mode until Enter or Esc, with the field being edited given back afterwards.
#include "addendum/line_input.h"

#include <cstring>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"
#include "console/screen.h"

namespace addendum {

namespace {

// The cells of the bottom row that the editor's " INSERT  " or "OVERTYPE " covers.
constexpr int kModeWordLength = 9;

}  // namespace

LineAnswer edit_line(int row, int col, int width, const char* initial) {
  char* work = work_buffer();
  if (work == nullptr) return {key::kEsc, {}};
  const std::string field_text(work, strnlen(work, kWorkBufferSize - 1));
  const TextBufferState field_layout = text_state();
  const EditorState field_editor = editor_state();

  LineAnswer answer{key::kEsc, {}};
  {
    console::SavedWindow mode_word(kModeRow, kModeCol, kModeRow, kModeCol + kModeWordLength - 1);
    console::set_cursor(row, col);
    console::set_position(row, col);
    console::put_underline(width);
    editor_state().field_code[0] = '\0';
    const auto w = static_cast<std::int16_t>(width);
    const console::TextGeometry line{
        w, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), w, w, 0, 0, 0, 0};
    screen_convert(line);
    init_text(initial);
    for (;;) {
      edit_text(text_state().cur.pos, true);
      const KeyCode k = console::get_key();
      if (k == key::kReturn || k == key::kEsc) {
        answer.key = k;
        break;
      }
    }
    answer.text.assign(work, strnlen(work, static_cast<std::size_t>(width)));
  }

  text_state() = field_layout;
  editor_state() = field_editor;
  std::memcpy(work, field_text.c_str(), field_text.size() + 1);
  return answer;
}

}  // namespace addendum
