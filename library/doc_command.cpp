// The in-text document command: F6, Shift-F6 and Alt-F6 typed into a field's text, the
// number list typed after them, the store and fetch answers, and the two scrap marks.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "library/documents.h"
#include "library/library_state.h"
#include "library/number_list.h"
#include "library/text_redraw.h"

namespace library {

namespace {

constexpr char kCommandMark = '~';
constexpr int kMarkColour = colour::kHighlight, kTextColour = colour::kText;
constexpr int kEmptyColour = colour::kEmpty;
constexpr int kSavedRow = 24, kSavedCol = 50, kSavedColour = colour::kEmpty;

DocCommandState& cmd() { return library_state().command; }
bool for_scraps() { return (cmd().mode & kModeScrap) != 0; }

bool is_cursor_key(KeyCode k) {
  switch (k) {
    case key::kF5:
    case key::kF7:
    case key::kF8:
    case key::kF9:
    case key::kUp:
    case key::kDown:
    case key::kLeft:
    case key::kRight:
    case key::kCtrlLeft:
    case key::kCtrlRight:
      return true;
    default:
      return k == key::ctrl('a') || k == key::ctrl('d') || k == key::ctrl('e') ||
             k == key::ctrl('f') || k == key::ctrl('s') || k == key::ctrl('x');
  }
}

bool is_digit(KeyCode k) { return k >= '0' && k <= '9'; }

// Puts a character of the command into the text at the cursor.  It is always inserted, so
// that taking the command out again gives the text back as it was.
bool type_into_text(char ch) {
  addendum::TextBufferState& s = addendum::text_state();
  const int pos = s.cur.pos;
  if (addendum::insert_char(ch, pos) == 0) return false;
  redraw_text_to(pos + 1);
  return true;
}

// The command's mark '~', counted as one of its characters.
void type_mark() {
  if (type_into_text(kCommandMark)) ++cmd().count;
}

// A digit or comma of the number list (which counts it), also typed into the text; false
// when the list or the text refuses it.
bool take_number_key(KeyCode k) {
  if (!doc_number_key(k)) return false;
  if (type_into_text(static_cast<char>(k))) return true;
  doc_number_key(key::kBackspace);
  return false;
}

// The same, a refused key beeping.
int number_into_text(KeyCode k) {
  if (!take_number_key(k)) console::beep();
  return kDocConsumed;
}

// Backspace over the last number character: out of the list and out of the text.
int number_backspace() {
  addendum::TextBufferState& s = addendum::text_state();
  if (!doc_number_key(key::kBackspace) || s.cur.pos == 0) return kDocConsumed;
  addendum::delete_before(s.cur.pos);
  redraw_text_to(s.cur.pos - 1);
  return kDocConsumed;
}

void reset_numbers() {
  cmd().number_text[0] = '\0';
  cmd().chosen = 0;
}

void show_status() {
  if (for_scraps())
    show_scrap_status();
  else
    show_doc_status();
}

// The command ends: back to idle, its text out of the field's text, the status cleared.
int finish(int answer) {
  cmd().state = kIdle;
  remove_command_text();
  clear_doc_status();
  // The browser opens over the field: it shows the text without the command.
  if (answer == kDocBrowse) redraw_text_to(addendum::text_state().cur.pos);
  return answer;
}

// Scraps: the typed command leaves the text and the marks are set next.
int to_marking(int answer) {
  remove_command_text();
  redraw_text_to(addendum::text_state().cur.pos);
  cmd().state = kMarking;
  return answer;
}

int start(KeyCode* key, bool scrap) {
  DocCommandState& c = cmd();
  std::snprintf(c.field_code, sizeof c.field_code, "%s", addendum::editor_state().field_code);
  c.mode = scrap || *key == key::alt_fn(6) ? kModeScrap : 0;
  reset_numbers();
  if (*key == key::alt_fn(6)) {
    set_scrap_mark();
    show_scrap_status();
    c.state = kMarking;
    return kDocConsumed;
  }
  if (*key != key::kF6 && *key != key::shift_fn(6)) return kDocGoOn;
  show_status();
  c.state = kStarted;
  type_mark();
  return kDocConsumed;
}

int typing_number(KeyCode k) {
  DocCommandState& c = cmd();
  if (is_digit(k) || k == ',') return number_into_text(k);
  if (is_cursor_key(k) && for_scraps()) return to_marking(kDocGoOn);
  if (k == key::kReturn) {
    c.chosen = first_number(c.number_text);
    return finish(kDocBrowse);
  }
  if (k == key::kBackspace && c.number_text[0] != '\0') return number_backspace();
  return finish(kDocChanged);
}

int after_first(KeyCode k) {
  DocCommandState& c = cmd();
  if (k == key::kF6) {
    c.state = kStoring;
    type_mark();
    return kDocConsumed;
  }
  if (is_digit(k)) {
    c.state = kNumber;
    return number_into_text(k);
  }
  if (k == key::kReturn) return finish(kDocBrowse);
  return finish(kDocChanged);
}

int after_second(KeyCode k) {
  DocCommandState& c = cmd();
  c.mode |= kModeStore;
  if (k == key::kF6) {
    c.chosen = -1;
    if (for_scraps()) {
      clear_doc_status();
      return to_marking(kDocConsumed);
    }
    return finish(kDocComplete);
  }
  if (is_cursor_key(k) && for_scraps()) return to_marking(kDocGoOn);
  if (k == key::kReturn) {
    // RETURN straight after the second F6 stores the text as a new document.
    c.chosen = -1;
    const int answer = finish(kDocComplete);
    if (for_scraps()) {
      redraw_text_to(addendum::text_state().cur.pos);
      finish_scrap();
    }
    return answer;
  }
  c.state = kNumber;
  return typing_number(k);
}

int marking(KeyCode k) {
  DocCommandState& c = cmd();
  if (is_cursor_key(k)) return kDocGoOn;
  if (k == key::alt_fn(6)) {
    set_scrap_mark();
    if (c.marks[1].pos >= 0) c.state = kMarked;
    return kDocConsumed;
  }
  c.state = kIdle;
  clear_scrap_marks();
  clear_doc_status();
  return kDocGoOn;
}

int marked(KeyCode k) {
  DocCommandState& c = cmd();
  if (k == key::kReturn) {
    c.mode |= kModeStore;
    c.chosen = c.number_text[0] != '\0' ? first_number(c.number_text) : -1;
    if (c.chosen == 0) c.chosen = -1;
    const int answer = finish(kDocComplete);
    redraw_text_to(addendum::text_state().cur.pos);
    finish_scrap();
    return answer;
  }
  // A digit the number list refuses ends the command as any other key does.
  if (is_digit(k) && take_number_key(k)) return kDocConsumed;
  c.state = kIdle;
  remove_command_text();
  redraw_text_to(addendum::text_state().cur.pos);
  clear_scrap_marks();
  clear_doc_status();
  return kDocGoOn;
}

}  // namespace

int doc_command(KeyCode* key, bool scrap) {
  DocCommandState& c = cmd();
  if (c.state == kContinuing) c.state = kIdle;
  // Marking a scrap lets the cursor keys through, and they may leave the field: a command
  // begun in another field is over.
  if (c.state != kIdle && std::strcmp(c.field_code, addendum::editor_state().field_code) != 0) {
    reset_doc_command();
    clear_doc_status();
  }
  switch (c.state) {
    case kIdle:
      return start(key, scrap);
    case kStarted:
      return after_first(*key);
    case kStoring:
      return after_second(*key);
    case kNumber:
      return typing_number(*key);
    case kMarking:
      return marking(*key);
    case kMarked:
      return marked(*key);
    default:
      c.state = kIdle;
      return kDocGoOn;
  }
}

bool doc_command_active() { return cmd().state != kIdle && cmd().state != kContinuing; }

bool doc_number_key(KeyCode k) {
  DocCommandState& c = cmd();
  const std::size_t length = std::strlen(c.number_text);
  if (k == key::kBackspace) {
    if (length == 0) return false;
    c.number_text[length - 1] = '\0';
    if (c.count > 0) --c.count;
    return true;
  }
  if (length >= kNumberTextSize) return false;
  if (k == ',') {
    c.number_text[length] = ',';
  } else if (is_digit(k)) {
    const char* last = std::strrchr(c.number_text, ',');
    last = last != nullptr ? last + 1 : c.number_text;
    long value = 0;
    for (const char* p = last; *p != '\0'; ++p) value = value * 10 + (*p - '0');
    if (value * 10 + (k - '0') > kMaxDocuments) return false;
    c.number_text[length] = static_cast<char>(k);
  } else {
    return false;
  }
  c.number_text[length + 1] = '\0';
  ++c.count;
  return true;
}

void remove_command_text() {
  DocCommandState& c = cmd();
  addendum::TextBufferState& s = addendum::text_state();
  const char* buf = addendum::work_buffer();
  int pos = buf != nullptr ? std::min<int>(s.cur.pos, static_cast<int>(std::strlen(buf))) : 0;
  for (; c.count > 0 && pos > 0; --c.count) addendum::delete_before(pos--);
  c.count = 0;
  s.cur.pos = pos;
  s.layout_clean = false;
}

void set_scrap_mark() {
  DocCommandState& c = cmd();
  if (c.marks[0].pos >= 0 && c.marks[1].pos >= 0) {
    clear_scrap_marks();
    return;
  }
  ScrapMark& m = c.marks[c.marks[0].pos >= 0 ? 1 : 0];
  const addendum::TextBufferState& s = addendum::text_state();
  const char* buf = addendum::work_buffer();
  const int length = buf != nullptr ? static_cast<int>(std::strlen(buf)) : 0;
  m.pos = std::min(s.cur.pos, length);
  m.ch = m.pos < length ? buf[m.pos] : '\0';
  m.row = s.cur.row;
  m.col = s.cur.col;
  addendum::text_state().marks[&m - c.marks] = m.pos;
  console::put_char_at(m.row, m.col, m.ch != '\0' ? m.ch : '_', kMarkColour);
}

void clear_scrap_marks() {
  DocCommandState& c = cmd();
  for (int i = 0; i < 2; ++i) {
    ScrapMark& m = c.marks[i];
    if (m.pos < 0) continue;
    // A field laid out again since (another field, or the same one entered anew) shows the
    // character plainly already.
    if (addendum::text_state().marks[i] != m.pos) {
      m = ScrapMark{};
      continue;
    }
    if (m.ch != '\0')
      console::put_char_at(m.row, m.col, m.ch, kTextColour);
    else
      console::put_char_at(m.row, m.col, '_', kEmptyColour);
    m = ScrapMark{};
    addendum::text_state().marks[i] = -1;
  }
}

void finish_scrap() {
  DocCommandState& c = cmd();
  char path[addendum::kPathBufferSize];
  scrap_file_path(path, sizeof path);
  char* buf = addendum::work_buffer();
  if ((c.mode & kModeStore) == 0) {
    const std::optional<DocLines> lines = read_doc(path, c.chosen);
    if (buf != nullptr && lines && !lines->empty() &&
        std::strlen(buf) + (*lines)[0].size() < addendum::kWorkBufferSize) {
      addendum::TextBufferState& s = addendum::text_state();
      const int pos = std::min<int>(s.cur.pos, static_cast<int>(std::strlen(buf)));
      std::memmove(buf + pos + (*lines)[0].size(), buf + pos, std::strlen(buf + pos) + 1);
      std::memcpy(buf + pos, (*lines)[0].data(), (*lines)[0].size());
      s.cur.pos = pos + static_cast<int>((*lines)[0].size());
      redraw_text_to(s.cur.pos);
    }
    return;
  }
  const ScrapMark& a = c.marks[0];
  const ScrapMark& b = c.marks[1];
  const int length = buf != nullptr ? static_cast<int>(std::strlen(buf)) : 0;
  if (!form::field_editor_state().scraps_claimed || a.pos < 0 || b.pos < 0 || length == 0) {
    console::beep();
    c.state = kIdle;
  } else {
    const int low = std::min(a.pos, b.pos);
    const int high = std::min(std::max(a.pos, b.pos), length - 1);
    const DocLines scrap{std::string(buf + low, static_cast<std::size_t>(high - low + 1))};
    const int result = write_doc(path, scrap, c.chosen < 0 ? 0 : c.chosen);
    if (result >= 0) {
      char text[32];
      std::snprintf(text, sizeof text, "<Scrap saved as %d>", result + 1);
      console::put_text(kSavedRow, kSavedCol, text, kSavedColour);
    } else {
      console::beep();
    }
  }
  clear_scrap_marks();
}

void reset_doc_command() {
  library_state().command = DocCommandState{};
  addendum::text_state().marks[0] = addendum::text_state().marks[1] = -1;
}

const char* number_list() { return cmd().number_text; }
int chosen_number() { return cmd().chosen; }

}  // namespace library
