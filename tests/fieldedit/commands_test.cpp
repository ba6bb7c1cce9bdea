// Tab and Shift-Tab along a row, Right resuming a text edit, F2 saving, and help from a field.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "addendum/build_path.h"
#include "addendum/help.h"
#include "fieldedit/editor_fixture.h"
#include "support/module_fixture.h"

namespace fieldedit_test {
namespace {

using Commands = EditorFixture;

// Expected codes one Tab and one Shift-Tab away from `from`, compared as whole strings.
struct RowCase {
  const char* from;
  const char* tab;
  const char* shift_tab;
};

class RowMoves : public EditorFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowMoves, TabAndShiftTabStayOnTheRow) {
  const RowCase& c = GetParam();
  const int index = open(c.from);
  const form::FieldEntry* fields = form::screen_table[row_].fields;
  // Both lookups are given just the field table, so the starting field has to be in the form state
  // first. They share that start: from A-1-4 the answers are A-1-5 and A-1-7, which holds only if
  // the first lookup leaves current_field alone.
  form::state().current_field = index;
  char code[16];
  form::field_code(row_, form::next_on_row(fields), code, sizeof code);
  EXPECT_STREQ(code, c.tab);
  form::field_code(row_, form::prev_on_row(fields), code, sizeof code);
  EXPECT_STREQ(code, c.shift_tab);
}

// Both directions wrap at the ends of the row: Tab from A-1-7 gives A-1-4 and Shift-Tab from A-1-4
// gives A-1-7. From A-1-1 both lead to A-1-2, its one neighbour.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowMoves,
    ::testing::Values(RowCase{"A-1-4", "A-1-5", "A-1-7"}, RowCase{"A-1-7", "A-1-4", "A-1-6"},
                      RowCase{"A-1-1", "A-1-2", "A-1-2"},
                      RowCase{"A-1-3", "A-1-3", "A-1-3"},      // alone
                      RowCase{"C-1-19", "C-1-8", "C-1-18"}));  // wraps past boxes

// A Seen entry is taken before its key is handled, so seen[i] shows what key i-1 did: A-1-6 at the
// start, then A-1-7, then A-1-4 after the wrap. Shift-Tab goes back to A-1-7, where F1 ends the
// edit.
TEST_F(Commands, TabThroughTheKeysMovesAlongTheRow) {
  script.add({key::kTab, key::kTab, key::kShiftTab, key::kF1});
  edit_at("A-1-6");
  ASSERT_EQ(script.seen.size(), 4u);
  EXPECT_EQ(script.seen[1].code.substr(0, 5), "A-1-7");
  EXPECT_EQ(script.seen[2].code.substr(0, 5), "A-1-4");
  EXPECT_EQ(current_code(), "A-1-7");
}

TEST_F(Commands, F2SavesTheReportAndStays) {
  set_value("A-1-3", "12 Main St");
  script.add({key::kF2, key::kF1});
  edit_at("A-1-3");
  EXPECT_TRUE(fs::exists(dir_ / "SMITH.LND"));
  EXPECT_EQ(current_code(), "A-1-3");
  // The file name comes from report_name, which the fixture sets. The report is read as raw bytes
  // and searched, so the test does not depend on where the value is stored.
  std::ifstream in(dir_ / "SMITH.LND", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find("12 Main St"), std::string::npos);
}

// A help file of three pages whose first row names the page.
void write_help(const fs::path& path) {
  std::string file;
  for (int page = 0; page < 3; ++page) {
    // A page is a zeroed header followed by 25 * 80 cells of two bytes each, the character first.
    // The title fills the first cells, so it lands in the columns of row 0 that Seen::code reads.
    std::string p(form::kHelpPageHeader, '\0');
    for (int cell = 0; cell < 25 * 80; ++cell) {
      const std::string title = "HELP PAGE " + std::to_string(page);
      const char c = cell < static_cast<int>(title.size()) ? title[cell] : ' ';
      p += c;
      p += '\x01';
    }
    file += p;
  }
  std::ofstream(path, std::ios::binary) << file;
}

struct HelpCase {
  const char* field;
  const char* page_title;
};

class HelpFromField : public EditorFixture, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpFromField, AltHShowsTheFieldsHelpPageAndGivesTheScreenBack) {
  const HelpCase& c = GetParam();
  write_help(dir_ / form::kHelpFileName);
  const int start = open(c.field);
  // seen[1] is taken with the help on the screen, as 'q' is about to be read, and seen[2] once 'q'
  // has closed it.
  script.add({key::kAltH, 'q', key::kF1});
  edit_from(start);
  ASSERT_GE(script.seen.size(), 3u);
  EXPECT_EQ(script.seen[1].code, std::string(c.page_title).substr(0, 10));
  EXPECT_EQ(script.seen[2].code.substr(0, 5), std::string(c.field).substr(0, 5));
}

INSTANTIATE_TEST_SUITE_P(Fields, HelpFromField,
                         ::testing::Values(HelpCase{"B-1-1", "HELP PAGE 0"},     // a group
                                           HelpCase{"C-1-8", "HELP PAGE 0"},     // one character
                                           HelpCase{"A-1-3", "HELP PAGE 0"},     // text
                                           HelpCase{"F-1-13", "HELP PAGE 2"}));  // the grid

TEST_F(Commands, HelpWithoutTheFileBeepsOnceAndKeepsTheScreen) {
  const int start = open("B-1-1");
  script.add({key::kAltH, key::kF1});
  // The bell count keeps running, so the test compares it with the count before the edit.
  const unsigned long bells = beeps();
  edit_from(start);
  ASSERT_EQ(script.seen.size(), 2u);
  EXPECT_EQ(beeps() - bells, 1u);
  EXPECT_EQ(script.seen[1].code.substr(0, 5), "B-1-1");
}

// With the cursor kept at 3, 'd' goes in after "abc"; a restart at the front would give "dabc".
TEST_F(Commands, RightAtTheEndOfTheTextResumesTheEditWhereTheCursorWas) {
  set_value("A-1-3", "abc");
  script.add({key::kEnd, key::kRight, 'd', key::kReturn, key::kF1});
  edit_at("A-1-3");
  EXPECT_EQ(value("A-1-3"), "abcd");
  EXPECT_EQ(current_code(), "A-1-4");
}

// The cursor kept for A-1-3 must not carry over to the field below: 'z' goes in at position 0 of
// "xy".
TEST_F(Commands, AnotherFieldStartsItsEditAtTheFront) {
  set_value("A-1-3", "abc");
  set_value("A-1-4", "xy");
  script.add({key::kEnd, key::kRight, key::kDown, 'z', key::kReturn, key::kF1});
  edit_at("A-1-3");
  EXPECT_EQ(value("A-1-4"), "zxy");
}

struct LibraryNameCase {
  const char* base;
  const char* ext;
  const char* name;
};

class LibraryName : public test_support::ModuleParamFixture<LibraryNameCase> {};

// The last character of the extension is replaced by D, whatever its length: LFR gives LFD and LN
// gives LD. An empty extension becomes D alone.
TEST_P(LibraryName, ExtensionEndsInD) {
  const LibraryNameCase& c = GetParam();
  char name[24];
  addendum::library_file_name(c.base, c.ext, name, sizeof name);
  EXPECT_STREQ(name, c.name);
}

INSTANTIATE_TEST_SUITE_P(Names, LibraryName,
                         ::testing::Values(LibraryNameCase{"A-1-17", "LND", "A-1-17.LND"},
                                           LibraryNameCase{"SCRAP", "LFR", "SCRAP.LFD"},
                                           LibraryNameCase{"C-2-12", "LN", "C-2-12.LD"},
                                           LibraryNameCase{"SCRAP", "L", "SCRAP.D"},
                                           LibraryNameCase{"B-3-1", "", "B-3-1.D"}));

}  // namespace
}  // namespace fieldedit_test
