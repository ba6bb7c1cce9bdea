// The calls into other features.  Those whose code is not in the tree yet
// answer as a key without effect does (the menu keys beep); each becomes a
// one-line call when its feature arrives.
#include "form/navigation_links.h"

#include "app/module_state.h"
#include "console/keyboard.h"
#include "form/report_commands.h"

namespace form {

namespace {
PageEditorFn page_editor = nullptr;
}  // namespace

void set_page_editor(PageEditorFn editor) { page_editor = editor; }

int run_page_editor(FieldEntry* fields, const TextGeometry* geometries, bool menu_flag) {
  if (page_editor != nullptr) return page_editor(fields, geometries, menu_flag);
  // Without the field editor a page has no field to stand on: the keys that
  // leave a page leave it, Up moves out of it upwards, Esc asks to leave
  // without saving, and every other key ends the page at its prompt.
  app::state().current_field = 0;
  for (;;) {
    KeyCode k = console::get_key();
    switch (k) {
      case key::kF1:
      case key::kShiftF1:
      case key::kPgUp:
      case key::kPgDn:
        return k;
      case key::kF4:
        if (menu_flag) return k;
        continue;
      case key::kUp:
        return -1;
      case key::kEsc:
        app::state().save_on_exit = false;
        k = key::kF3;
        break;
      default:
        break;
    }
    if (end_of_page_prompt(k) == -1) return k;
  }
}

void clear_grid_column() {}
void grid_page_keys(KeyCode) {}
int grid_jump_to_comparable(KeyCode) { return 0; }
bool addendum_editor_active() { return false; }

void open_drawing_menu() { console::beep(); }
void open_addendum_sections() { console::beep(); }

}  // namespace form
