// Fixture for page drawing tests: the console fixture plus the work buffers and value buffers,
// an empty report named SMITH.LND, fresh navigation state and tables, and no draw triggers
// (what the computing handlers draw is tested with them).
#pragma once
#include <cstring>
#include <string>

#include "addendum/text_buffer.h"
#include "addendum/work_buffers.h"
#include "calc/calc_state.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/screen_tables.h"
#include "platform/teletype.h"
#include "support/console_fixture.h"
#include "support/form_state.h"
#include "tables/table_lookup.h"

namespace pagedraw_test {

// A draw table without rows: pages are drawn from their tables alone.
inline constexpr calc::PageTrigger kNoDrawRows[] = {calc::PageTrigger(nullptr)};

inline std::string repeat(char c, int n) {
  return n > 0 ? std::string(static_cast<std::size_t>(n), c) : std::string();
}

class PageDrawFixture : public console_test::ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    std::strcpy(form::state().report_name, "SMITH.LND");
    test_support::start_form_state(test_support::FormParts::kReportOnly);
    calc::calc_state().tables.draw = kNoDrawRows;
  }

  static char* value_of(const char* code) { return tables_test::value_by_code(code); }
  static void set_value(const char* code, const char* text) {
    const form::FieldEntry* f = tables_test::field_by_code(code);
    ASSERT_NE(f, nullptr) << code;
    std::snprintf(value_of(code), f->width + 1u, "%s", text);
  }
  // Navigation's part before a screen is drawn: the page letter and sub-screen of the row.
  static void stand_on(int row) {
    form::state().current_screen = row;
    form::state().current_page = form::screen_table[row].letter;
    form::state().current_subscreen = form::subscreen_of(row);
  }
};

}  // namespace pagedraw_test
