// The calls into other features.  Those whose code is not in the tree yet
// (the grid column commands and jumps, the drawing menu, the sections menu) answer as a
// key without effect does, the menu keys with a beep; each becomes a one-line
// call when its feature arrives.
#include "form/navigation_links.h"

#include "addendum/text_editor.h"
#include "console/keyboard.h"
#include "form/field_editor.h"

namespace form {

namespace {
PageEditorFn page_editor = nullptr;
}  // namespace

void set_page_editor(PageEditorFn editor) { page_editor = editor; }

int run_page_editor(FieldEntry* fields, const TextGeometry* geometries, bool menu_flag) {
  if (page_editor != nullptr) return page_editor(fields, geometries, menu_flag);
  return edit_page(fields, geometries, menu_flag);
}

void clear_grid_column() {}
void grid_page_keys(KeyCode) {}
// The field editor's jump_to_comparable asks here, so this answers itself:
// no comparable jump yet, the prompt asks again.
int grid_jump_to_comparable(KeyCode) { return 0; }
// The section editor edits its lines in addendum line mode.
bool addendum_editor_active() { return addendum::editor_state().line_mode; }

void open_drawing_menu() { console::beep(); }
void open_addendum_sections() { console::beep(); }

}  // namespace form
