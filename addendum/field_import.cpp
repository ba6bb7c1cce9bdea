// A section opened over the form: a comment field's text moved into its empty
// section, the section edited, and the text brought back into the field when
// it fits, or the field left with "See Attached Addendum.".
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "addendum/addendum_writer.h"
#include "addendum/line_chain.h"
#include "addendum/section_editor.h"
#include "addendum/sections.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/host_block.h"

namespace addendum {

namespace {

constexpr char kAttachedNote[] = "See Attached Addendum.";
constexpr char kCapitalNote[] = "SEE ATTACHED ADDENDUM.";
constexpr char kAddendumFull[] = "Addendum Full: Text Kept in Field";
constexpr int kPourLookBack = 10;    // characters searched back for a cut
constexpr int kShownLinesAbove = 8;  // lines shown above the last one
constexpr int kLastLineRow = 22;
constexpr int kImportRow = 24, kImportCol = 1, kImportCursorCol = 23;
constexpr int kImportColour = colour::kMessage;

// The field being edited, as the field editor named it to the text editor: its value (width + 1
// bytes) and the layout of its text, which the section editor's lines replace while it runs.
struct FieldLink {
  char* value = nullptr;
  int width = 0;
  TextBufferState layout{};

  bool valid() const { return value != nullptr; }
  // What the field takes: its width, and no more than its layout holds.
  int capacity() const {
    return layout.capacity > 0 && layout.capacity < width ? layout.capacity : width;
  }
};

FieldLink edited_field() {
  const EditorState& ed = editor_state();
  FieldLink field;
  if (ed.field_value == nullptr) return field;
  field.value = ed.field_value;
  field.width = static_cast<int>(ed.field_width);
  field.layout = text_state();
  return field;
}

void store_field_value(const FieldLink& field, const char* text) {
  if (!field.valid()) return;
  std::snprintf(field.value, static_cast<std::size_t>(field.capacity()) + 1, "%s", text);
}

// The field's layout back, and its text drawn from its value into the place that the window
// gave back as the field was left: emptied.
void redraw_field(const FieldLink& field) {
  if (!field.valid()) return;
  text_state() = field.layout;
  init_text(field.value);
}

bool host_flag(std::size_t offset) {
  return platform::host().attached() && platform::host().byte(offset) != 0;
}

// The field's text poured into the section from its empty last line `first` on.  All of it or
// nothing: when the pool runs out first, the lines poured are taken out again, `first` is left
// empty and the result is false, so that the text stays whole in the field.
bool pour_field_text(int section, int first, const char* text) {
  const char* p = text;
  int at = first;
  for (int guard = 0; *p != '\0' && guard < kPoolLines; ++guard) {
    const int length = static_cast<int>(std::strlen(p));
    const int width = static_cast<int>(kLineWidth);
    if (length <= width) {
      set_line_text(at, p, length);
      return true;
    }
    int cut = -1;
    for (int j = width - 1; j >= width - kPourLookBack; --j) {
      if (p[j] == ' ' || p[j] == '-') {
        cut = j;
        break;
      }
    }
    if (cut >= 0) {
      set_line_text(at, p, cut);
      p += cut + (p[cut] == ' ' ? 1 : 0);
    } else {
      set_line_text(at, p, width - 1);
      p += width - 1;
    }
    if (*p == '\0') return true;
    const int n = new_line_after(at, 0);
    if (n < 0) break;
    at = n;
  }
  if (*p == '\0') return true;
  while (valid_line(line(first).next)) remove_line(section, line(first).next);
  set_line_text(first, "", 0);
  return false;
}

// The addendum window closed again when the pool has no line for the section: the field keeps
// its text, and the key says so.
void refuse_for_want_of_lines(const FieldLink& field, bool with_field) {
  close_addendum_window();
  console::beep();
  if (!with_field) return;
  redraw_field(field);
  console::show_message(kAddendumFull);
}

bool ask_import() {
  console::put_text(kImportRow, kImportCol, "Import Addendum Field?", kImportColour);
  console::set_cursor(kImportRow, kImportCursorCol);
  console::beep();
  for (;;) {
    const KeyCode k = console::get_key();
    if (k == 'Y' || k == 'y') return true;
    if (k == 'N' || k == 'n') return false;
  }
}

// The section's lines from `first` on joined into one text; those lines leave
// the section (its first line stays, emptied).
std::string take_section_text(int section, int first) {
  std::string text;
  bool any = false;
  for (int cur = first, steps = 0; valid_line(cur) && steps < kPoolLines; ++steps) {
    const int next = line(cur).next;
    if (!has_flag(cur, LINE_RULER)) {
      if (any && (text.empty() || text.back() != ' ')) text += ' ';
      text += line(cur).text;
      any = true;
      if (cur == section_first(section)) {
        set_line_text(cur, "", 0);
      } else {
        remove_line(section, cur);
      }
    }
    cur = next;
  }
  return text;
}

void set_field_text(const FieldLink& field, char* buffer, const char* text) {
  store_field_value(field, text);
  std::snprintf(buffer, static_cast<std::size_t>(field.capacity()) + 1, "%s", text);
}

// After the section editor: the field takes the section's text back, gets the
// note, or loses a note that no text stands behind any more.
void settle_field(const FieldLink& field, int section, bool transferred, char* buffer) {
  const int first = first_text_line(section, 1);
  int chars = 0, lines = 0;
  for (int cur = first, steps = 0; valid_line(cur) && steps < kPoolLines;
       cur = line(cur).next, ++steps) {
    if (has_flag(cur, LINE_RULER)) continue;
    chars += line_length(cur);
    ++lines;
  }
  const char* note = host_flag(platform::hb::kCapitalsMode) ? kCapitalNote : kAttachedNote;
  const bool holds_note = strcasecmp(field.value, kAttachedNote) == 0;
  const bool may_receive =
      transferred || ((field.value[0] == '\0' || holds_note) && section_has_user_text(section));
  if (may_receive && chars > 0) {
    const bool fits = chars + lines < field.capacity();
    if (fits && (host_flag(platform::hb::kImportWithoutAsking) || ask_import())) {
      const std::string text = take_section_text(section, first);
      set_field_text(field, buffer, text.c_str());
    } else {
      set_field_text(field, buffer, note);
    }
  } else if (holds_note || may_receive) {
    // Nothing of the field's text is left in the section.
    set_field_text(field, buffer, "");
  }
}

}  // namespace

bool show_addendum_word(const char* code) {
  const int section = section_of_code(code);
  if (section < 0) return false;
  const int first = section_first(section);
  const bool has_text =
      valid_line(first) && (line(first).text[0] != '\0' || line(first).next != kNoLine);
  console::put_text(kTypeWordRow, kTypeWordCol, "ADDEND",
                    has_text ? colour::kCaption : colour::kNote);
  return true;
}

void open_section(char* buffer, int section, bool from_menu) {
  FieldLink field = from_menu ? FieldLink{} : edited_field();
  const bool with_field = field.valid();
  if (with_field) {
    store_field_value(field, buffer);
    cursor_to_field_start();
    reset_text_field();
    field.layout = text_state();
  }
  open_addendum_window();
  if (section_first(section) < 0) {
    const int n = alloc_line();
    if (n >= 0) append_line(section, n);
  }
  // No line to type into (none at all, or only rulers and default text with none left to add
  // after them), or too few free lines for the whole text: the text stays in the field, the
  // section as it was.
  const int first = first_text_line(section, 0);
  const bool pour =
      with_field && first >= 0 && line(first).text[0] == '\0' && line(first).next == kNoLine;
  if (first < 0 || (pour && !pour_field_text(section, first, buffer))) {
    refuse_for_want_of_lines(field, with_field);
    return;
  }
  const bool transferred = pour;
  // The end of the section: its last line with up to eight lines above it.
  SectionEditorState& st = section_editor_state();
  const int last = last_line(section);
  const int above = position_in_section(section, last);
  st.section = section;
  st.line = last;
  st.block_mode = kBlockNone;
  st.marks.drop();
  st.row = kLastLineRow - kShownLinesAbove + (above < kShownLinesAbove ? above : kShownLinesAbove);
  redraw_window();
  edit_section(buffer, section, last, line_length(last));
  if (with_field) settle_field(field, section, transferred, buffer);
  close_addendum_window();
  if (with_field) {
    redraw_field(field);
    show_addendum_word(editor_state().field_code);
  }
}

bool can_open_field_section() { return work_buffer() != nullptr; }

void open_field_section(int section) {
  if (work_buffer() != nullptr) open_section(work_buffer(), section, false);
}

}  // namespace addendum
