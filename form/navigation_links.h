// The calls that navigation, the menu page and the end-of-page prompt make
// into other features of the module: the field editor, the grid column
// commands, the addendum editor, the drawing menu and the sections menu.
// Each is one small function, so that the callers do not change when a
// feature's own code arrives.
#pragma once
#include "form/screen_types.h"
#include "platform/key_codes.h"

namespace form {

// The field editor on the page last drawn: the key that ended the page, or -1
// when the appraiser moved up out of the first field.
int run_page_editor(FieldEntry* fields, const TextGeometry* geometries, bool menu_flag);

// Tests replace the field editor with a scripted one; nullptr puts the
// module's own back.
using PageEditorFn = int (*)(FieldEntry* fields, const TextGeometry* geometries, bool menu_flag);
void set_page_editor(PageEditorFn editor);

// Grid columns: empties the current grid column (Alt-Z on a grid screen).
void clear_grid_column();
// PgUp / PgDn at the end-of-page prompt of a grid screen.
void grid_page_keys(KeyCode key);
// Ctrl-F1 .. Ctrl-F6 at the end-of-page prompt: the page letter the jump
// pushed, or 0 when there is no jump.
int grid_jump_to_comparable(KeyCode key);

// True while the addendum editor is active (the ZAP question then names it).
bool addendum_editor_active();

// Alt-D and Alt-A on the menu page.
void open_drawing_menu();
void open_addendum_sections();

}  // namespace form
