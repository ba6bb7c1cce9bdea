// Fixture for field editor tests: the console fixture, a scratch directory as drive C:, the
// work buffers, line pool and values, and a keyboard that notes what the screen showed at each
// key the editor waited for.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "addendum/line_pool.h"
#include "addendum/sections.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/number_text.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "platform/dos_files.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"
#include "support/console_fixture.h"
#include "support/drive_fixture.h"
#include "support/form_state.h"
#include "support/scratch_drive.h"
#include "tables/table_lookup.h"

namespace fieldedit_test {

namespace fs = std::filesystem;

using console_test::screen_text;

// What the screen showed when a key was read from the keyboard.
struct Seen {
  std::string code;       // row 0, columns 0 to 9
  std::string type_word;  // row 24, columns 74 to 79
  std::uint8_t type_attr;
  int current_field;
  std::uint8_t probe_attr;  // the attribute at the probed cell
  std::string row24;        // the whole of row 24
};

class RecordingKeys : public console_test::KeyScript {
 public:
  KeyCode read_key() override {
    if (key_waiting())
      seen.push_back({screen_text(0, 0, 10), screen_text(24, 74, 6),
                      platform::screen_memory().attr(24, 74), form::state().current_field,
                      platform::screen_memory().attr(probe_row, probe_col),
                      screen_text(24, 0, 80)});
    return KeyScript::read_key();
  }
  std::vector<Seen> seen;
  int probe_row = 0, probe_col = 0;
};

class EditorFixture : public test_support::DriveFixture {
 protected:
  void SetUp() override {
    DriveFixture::SetUp();
    platform::set_keyboard(&script);
    test_support::start_form_state(test_support::FormParts::kWithPages);
    std::strcpy(form::state().report_name, "SMITH.LND");
  }

  // Draws the page of a field code as navigation does and gives the field's index.
  int open(const std::string& code) {
    int row = -1, index = -1;
    EXPECT_TRUE(tables_test::parse_code(code, &row, &index)) << code;
    if (row < 0) return 0;
    auto& st = form::state();
    st.current_screen = row;
    st.current_page = form::screen_table[row].letter;
    st.current_subscreen = form::subscreen_of(row);
    form::draw_screen(row);
    row_ = row;
    return index;
  }
  // Runs the editor on the page opened last, starting at field `start`.
  int edit_from(int start, bool menu_flag = false) {
    form::state().resume_field = start;
    return form::edit_page(form::screen_table[row_].fields, form::screen_table[row_].geometries,
                           form::row_values(row_), menu_flag);
  }
  // Opens the page of `code` and edits from that field.
  int edit_at(const std::string& code, bool menu_flag = false) {
    return edit_from(open(code), menu_flag);
  }

  static const form::FieldEntry& field(const std::string& code) {
    return *tables_test::field_by_code(code);
  }
  static std::string value(const std::string& code) { return tables_test::value_by_code(code); }
  static void set_value(const std::string& code, const char* text) {
    std::snprintf(tables_test::value_by_code(code), field(code).width + 1u, "%s", text);
  }
  // The code of the field being edited, as the module names it.
  std::string current_code() const {
    char code[16];
    form::field_code(row_, form::state().current_field, code, sizeof code);
    return code;
  }
  static std::string code_shown() {
    std::string s = text_at(0, 0, 10);
    return s.substr(0, s.find(' '));
  }
  static unsigned long beeps() { return platform::bells_rung(); }

  RecordingKeys script;
  int row_ = 0;
};

}  // namespace fieldedit_test
