// Page navigation over the screen table: drawing each screen, the field
// editor on it, and the choice of the next screen by the key that ended it.
#include "form/navigation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "addendum/addendum_file.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/grid_columns.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/saving.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/host_block.h"

namespace form {

namespace {

constexpr int kMoveUp = -1;  // the editor's answer when the appraiser moved up out of the page
constexpr int kPastEnd = kScreenCount;

// The first screen row of a page letter, -1 for a key that is no page letter.
int first_row(int letter) {
  return is_page_letter(letter) ? screen_row(static_cast<char>(letter), 0) : -1;
}

char row_letter(int row) { return row >= 0 && row < kScreenCount ? screen_table[row].letter : 0; }

// Keys with which the editor ends navigation (the loop does not go on).
bool ends_navigation(int k) {
  return k == key::kF1 || k == key::kShiftF1 || k == key::kF3 || k == key::kAltM || k == key::kF4;
}

// The field code of a paged-to screen at row 0 and F10 pushed back, so that
// the editor ends at once and the end-of-page prompt shows over the new page.
void show_paged_screen() {
  const auto& st = state();
  char code[16];
  std::snprintf(code, sizeof code, "%c-%d-%c", st.current_page, st.current_subscreen + 1, '1');
  console::put_text(0, 0, "        ", colour::kLabel);
  console::put_text(0, 0, code, colour::kLabel);
  console::push_key(key::kF10);
}

// The screen before the current one, at its own sub-screen.
void go_to_previous_screen(int& backstop) {
  auto& st = state();
  st.current_screen -= 1;
  st.current_subscreen = subscreen_of(st.current_screen);
  backstop = 0;
}

// The screen after a page ended with `k`: a page letter jumps, other keys
// move on by one.  With whole_form a screen of another letter ends the pass.
void choose_next_screen(int k, bool whole_form, int entry_letter, int entry_row) {
  auto& st = state();
  const int page = st.current_page;
  const bool jump = is_jump_letter(k, page);
  if (jump && first_row(k) >= 0) {
    st.current_screen = first_row(k);
  } else if (k != key::kPgDn || st.current_screen < kFirstSetRows || whole_form) {
    st.current_screen += 1;
  }
  const int row = st.current_screen;
  if (row < kScreenCount && row > 0 && row_letter(row) == row_letter(row - 1)) {
    if (row != entry_row) st.current_subscreen += 1;
  } else if (row < kFirstSetRows + 1 || whole_form) {
    st.current_subscreen = 0;
  }
  if (whole_form) {
    const int letter = row_letter(row);
    if (letter != entry_letter && !(in_o_to_r(letter) && in_o_to_r(entry_letter)))
      st.current_screen = kPastEnd;
  }
}

}  // namespace

void draw_labels(const LabelEntry* labels, int count) {
  for (int i = 0; i < count; ++i)
    console::put_text(labels[i].row, labels[i].col, labels[i].text, labels[i].colour);
}

void autosave_tick() {
  auto& st = state();
  if (st.autosave_countdown != 0) {
    st.autosave_countdown -= 1;
    return;
  }
  const int interval = platform::host().byte(platform::hb::kAutosaveInterval);
  if (interval == 0) return;
  st.autosave_countdown = interval - 1;
  addendum::save_addendum(st.report_name);
  if (!build_report_path()) return;  // a name too long for a path was refused at start-up
  const std::string path(addendum::path_buffer());
  save_report_with_retry(path.c_str());
}

KeyCode navigate(int start, bool whole_form, bool menu_flag) {
  return navigate_pages(start, whole_form, menu_flag, &edit_page);
}

KeyCode navigate_pages(int start, bool whole_form, bool menu_flag, PageEditor editor) {
  auto& st = state();
  const int first = first_row(start);
  if (first < 0) return key::kF1;  // no such page: back to the menu page
  // A resume sub-screen beyond the letter's screens starts at its first one.
  int subscreen = st.resume_subscreen;
  if (subscreen < 0 || row_letter(first + subscreen) != start) subscreen = 0;
  st.current_screen = first + subscreen;
  if (st.resume_flag) {
    st.current_subscreen = subscreen;
    st.resume_subscreen = 0;
    st.resume_flag = false;
  } else {
    st.current_subscreen = 0;
  }

  int k = 0;
  int backstop = 0;
  for (;;) {
    const int row = st.current_screen;
    if (row >= kScreenCount || ends_navigation(k)) break;
    const int letter = row_letter(row);
    if (!in_first_set(letter) && !whole_form && st.grid_column == 0) break;

    st.current_page = letter;
    const int entry_letter = letter, entry_row = row;
    autosave_tick();

    const ScreenEntry& screen = screen_table[row];
    if (k == kMoveUp && st.grid_column != 0) backstop = st.edit_last;
    draw_screen(row);

    if (k == kMoveUp) {
      if (st.grid_column != 0) {
        st.edit_last = backstop;
        st.resume_field = backstop;
      } else {
        st.resume_field = st.edit_last;
      }
    }
    if (k == key::kEsc || k == key::kPgDn || k == key::kPgUp) show_paged_screen();

    k = editor(screen.fields, screen.geometries, row_values(row), menu_flag);

    if (k == key::kAltZ) {
      if (st.grid_column != 0)
        calc::clear_column();
      else
        clear_value_table(value_table_of_row(row));
    } else if (k == kMoveUp) {
      if (st.current_screen > 0 && st.grid_column == 0) go_to_previous_screen(backstop);
    } else if (k == key::kF1 || k == key::kShiftF1 || k == key::kAltM || k == key::kF3 ||
               k == key::kPgUp) {
      if (k == key::kPgUp && st.current_screen > 0) go_to_previous_screen(backstop);
    } else {
      choose_next_screen(k, whole_form, entry_letter, entry_row);
    }
  }

  const KeyCode result = static_cast<KeyCode>(k);
  if (st.current_screen < kFirstSetRows || menu_flag || k == key::kF3) return result;
  st.current_page =
      row_letter(st.current_screen < kScreenCount ? st.current_screen : kScreenCount - 1);
  return key::kF1;
}

}  // namespace form
