// The browser: a box shaped after the field, listing a library file's documents page by page
// as the field would show them, with the number list typed at its foot and the keys that page,
// choose and manage the file.
#include "library/browser.h"

#include <cstdio>
#include <cstring>

#include "addendum/help.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "library/documents.h"
#include "library/field_values.h"
#include "library/library_state.h"
#include "library/number_list.h"

namespace library {

namespace {

constexpr int kBoxColour = colour::kBackground, kCaptionColour = colour::kCaption;
constexpr int kTextColour = colour::kText, kHitColour = colour::kNote;
constexpr int kPromptColour = colour::kHighlight, kMessageColour = colour::kMessage;
// The prompt "Enter Document Number:" is 22 characters from column 2, so it ends at column 23 and
// column 24 stays blank before the list at 25; a longer prompt needs a larger kListCol.
constexpr int kNumberCol = 1, kPromptCol = 2, kListCol = 25;

// The field the browser is shaped after; a stand-in one-line field when there is none.
BrowserField browser_field() {
  // Static because BrowserField keeps pointers to them, which must stay valid after this function
  // returns.
  static const form::FieldEntry kNoField{0, 0, "", 0, 0, 0, 31, 0, 0};
  static const form::TextGeometry kNoGeometry[1] = {};
  const form::ModuleState& st = form::state();
  BrowserField f;
  const int index = current_field_index();
  if (index < 0) {
    f.fields = &kNoField;
    f.geometries = kNoGeometry;
    return f;
  }
  f.fields = current_fields();
  f.geometries = current_geometries();
  f.index = index;
  f.page = st.current_page;
  f.subscreen = st.current_subscreen;
  return f;
}

// Leaves the command's count alone; run() and the number keys set that to 0 themselves.
void clear_number_list() {
  DocCommandState& c = library_state().command;
  c.number_text[0] = '\0';
  c.chosen = 0;
}

// A line cut to a geometry's capacity, drawn through the text buffer as the field draws it.
void draw_through(form::TextGeometry g, int row, const std::string& line) {
  // The geometry is passed by value, so moving it to the entry's row does not touch the field's
  // own table. A capacity of zero or less draws an empty text.
  g.row = static_cast<std::uint8_t>(row);
  g.next_row = static_cast<std::uint8_t>(row + 1);
  const std::size_t capacity = g.capacity > 0 ? static_cast<std::size_t>(g.capacity) : 0;
  addendum::screen_convert(g);
  addendum::init_text(line.substr(0, capacity).c_str());
}

}  // namespace

Browser::Browser(const char* path, bool scraps)
    : path_(path != nullptr ? path : ""), scraps_(scraps), field_(browser_field()) {
  box_ = shape_browser(scraps, field_);
}

// Loads the file anew on every call, so blanking, renumbering or sorting shows at the next redraw.
// Gives false only for a file without documents, after waiting for a key; run() and act() then end
// the browser with 0.
bool Browser::draw_page() {
  file_ = DocumentFile::load(path_.c_str());
  if (file_.status() == FileStatus::kBadVersion)
    console::show_message("Error...Bad Document Version Number.");
  const int count = file_.count();
  char title[64];
  if (scraps_)
    std::snprintf(title, sizeof title, "VIEW SCRAPS, %d Available", count);
  else
    std::snprintf(title, sizeof title, "VIEW DOCUMENTS (%s), %d Available",
                  addendum::editor_state().field_code, count);
  const BrowserBox& b = box_;
  console::draw_box(b.left, b.top, b.left + b.width, b.top + b.height, title, kBoxColour);
  if (b.layout == EntryLayout::kAddress) {
    static const char* const kHeads[] = {"City", "County", "State", "Zip"};
    static const char* const kRules[] = {"----", "------", "-----", "---"};
    static const int kCols[] = {6, 27, 45, 53};
    for (int i = 0; i < 4; ++i) {
      console::put_text(b.top + 2, b.left + kCols[i], kHeads[i], kCaptionColour);
      console::put_text(b.top + 3, b.left + kCols[i], kRules[i], kCaptionColour);
    }
  }
  const int per_page = b.entries_per_page;
  // Once paging back has left the found document on a later page, the found position moves to the
  // first entry of the page asked for. With 4 entries a page, found_ 10 lies on page 2; at page_ 0
  // it becomes 1.
  if (found_ > 0 && (found_ - 1) / per_page > page_) found_ = page_ * per_page + 1;
  if (count == 0) {
    console::put_text(b.top + b.header_rows, b.left + 2, "No documents available.", kMessageColour);
    console::put_text(b.top + b.header_rows + 3, b.left + 2, "Press any key to exit",
                      kMessageColour);
    console::get_key();
    return false;
  }
  // Pages count from 0 and documents from 1. Callers may set page_ too high, so it is brought back
  // here: with 9 documents at 4 a page, page 3 starts past the end (12 >= 9) and becomes (9 - 1) /
  // 4 = 2. The count is not zero at this point.
  if (page_ * per_page >= count) page_ = (count - 1) / per_page;
  // Stays false when the last page is exactly full; a further page down is then caught by the
  // limit on page_ above.
  end_ = false;
  for (int k = 0; k < per_page; ++k) {
    const int j = page_ * per_page + 1 + k;
    if (j > count) {
      end_ = true;
      break;
    }
    draw_entry(k, j, file_.lines_of(j));
  }
  return true;
}

void Browser::draw_entry(int k, int number, const DocLines& lines) {
  const BrowserBox& b = box_;
  const int e = b.top + b.header_rows + k * b.lines_per_entry;
  const int col = b.left + kEntryIndent;
  // Leaves out the indent and the column of the right border.
  const int room = b.width - kEntryIndent - 1;
  char text[96];
  std::snprintf(text, sizeof text, "%3d:", number);
  const bool hit = hit_ && number == found_;
  // The mark lasts for one drawing: the next redraw shows the number in the caption colour again.
  if (hit) hit_ = false;
  console::put_text(e, b.left + kNumberCol, text, hit ? kHitColour : kCaptionColour);
  // A document may have fewer lines than the layout shows; the missing ones are drawn as empty
  // text.
  const auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  switch (b.layout) {
    case EntryLayout::kAddress:
      // The widths 20, 17 and 7, each with one blank after it, match the steps 21, 18 and 8
      // between the heads in draw_page(); change both together.
      std::snprintf(text, sizeof text, "%-20.20s %-17.17s %-7.7s %-14.14s", line(0).c_str(),
                    line(1).c_str(), line(2).c_str(), line(3).c_str());
      console::put_text(e, col, text, kTextColour);
      break;
    case EntryLayout::kGeometry:
      draw_through(b.geometry, e, line(0));
      break;
    case EntryLayout::kPlain:
      console::put_text_max(e, col, line(0).c_str(), kTextColour, room);
      break;
    case EntryLayout::kMultiField: {
      int offset = 0;
      for (int i = 0; i < b.multi_lines && i < static_cast<int>(lines.size()); ++i) {
        // Line i belongs to the field i places after the current one, so the loop also stops at
        // the end of the field table or when the entry's rows are used up.
        const form::FieldEntry& f = field_.fields[field_.index + i];
        if (f.is_end() || offset >= b.lines_per_entry) break;
        form::TextGeometry g{};
        if (multi_field_geometry(f, field_.geometries, &g)) {
          g.column = g.continuation_column = static_cast<std::uint8_t>(col);
          draw_through(g, e + offset, lines[static_cast<std::size_t>(i)]);
          // Moves down by the rows the field takes: a capacity of 150 at a continuation width of
          // 50 takes 3, and a field without continuation takes 1.
          offset += g.continuation_width > 0 ? g.capacity / g.continuation_width : 1;
        } else {
          console::put_text_max(e + offset, col, lines[static_cast<std::size_t>(i)].c_str(),
                                kTextColour, room);
          offset += 1;
        }
      }
      break;
    }
  }
}

void Browser::draw_prompt() const {
  const BrowserBox& b = box_;
  const int row = b.top + b.height - 1;
  const int room = b.width - kListCol;
  console::put_text(row, b.left + kPromptCol, "Enter Document Number:", kPromptColour);
  char blanks[96];
  // Blanks the whole list area first, or a list shortened by Backspace would leave its old last
  // characters on the screen.
  std::memset(blanks, ' ', static_cast<std::size_t>(room));
  blanks[room] = '\0';
  console::put_text(row, b.left + kListCol, blanks, kTextColour);
  const char* list = library_state().command.number_text;
  const int shown = std::min<int>(static_cast<int>(std::strlen(list)), room);
  console::put_text_max(row, b.left + kListCol, list, kTextColour, shown);
  console::set_cursor(row, b.left + kListCol + shown);
}

// Gives the number chosen with Return, or 0 after Esc or when there is nothing to list. The prompt
// is drawn before each key, so the list shows what was just typed.
int Browser::run() {
  DocCommandState& c = library_state().command;
  clear_number_list();
  c.count = 0;
  if (!draw_page()) return 0;
  for (;;) {
    draw_prompt();
    int result = 0;
    if (act(console::get_key(), &result)) return result;
  }
}

// True ends the browser with *result; false waits for the next key. Within the switch, break means
// the key was refused and leads to the beep at the end, while a direct return is silent.
bool Browser::act(KeyCode key, int* result) {
  const int per_page = box_.entries_per_page;
  const auto redraw = [this, result]() {
    if (draw_page()) return false;
    *result = 0;
    return true;
  };
  switch (key) {
    case key::kUp:
    case key::kF5:
    case key::ctrl('e'):
    case key::kPgUp:
      if (page_ == 0) break;
      --page_;
      return redraw();
    case key::kDown:
    case key::kF9:
    case key::ctrl('x'):
    case key::kPgDn:
      if (end_) break;
      ++page_;
      return redraw();
    case key::kHome:
      if (page_ == 0) break;
      page_ = 0;
      return redraw();
    case key::kEnd:
      if ((file_.count() - 1) / per_page <= page_) break;
      page_ = (file_.count() - 1) / per_page;
      return redraw();
    case key::kReturn:
      *result = first_number(library_state().command.number_text);
      return true;
    case key::kEsc:
      *result = 0;
      return true;
    case key::kDel:
    case key::ctrl('g'):
      // Blanking does not ask for the claim of the status line; a file that another copy
      // holds is not written all the same, and that is told with a beep.
      if (!blank_listed()) console::beep();
      clear_number_list();
      return redraw();
    case 'V':
    case 'v': {
      const int n = first_number(library_state().command.number_text);
      // Document 9 at 4 a page is on page (9 - 1) / 4 = 2; a number past the last document ends on
      // the last page through draw_page().
      if (n > 0) page_ = (n - 1) / per_page;
      clear_number_list();
      return redraw();
    }
    case key::kAltP:
      print_file();
      return false;
    case 'R':
    case 'r':
    case 'A':
    case 'a': {
      if (!claimed()) break;
      const bool renumber = key == 'R' || key == 'r';
      // An answer of no keeps the typed list and the page as they are, without a beep.
      if (!(renumber ? confirm("Renumber Documents <Y/N>? N", 51)
                     : confirm("Alphabetize Documents <Y/N>? N", 54)))
        return false;
      if (renumber)
        renumber_library(path_.c_str());
      else
        sort_library(path_.c_str());
      // The typed numbers referred to the old order, so they must not outlive the rewrite.
      clear_number_list();
      return redraw();
    }
    case 'F':
    case 'f':
      find();
      return redraw();
    case 'N':
    case 'n':
      find_next();
      return redraw();
    case key::kAltH:
      form::show_help(form::kHelpFileName, form::kHelpPageDocuments);
      return false;
    default:
      if ((key >= '0' && key <= '9') || key == ',' || key == key::kBackspace) {
        if (!doc_number_key(key)) console::beep();
        // The list text may have changed, so a count from an earlier list no longer holds.
        library_state().command.count = 0;
        return false;
      }
      break;
  }
  console::beep();
  return false;
}

int browse_library(const char* path, bool scraps) {
  // The browser draws its documents through the text buffer: the text being edited and its
  // layout are given back afterwards.
  const addendum::TextBufferState layout = addendum::text_state();
  // A copy of the text, not the pointer, because drawing entries overwrites the buffer itself.
  std::string text;
  if (addendum::work_buffer() != nullptr) text = addendum::work_buffer();
  const int chosen = Browser(path, scraps).run();
  addendum::text_state() = layout;
  if (addendum::work_buffer() != nullptr)
    std::snprintf(addendum::work_buffer(), addendum::kWorkBufferSize, "%s", text.c_str());
  return chosen;
}

}  // namespace library
