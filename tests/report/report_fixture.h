// Fixture for the report file, custom page and landreport tests: the console
// fixture's host segment, screen and keys, a scratch directory mapped as the
// current drive C:, allocated values and fresh module state; plus helpers
// that build report files byte by byte.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "addendum/work_buffers.h"
#include "form/module_state.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/dos_files.h"
#include "support/console_fixture.h"
#include "support/drive_fixture.h"
#include "support/form_state.h"
#include "support/scratch_drive.h"

namespace report_test {

namespace fs = std::filesystem;

// Every field entry of the value tables in file order, and the values of them.
inline std::vector<const form::FieldEntry*> all_fields() {
  std::vector<const form::FieldEntry*> out;
  for (const form::ValueTable& t : form::value_tables)
    for (const form::FieldEntry* f = t.fields; !f->is_end(); ++f) out.push_back(f);
  return out;
}
inline std::vector<char*> all_values() {
  std::vector<char*> out;
  for (int t = 0; t < form::kValueTableCount; ++t)
    for (int f = 0; !form::value_tables[t].fields[f].is_end(); ++f)
      out.push_back(form::table_values(t)[f]);
  return out;
}

inline std::uint8_t check_sum(const std::vector<std::string>& values) {
  std::uint8_t sum = 0;
  for (const std::string& v : values)
    for (char c : v) sum = static_cast<std::uint8_t>(sum + static_cast<std::int8_t>(c) % 8);
  return sum;
}

// A report file of the given version holding exactly these values.
inline std::string report_bytes(int version, const std::vector<std::string>& values,
                                bool good_check = true, int page = 'A', int subscreen = 0,
                                int field = -1) {
  std::string h(128, '\0');
  h.replace(0, 4, "LFR:");
  h[6] = static_cast<char>(version);
  h[18] = static_cast<char>(page);
  h[19] = static_cast<char>(subscreen);
  h[20] = static_cast<char>(field);
  std::uint8_t check = static_cast<std::uint8_t>(check_sum(values) % 255);
  h[127] = static_cast<char>(good_check ? check : check + 1);
  std::string out = h + '\x1A';
  for (const std::string& v : values) out += v + '\0';
  return out;
}

// A distinct, width-respecting value for position i of the current layout.
inline std::string sample_value(int i, int width) {
  std::string v = "v" + std::to_string(i);
  if (static_cast<int>(v.size()) > width) v = v.substr(0, static_cast<std::size_t>(width));
  return v;
}

class ReportFixture : public test_support::DriveFixture {
 protected:
  void SetUp() override {
    DriveFixture::SetUp();
    test_support::start_form_state(test_support::FormParts::kReportOnly);
  }

  fs::path host(const std::string& name) const { return dir_ / name; }
  void write_file(const std::string& name, const std::string& bytes) const {
    test_support::write_host_file(host(name), bytes);
  }
  std::string read_file(const std::string& name) const {
    return test_support::read_host_file(host(name));
  }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Gives every field a distinct value (cut to its width).
  static std::vector<std::string> fill_values() {
    std::vector<std::string> values;
    int i = 0;
    const std::vector<char*> slots = all_values();
    for (const form::FieldEntry* f : all_fields()) {
      std::string v = sample_value(i, f->width);
      std::snprintf(slots[static_cast<std::size_t>(i++)], f->width + 1u, "%s", v.c_str());
      values.push_back(v);
    }
    return values;
  }
  static std::vector<std::string> current_values() {
    std::vector<std::string> out;
    for (const char* value : all_values()) out.emplace_back(value);
    return out;
  }
};

}  // namespace report_test
