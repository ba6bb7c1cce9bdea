// Alt-X off the grid: every sub-screen of the current page letter taken from another report,
// field by field with the exit triggers, the addendum sections of its comment fields when the
// appraiser wants them, and the draw triggers of the screen on view.
#include <cstring>
#include <string>

#include "addendum/addendum_file.h"
#include "addendum/extract.h"
#include "addendum/line_pool.h"
#include "addendum/sections.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/extract_box.h"
#include "form/extract_source.h"
#include "form/field_editor.h"
#include "form/field_editor_internal.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/recalc.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/key_codes.h"
#include "platform/screen_memory.h"

namespace form {

namespace {

// Whether the addendum sections of the copied fields come along: not asked yet, yes, no.
enum class SectionsWanted { kAsk, kYes, kNo };

// A group head of type 2 or 3 holding a text shows it over its boxes, which are then not drawn.
bool head_shows_text(const FieldEntry* fields, char* const* values, int head) {
  const int type = fields[head].type();
  return (type == FIELD_GROUP || type == FIELD_GROUP_TEXT) && values[head] != nullptr &&
         std::strlen(values[head]) > 1;
}

// Field j of the screen on view in its resting look, as drawing the page shows it.
void draw_copied_field(int row, int j, int head) {
  const FieldEntry* fields = screen_table[row].fields;
  char** values = row_values(row);
  const int type = fields[j].type();
  if (type == FIELD_HIDDEN) return;
  if (type == FIELD_BOX && head != j && head_shows_text(fields, values, head)) return;
  if (type == FIELD_GROUP_TEXT) editor::blank_group_span(fields, j, group_size(fields, j));
  draw_field(fields, values, j, screen_table[row].geometries);
}

// The section of a copied field's code is taken from the source's addendum file (null when
// its path does not fit) once the appraiser has said yes (asked at the first such field).
// False when the appraiser wants the sections and the file does not read whole: the extract
// is refused, and no section has been released.
bool take_section(const char* code, const addendum::OtherAddendum* file, SectionsWanted* wanted) {
  const int section = addendum::section_of_code(code);
  if (section < 0 || *wanted == SectionsWanted::kNo) return true;
  if (*wanted == SectionsWanted::kAsk) {
    ExtractBox box(kExtractSectionTitle);
    const char answer = box.ask_letter(kAddendumQuestion, "YN");
    *wanted = answer == 'Y' ? SectionsWanted::kYes : SectionsWanted::kNo;
    if (*wanted == SectionsWanted::kNo) return true;
  }
  if (file == nullptr) return true;
  if (file->state == addendum::OtherAddendumState::kDamaged) {
    show_bad_report(kExtractSectionTitle, kBadAddendum);
    return false;
  }
  addendum::load_other_section(*file, section);
  return true;
}

// The open report's values, the field editor's state and the screen before the copy, put back
// when the extract is refused half-way: nothing of it is then left.
class BeforeCopy {
 public:
  BeforeCopy() : editor_(field_editor_state()), cells_(platform::screen_memory().cells) {
    keep_open_values(&values_);
    console::read_cursor(&cursor_row_, &cursor_col_);
  }
  void put_back() const {
    put_back_open_values(values_);
    field_editor_state() = editor_;
    platform::screen_memory().cells = cells_;
    console::set_cursor(cursor_row_, cursor_col_);
  }

 private:
  SourceReport values_;
  FieldEditorState editor_;
  decltype(platform::ScreenMemory::cells) cells_;
  int cursor_row_ = 0, cursor_col_ = 0;
};

// Every value table of the page letter from the source, field by field: the field is entered
// as the editor enters it (its texts kept for the triggers' changed test), takes the source's
// value, and is left with Enter through the exit triggers, which draw only on the screen that
// is on view.  False when the extract was refused at the addendum question.
bool copy_section(const SourceReport& source, const addendum::OtherAddendum* file, int letter,
                  int page_sub) {
  ModuleState& st = state();
  SectionsWanted wanted = SectionsWanted::kAsk;
  for (int i = 0;; ++i) {
    const int row = screen_row(static_cast<char>(letter), i);
    const int table = value_table_of_row(row);
    if (table < 0) return true;
    const FieldEntry* fields = screen_table[row].fields;
    char** values = row_values(row);
    const bool on_view = i == page_sub;
    for (int j = 0; !fields[j].is_end(); ++j) {
      int head = j;
      while (head > 0 && fields[head].type() == FIELD_BOX) --head;
      st.current_page = letter;
      st.current_subscreen = i;
      st.current_screen = row;
      st.current_field = -1;
      snapshot_field(fields, values, head);
      st.current_field = head;
      const std::string& text = source.value(table, j);
      const std::size_t length = strnlen(text.c_str(), fields[j].width);
      std::memcpy(values[j], text.c_str(), length);
      values[j][length] = '\0';
      calc::set_redraw_enabled(on_view);
      calc::run_exit_triggers(-1, key::kReturn);
      if (on_view) draw_copied_field(row, j, head);
      char code[kEditorCodeSize];
      field_code(row, j, code, sizeof code);
      if (!take_section(code, file, &wanted)) return false;
    }
  }
}

}  // namespace

void extract_section() {
  char path[addendum::kPathBufferSize];
  {
    ExtractBox box(kExtractSectionTitle);
    if (!box.ask_report_name(path)) return;
  }
  SourceReport source;
  if (!read_source_report(path, &source)) {
    show_bad_report(kExtractSectionTitle);
    return;
  }
  // The source's addendum is read whole before anything changes.
  char addendum_path[addendum::kPathBufferSize];
  const bool placed = source_addendum_path(path, addendum_path);
  const addendum::OtherAddendum file =
      placed ? addendum::read_other_addendum(addendum_path) : addendum::OtherAddendum{};
  const BeforeCopy before;
  ModuleState& st = state();
  const int page = st.current_page, sub = st.current_subscreen, field = st.current_field;
  const int screen = st.current_screen;
  const bool copied = copy_section(source, placed ? &file : nullptr, page, sub);
  st.current_page = page;
  st.current_subscreen = sub;
  st.current_field = field;
  st.current_screen = screen;
  calc::set_redraw_enabled(true);
  if (!copied) {
    before.put_back();
    console::clear_keys();
    return;
  }
  // The field under the cursor keeps the texts it has now, as when the editor enters it.
  if (field >= 0 && screen >= 0 && screen < kScreenCount) {
    st.current_field = -1;
    snapshot_field(screen_table[screen].fields, row_values(screen), field);
    st.current_field = field;
  }
  calc::run_draw_triggers(0, 0);
  console::clear_keys();
}

}  // namespace form
