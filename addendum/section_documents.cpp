// F6 and Shift-F6 in the section editor: the number list of stored documents
// or scraps asked on the window's top row, and their text poured in at the
// cursor.
#include <cstring>
#include <string>
#include <vector>

#include "addendum/documents.h"
#include "addendum/paragraph_reflow.h"
#include "addendum/section_editor_internal.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/dos_files.h"

namespace addendum {

namespace {

SectionEditorState& S() { return section_editor_state(); }

constexpr int kPromptCol = 1, kListCol = 22;
constexpr int kListSize = 57;
constexpr int kPromptColour = colour::kMessage, kListColour = colour::kText;
constexpr int kListEmptyColour = colour::kEmpty;

// Reads the list of numbers on the top border; false when cancelled with Esc.
bool ask_numbers(bool scrap, std::string* list) {
  console::put_text(kTopBorderRow, kPromptCol,
                    scrap ? "   Scraps Available: " : "Documents Available: ", kPromptColour);
  for (int i = 0; i < kListSize; ++i) {
    console::put_char_at(kTopBorderRow, kListCol + i, '_', kListEmptyColour);
  }
  for (;;) {
    console::set_cursor(kTopBorderRow, kListCol + static_cast<int>(list->size()));
    const KeyCode k = console::get_key();
    if (k == key::kReturn) return true;
    if (k == key::kEsc) return false;
    if (k == key::kBackspace && !list->empty()) {
      list->pop_back();
      console::put_char_at(kTopBorderRow, kListCol + static_cast<int>(list->size()), '_',
                           kListEmptyColour);
    } else if (((k >= '0' && k <= '9') || k == ',') && list->size() < kListSize) {
      console::put_char_at(kTopBorderRow, kListCol + static_cast<int>(list->size()),
                           static_cast<char>(k), kListColour);
      list->push_back(static_cast<char>(k));
    } else {
      console::beep();
    }
  }
}

// The documents' text, one blank between documents and between their lines.
std::string documents_text(const char* path, const std::string& list) {
  std::string text;
  for (const std::vector<std::string>& lines :
       library::library_read_documents(path, list.c_str())) {
    for (const std::string& l : lines) {
      if (l.empty()) continue;
      if (!text.empty()) text += ' ';
      text += l;
    }
  }
  return text;
}

}  // namespace

namespace section {

// Pours a text in at the cursor: the rest of the line moves to a new line
// first, the text fills the line to column 76 and goes on in new lines.  Stops
// when the pool runs out, and then answers false.  The cursor ends after the
// text.
bool pour_at_cursor(const std::string& text) {
  SectionEditorState& st = S();
  const int cur = st.line;
  const std::uint8_t flags = line(cur).flags;
  const int length = line_length(cur);
  const int col = st.col < length ? st.col : length;
  bool tail = false;
  if (col < length) {
    const int rest = new_line_after(cur, flags);
    if (rest < 0) return false;
    set_line_text(rest, line(cur).text + col, length - col);
    set_line_text(cur, line(cur).text, col);
    tail = true;
  }
  line(cur).flags &= static_cast<std::uint8_t>(~LINE_PARA_END);
  const auto inner = static_cast<std::uint8_t>(flags & ~LINE_PARA_END);
  int at = cur;
  std::size_t done = 0;
  while (done < text.size()) {
    const int used = line_length(at);
    const int take = fitting_prefix(text.c_str() + done, static_cast<int>(text.size() - done),
                                    kFillColumns - used, used == 0);
    char joined[kLineTextSize + kLineTextSize];
    std::memcpy(joined, line(at).text, static_cast<std::size_t>(used));
    std::memcpy(joined + used, text.c_str() + done, static_cast<std::size_t>(take));
    set_line_text(at, joined, used + take);
    done += static_cast<std::size_t>(take);
    if (done >= text.size()) break;
    const int n = new_line_after(at, inner);
    if (n < 0) break;
    at = n;
  }
  const bool whole = done >= text.size();
  // Without a moved rest the paragraph end goes to the last line of the text.
  if (!tail) line(at).flags |= flags & LINE_PARA_END;
  st.line = at;
  st.col = line_length(at);
  return whole;
}

void insert_documents(bool scrap) {
  SectionEditorState& st = S();
  char path[kPathBufferSize];
  // The beginning and ending sections have no field code, so no document file of their own.
  if (!library::library_file_path(editor_state().field_code, scrap, path, sizeof path) ||
      !platform::dos_exists(path)) {
    console::put_text(kTopBorderRow, kPromptCol, "No Documents Available", kPromptColour);
    // The message stands until the next key, which then acts as usual.
    const KeyCode k = console::get_key();
    redraw_borders();
    console::push_key(k);
    return;
  }
  std::string list;
  const bool taken = ask_numbers(scrap, &list);
  redraw_borders();
  if (!taken) return;
  if (list.empty()) {
    console::SavedWindow screen(0, 0, 24, 79);
    library::library_browse(path, scrap, &list);
  }
  const std::string text = documents_text(path, list);
  if (text.empty()) return;
  const int top = top_position();
  const bool whole = pour_at_cursor(text);
  st.block_mode = kBlockNone;
  TextPoint c = cursor();
  reflow_paragraph(st.section, paragraph_start(st.line), -1, &st.marks, &c);
  show_point(c, top);
  // The pool ran out before the documents were all in: the rest is left out, and the key says
  // so as Enter and Alt-I do when no line is left.
  if (!whole) console::beep();
}

}  // namespace section

}  // namespace addendum
