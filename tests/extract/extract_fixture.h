// Fixture for the extracts: the field editor's fixture (pages, values, line pool) with the data,
// addendum and defaults directories on drive C:, other reports written there byte by byte,
// addendum sections as lines of text, the answers typed into the extract box, and what the box
// showed when each key was read.
#pragma once
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "fieldedit/editor_fixture.h"
#include "form/extract_source.h"
#include "report/report_fixture.h"

namespace extract_test {

using report_test::all_fields;
using report_test::all_values;
using report_test::report_bytes;

// The place of field f of value table t among all the values of a report.
inline int place(int table, int field) {
  int n = 0;
  for (int t = 0; t < table; ++t) n += form::field_count(form::value_tables[t].fields);
  return n + field;
}

// A key script that keeps the box's title, question and message rows at each key it hands out.
class BoxKeys : public console_test::KeyScript {
 public:
  KeyCode read_key() override {
    if (key_waiting()) {
      title_rows.push_back(console_test::screen_text(10, 0, 80));  // under the top frame
      question_rows.push_back(console_test::screen_text(12, 0, 80));
      message_rows.push_back(console_test::screen_text(13, 0, 80));
    }
    return KeyScript::read_key();
  }
  // Whether the row showed the text at some key.
  static bool showed(const std::vector<std::string>& rows, const std::string& text) {
    for (const std::string& r : rows)
      if (r.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> title_rows, question_rows, message_rows;
};

class ExtractFixture : public fieldedit_test::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    set_pair(platform::hb::kDataDrive, "C:", "\\DATA\\");
    set_pair(platform::hb::kAddendumDrive, "C:", "\\ADDENDUM\\");
    set_pair(platform::hb::kDefaultsDrive, "C:", "\\DEFAULTS\\");
    for (const char* d : {"DATA", "ADDENDUM", "DEFAULTS"})
      std::filesystem::create_directory(dir_ / d);
    platform::set_keyboard(&keys);
    addendum::load_addendum(addendum::kLoadReport, -1, nullptr, form::state().report_name);
  }

  // A distinct value for every field: the tag, then its place, cut to the field's width.
  static std::vector<std::string> tagged_values(const std::string& tag) {
    std::vector<std::string> values;
    int i = 0;
    for (const form::FieldEntry* f : all_fields()) {
      std::string v = tag + std::to_string(i++);
      values.push_back(v.substr(0, f->width));
    }
    return values;
  }
  // The open report takes these values.
  static void set_open_values(const std::vector<std::string>& values) {
    const std::vector<char*> slots = all_values();
    const std::vector<const form::FieldEntry*> fields = all_fields();
    for (std::size_t i = 0; i < slots.size(); ++i)
      std::snprintf(slots[i], fields[i]->width + 1u, "%s", values[i].c_str());
  }
  static std::vector<std::string> open_values() {
    std::vector<std::string> out;
    for (const char* v : all_values()) out.emplace_back(v);
    return out;
  }
  // A report file of the data directory holding exactly these bytes.
  void write_data_file(const std::string& name, const std::string& bytes) const {
    test_support::write_host_file((dir_ / "DATA" / name).string(), bytes);
  }
  void write_source(const std::string& name, const std::vector<std::string>& values) const {
    write_data_file(name, report_bytes(5, values));
  }

  // Answers typed into the box, each followed by Enter.
  void answer(std::initializer_list<const char*> answers) {
    for (const char* a : answers) {
      keys.add_text(a);
      keys.add(key::kReturn);
    }
  }

  // A section's chain as one line of text each.
  static std::vector<std::string> section_lines(int section) {
    std::vector<std::string> out;
    for (int l = addendum::section_first(section); addendum::valid_line(l);
         l = addendum::line(l).next)
      out.emplace_back(addendum::line(l).text);
    return out;
  }
  // The section holds these lines, the last one ending its paragraph.
  static void set_section(int section, const std::vector<std::string>& lines) {
    addendum::free_section_lines(section);
    for (const std::string& text : lines) {
      const int l = addendum::alloc_line();
      ASSERT_GE(l, 0);
      std::snprintf(addendum::line(l).text, sizeof addendum::line(l).text, "%s", text.c_str());
      addendum::append_line(section, l);
    }
    addendum::line(addendum::last_line(section)).flags |= addendum::LINE_PARA_END;
  }

  // The value of field f of value table t in the open report.
  static std::string open_value(int table, int field) { return form::table_values(table)[field]; }

  BoxKeys keys;
};

}  // namespace extract_test
