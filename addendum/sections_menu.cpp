// The sections menu of the menu page: the nine sections with a '*' before
// those holding text; a chosen section is opened, and the menu comes back
// until Esc or F3.
#include "addendum/addendum_writer.h"
#include "addendum/form_commands.h"
#include "addendum/line_pool.h"
#include "addendum/section_editor.h"
#include "addendum/sections.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"

namespace addendum {

namespace {

constexpr int kMenuLeft = 18, kMenuTop = 5, kMenuRight = 62;
constexpr int kMenuBottom = kMenuTop + 3 + kSectionCount;  // the items start three rows down
constexpr char kMenuTitle[] = "ADDENDUM WRITER SECTIONS";

}  // namespace

void open_sections_menu() {
  if (work_buffer() == nullptr) return;
  int choice = 0;
  for (;;) {
    const char* items[kSectionCount + 1] = {};
    int count = 0;
    for (; count < kSectionCount && section_table[count].code[0] != '\0'; ++count) {
      set_section_mark(count, section_has_user_text(count));
      items[count] = section_table[count].title;
    }
    choice =
        console::menu_box(kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, kMenuTitle, items, choice);
    if (choice < 0) return;
    form::select_section_field(section_table[choice].code);
    work_buffer()[0] = '\0';
    open_section(work_buffer(), choice, true);
  }
}

}  // namespace addendum
