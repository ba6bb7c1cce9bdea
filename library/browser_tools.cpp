// The browser's tools: blanking listed documents, printing the file, the questions before
// renumbering and sorting, and finding a text.
#include <cstdio>
#include <cstring>

#include "addendum/document_printer.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "library/browser.h"
#include "library/library_rewrite.h"
#include "library/library_state.h"
#include "library/number_list.h"

namespace library {

namespace {

constexpr int kQuestionColour = colour::kBox, kFindColour = colour::kBackground;
constexpr int kLabelColour = colour::kHighlight, kBusyColour = colour::kMessage;

}  // namespace

bool Browser::claimed() const {
  const form::FieldEditorState& es = form::field_editor_state();
  return scraps_ ? es.scraps_claimed : es.docs_claimed;
}

// Each listed document becomes four empty lines; it keeps its number until the file is
// renumbered or sorted.
bool Browser::blank_listed() {
  const DocLines blank(4);
  bool all = true;
  for (int n : list_numbers(library_state().command.number_text))
    all = write_doc(path_.c_str(), blank, n) >= 0 && all;
  return all;
}

void Browser::print_file() const {
  console::SavedWindow screen(0, 0, 24, 79);
  const std::size_t slash = path_.find_last_of('\\');
  const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  if (addendum::run_document_printer(name.c_str()) != 0) addendum::show_spawn_error();
}

// Asks until RETURN, N or Y (RETURN is N), beeping before each key.
bool Browser::confirm(const char* question, int cursor_col) const {
  console::SavedWindow screen(0, 0, 24, 79);
  const int d = (box_.height - 5) / 2;
  const int row = box_.top + d + 2;
  console::draw_box(19, box_.top + d, 59, box_.top + d + 4, "", kQuestionColour);
  console::put_text(row, 25, question, kQuestionColour);
  console::set_cursor(row, cursor_col);
  for (;;) {
    console::beep();
    switch (console::get_key()) {
      case 'Y':
      case 'y':
        return true;
      case 'N':
      case 'n':
      case key::kReturn:
        return false;
      default:
        break;
    }
  }
}

// F: a search text typed into a one-line field of 40 characters, then the search from the
// first document.
void Browser::find() {
  console::SavedWindow screen(0, 0, 24, 79);
  const int d = (box_.height - 5) / 2;
  const int row = box_.top + d + 2;
  console::draw_box(10, box_.top + d, 70, box_.top + d + 4, "", kFindColour);
  console::put_text(row, 12, "Doc Find String:", kLabelColour);
  console::set_cursor(row, 29);
  console::set_position(row, 29);
  console::put_underline(static_cast<int>(kSearchTextSize));
  found_ = 0;
  search_.clear();
  const auto width = static_cast<std::int16_t>(kSearchTextSize);
  addendum::screen_convert(
      form::TextGeometry{width, static_cast<std::uint8_t>(row), 29, width, width, 0, 0, 0, 0});
  addendum::init_text("");
  addendum::EditorState& ed = addendum::editor_state();
  const bool line_mode = ed.line_mode;
  KeyCode k = 0;
  do {
    ed.line_mode = false;
    addendum::edit_text(addendum::text_state().cur.pos, true);
    ed.line_mode = line_mode;
    k = console::get_key();
  } while (k != key::kReturn && k != key::kEsc);
  console::clear_keys();
  if (k == key::kReturn) {
    search_.assign(addendum::work_buffer(), strnlen(addendum::work_buffer(), kSearchTextSize));
    for (char& c : search_) c = static_cast<char>(capital(static_cast<unsigned char>(c)));
  }
  find_from_window();
}

// N: the next document after the last one found that holds the search text.
void Browser::find_next() {
  console::SavedWindow screen(0, 0, 24, 79);
  find_from_window();
}

void Browser::find_from_window() {
  if (search_.empty()) return;
  const int d = (box_.height - 5) / 2;
  const int row = box_.top + d + 2;
  console::draw_box(10, box_.top + d, 70, box_.top + d + 4, "", kFindColour);
  console::put_text(row, 31, "Searching...(   )", kBusyColour);
  const DocumentFile file = DocumentFile::load(path_.c_str());
  int last = found_;
  const int j = find_text(file, found_, search_, &last);
  char figure[12];
  std::snprintf(figure, sizeof figure, "%3d", last);
  console::put_text(row, 44, figure, kBusyColour);
  if (j != 0) {
    found_ = j;
    page_ = (j - 1) / box_.entries_per_page;
    library_state().command.number_text[0] = '\0';
    library_state().command.chosen = 0;
  }
  hit_ = found_ != 0;
}

}  // namespace library
