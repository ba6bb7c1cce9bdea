// The keys of one-character fields and of groups of boxes: help, emptying, marks by choice
// key, by quote and box number or by shifted digit, and free text over a type 3 group.
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "addendum/help.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/field_editor_internal.h"
#include "form/page_draw.h"
#include "form/screen_tables.h"

namespace form {

using namespace editor;

namespace {

constexpr char kShiftedDigits[] = "!@#$%^&*()";
constexpr int kMaxBoxNumber = 9;  // box numbers are shown as one digit

bool one_of(int k, std::initializer_list<int> keys) {
  for (int x : keys)
    if (k == x) return true;
  return false;
}

// 1-based position of a character key in a text, 0 when absent.
int position_in(const char* text, int k) {
  if (k <= 0 || k > 255) return 0;
  const char* p = std::strchr(text, k);
  return p != nullptr ? static_cast<int>(p - text) + 1 : 0;
}

void set_box(char* value, char mark) {
  value[0] = mark;
  value[1] = '\0';
}

void show_box(const FieldEntry& box, char c, int colour) {
  console::put_char_at(box.row, box.col, c, colour);
}

// Every box of the group empty and shown as "_"; with number set, as its number instead.
void empty_boxes(const FieldEntry* fields, char** values, int f, int n, bool numbers) {
  for (int i = 1; i <= n; ++i) {
    const FieldEntry& box = fields[f + i - 1];
    if (char* value = values[f + i - 1]) value[0] = '\0';
    const char c = numbers && i <= kMaxBoxNumber ? static_cast<char>('0' + i) : '_';
    show_box(box, c, colour::kEmpty);
  }
}

// Every box of the group as it stands: its mark in colour 7, "_" in colour 6 when empty.
void redraw_boxes(const FieldEntry* fields, char* const* values, int f, int n) {
  for (int i = 1; i <= n; ++i) {
    const FieldEntry& box = fields[f + i - 1];
    const char* value = values[f + i - 1];
    if (value != nullptr && value[0] != '\0')
      show_box(box, value[0], colour::kText);
    else
      show_box(box, '_', colour::kEmpty);
  }
}

// A one-character field: a printable key becomes its value.
int edit_char_field(const FieldEntry& field, char* value, int f, int k) {
  if (printable(k)) {
    show_box(field, static_cast<char>(k), colour::kText);
    set_box(value, static_cast<char>(k));
    return f + 1;
  }
  const bool ignored =
      one_of(k, {key::ctrl('a'), key::ctrl('e'), key::ctrl('f'), key::kReturn, key::ctrl('x'),
                 key::kF5, key::kF7, key::kF8, key::kF9, key::kUp, key::kLeft, key::kRight,
                 key::kDown, key::kCtrlLeft, key::kCtrlRight});
  if (!ignored) console::beep();
  return f;
}

// A type 3 head takes free text over its group's span.
int start_group_text(const FieldEntry* fields, char** values, int f, int n, int k) {
  const FieldEntry& head = fields[f];
  char* head_value = values[f];
  std::vector<std::string> before;
  for (int i = 1; i <= n; ++i) {
    const char* v = values[f + i - 1];
    before.emplace_back(v != nullptr ? v : "");
  }
  for (int i = 2; i <= n; ++i)
    if (char* box = values[f + i - 1]) box[0] = '\0';
  if (std::strlen(head_value) < 2) head_value[0] = '\0';
  field_editor_state().group_geometry = one_line_shape(head);
  const bool moves =
      one_of(k, {key::ctrl('d'), key::ctrl('s'), key::kF7, key::kF8, key::kLeft, key::kRight});
  if (!moves) console::push_key(static_cast<KeyCode>(k));
  const std::string text_before = head_value;
  edit_group_text(head_value);
  if (head_value[0] == '\0') {
    blank_group_span(fields, f, n);
    empty_boxes(fields, values, f, n, false);
  }
  // The text editing ended on the very key it was handed and took nothing
  // (Ctrl-C, Ctrl-R): handed to the group again, that key would go round
  // between the group and its text for ever.  It is dropped with a beep and
  // the group stays as it was.
  if (!moves && console::peek_key() == k && text_before == head_value) {
    console::get_key();
    console::beep();
    for (int i = 1; i <= n; ++i) {
      if (char* box = values[f + i - 1])
        std::strcpy(box, before[static_cast<std::size_t>(i - 1)].c_str());
    }
    if (std::strlen(head_value) < 2) redraw_boxes(fields, values, f, n);
  }
  return f;
}

}  // namespace

void edit_group_text(char* value) {
  const TextGeometry& g = field_editor_state().group_geometry;
  draw_text_blank(g);
  addendum::screen_convert(g);
  addendum::init_text(value);
  char* t = addendum::edit_text(0, true);
  const std::size_t capacity = g.capacity > 0 ? static_cast<std::size_t>(g.capacity) : 0;
  std::size_t len = std::strlen(t);
  if (len > capacity) len = capacity;
  std::memcpy(value, t, len);
  value[len] = '\0';
  put_blanks(kStatusRow, kModeWordCol, kGroupTextBlanks, colour::kEmpty);
}

int edit_box(const FieldEntry* fields, char** values, int f, int k, int n) {
  const FieldEntry& head = fields[f];
  const int type = head.type();
  if (k == key::kAltH) {
    show_help(kHelpFileName, on_grid() ? kHelpPageGrid : kHelpPageFields);
    return f;
  }
  if (one_of(k, {key::kReturn, key::ctrl('x'), key::kF9, key::kDown})) return f;
  if (k == ' ' || k == '0') {
    if (n < 1) n = 1;
    if (type == FIELD_GROUP_TEXT) blank_group_span(fields, f, n);
    empty_boxes(fields, values, f, n, k == '0');
    return f;
  }
  if (type == FIELD_CHAR) return edit_char_field(head, values[f], f, k);
  if (!is_group_head(type)) return f;

  const bool quotes = type == FIELD_GROUP || type == FIELD_GROUP_TEXT;
  char mark = 'X';
  int h = 0;
  if (quotes && k == '\'') {
    const KeyCode d = console::get_key();
    if (d >= '1' && d <= '9' && d - '0' <= n) {
      const FieldEntry& box = fields[f + (d - '0') - 1];
      console::set_cursor(box.row, box.col);
      const KeyCode m = console::get_key();
      if (!printable(m)) {
        console::beep();
        return f;
      }
      mark = static_cast<char>(m);
      h = d - '0';
    } else {
      // No box chosen: the key after the quote is kept for whatever follows.
      console::push_key(d);
    }
  } else {
    const int choice = head.layout < kChoiceStringCount ? head.layout : 0;
    h = position_in(choice_strings[choice], k);
    if (h > n) h = 0;  // a choice beyond the group's boxes marks nothing
  }

  if (h != 0) {
    if (type == FIELD_GROUP_TEXT) blank_group_span(fields, f, n);
    empty_boxes(fields, values, f, n, false);
    show_box(fields[f + h - 1], mark, colour::kText);
    set_box(values[f + h - 1], mark);
    return f + n;
  }
  const int j = quotes ? position_in(kShiftedDigits, k) : 0;
  if (j != 0) {
    if (j > n) {
      console::beep();
      return f;
    }
    if (type == FIELD_GROUP_TEXT) {
      blank_group_span(fields, f, n);
      if (std::strlen(values[f]) > 1) values[f][0] = '\0';  // the free text gives way
    }
    set_box(values[f + j - 1], 'X');
    redraw_boxes(fields, values, f, n);
    return f;
  }
  if (type == FIELD_GROUP_TEXT) return start_group_text(fields, values, f, n, k);
  empty_boxes(fields, values, f, n, true);
  console::beep();
  return f;
}

}  // namespace form
