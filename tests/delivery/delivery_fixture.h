// Fixture for the delivery tests: the report fixture's host segment, screen, scratch drive C:
// and values, plus the line pool, the report named SMITH.LND, and helpers that fill fields by
// field code and addendum sections line by line.  The base fixture resets it all afterwards.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "addendum/line_pool.h"
#include "delivery/field_values.h"
#include "delivery/json_import.h"
#include "form/module_state.h"
#include "report/report_fixture.h"

namespace delivery_test {

// Puts a value into the field that a field code names.
inline void set_value(const char* code, const std::string& text) {
  int table = -1, index = -1;
  ASSERT_TRUE(delivery::field_of_code(code, &table, &index)) << code;
  ASSERT_TRUE(delivery::set_field_value(table, index, text)) << code;
}

class DeliveryFixture : public report_test::ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    addendum::init_line_pool();
    std::strcpy(form::state().report_name, "SMITH.LND");
  }

  // Appends lines (text and flags) to a section's chain.
  static void add_lines(int section,
                        const std::vector<std::pair<std::string, std::uint8_t>>& lines) {
    for (const auto& [text, flags] : lines) {
      const int n = addendum::alloc_line();
      ASSERT_GE(n, 0);
      std::snprintf(addendum::line(n).text, addendum::kLineTextSize, "%s", text.c_str());
      addendum::line(n).flags = flags;
      addendum::append_line(section, n);
    }
  }
};

}  // namespace delivery_test
