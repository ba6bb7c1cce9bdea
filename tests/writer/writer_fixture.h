// Fixture for the addendum writer tests: the addendum fixture's host segment,
// scratch drive and fresh pool, a documents directory \LIB\, the form
// extension LND, insert mode and the field values; plus helpers that lay out
// a section and run the section editor over a key script.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addendum/addendum_fixture.h"
#include "addendum/section_editor.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "form/value_store.h"
#include "platform/host_block.h"
#include "platform/teletype.h"

namespace writer_test {

using addendum::LINE_DEFAULT;
using addendum::LINE_HIGHLIGHT;
using addendum::LINE_PARA_END;
using addendum::LINE_RULER;
using addendum::LINE_STAR;
using addendum_test::Line;
using addendum_test::Lines;
using addendum_test::section_lines;
using addendum_test::set_section;

constexpr int kSection = 7;  // "R-1-1", the additional comments

// A library file: 511, the count, then each document's lines with their zeros and the end
// byte.
inline std::string library_bytes(const std::vector<std::vector<std::string>>& docs) {
  std::string b = "\xFF\x01";
  b += static_cast<char>(docs.size());
  b += '\0';
  for (const auto& doc : docs) {
    for (const std::string& line : doc) b += line + '\0';
    b += '\x1A';
  }
  return b;
}

class WriterFixture : public addendum_test::AddendumFixture {
 protected:
  void SetUp() override {
    AddendumFixture::SetUp();
    addendum_test::fs::create_directory(dir_ / "LIB");
    set_pair(platform::hb::kLibraryDrive, "C:", "\\LIB\\");
    set_host_text(platform::hb::kFormExt, "LND");
    platform::host().set_byte(platform::hb::kInsertMode, 1);
    form::alloc_values();
    form::clear_all_values();
  }

  // The pool index of line n (from 0) of a section.
  static int line_no(int section, int n) {
    int cur = addendum::section_first(section);
    while (n-- > 0 && cur >= 0) cur = addendum::line(cur).next;
    return cur;
  }
  static std::vector<std::string> texts(int section) {
    std::vector<std::string> out;
    for (const Line& l : section_lines(section)) out.push_back(l.text);
    return out;
  }

  // Runs the section editor in an open window from (line n, column) over the
  // keys; F3 is added to leave.
  void edit(int section, int start_line, int start_col, const std::vector<KeyCode>& script) {
    for (KeyCode k : script) keys.add(k);
    keys.add(key::kF3);
    run_editor(section, start_line, start_col);
  }
  // The same with keys that look at the screen before each one is read (no
  // F3 added).
  void edit_watched(int section, int start_line, int start_col,
                    console_test::WatchedKeys& watched) {
    platform::set_keyboard(&watched);
    run_editor(section, start_line, start_col);
    platform::set_keyboard(&keys);
  }
  static void run_editor(int section, int start_line, int start_col) {
    addendum::open_addendum_window();
    auto& st = addendum::section_editor_state();
    st.section = section;
    st.line = line_no(section, start_line);
    addendum::edit_section(addendum::work_buffer(), section, st.line, start_col);
    addendum::close_addendum_window();
  }
  // Links every free line into the beginning section, so that none is left.
  static void exhaust_pool() {
    for (int n = addendum::alloc_line(); n >= 0; n = addendum::alloc_line()) {
      addendum::append_line(addendum::kBeginningSection, n);
    }
  }
  static unsigned long bells() { return platform::bells_rung(); }
  static std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }
  // Colour index of a cell, from the fixture's colour table.
  static int colour_at(int row, int col) { return attr_at(row, col) - 0x20; }
};

}  // namespace writer_test
