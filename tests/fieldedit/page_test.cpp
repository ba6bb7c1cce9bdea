// The page loop of the field editor: the field code, label and type word of each field
// entered, where editing starts, the keys that leave or keep the page, the triggers' say in
// where the editor goes, Tab and Shift-Tab along a row, F2, and help from a field.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "addendum/line_pool.h"
#include "fieldedit/editor_fixture.h"
#include "form/help_viewer.h"

namespace fieldedit_test {
namespace {

bool has_section(const std::string& code) { return addendum::section_of_code(code.c_str()) >= 0; }

// The type word of a field type as the editor shows it.
std::string expected_word(const form::FieldEntry& f, const std::string& code) {
  if (has_section(code)) return "ADDEND";
  switch (f.type()) {
    case form::FIELD_TEXT:
      return " TEXT ";
    case form::FIELD_NUMBER:
      return "NUMBER";
    case form::FIELD_RTEXT:
      return " RTEXT";
    default:
      return "CHECK ";
  }
}

bool visited(int type) {
  return type != form::FIELD_BOX && type != form::FIELD_CALC_NUMBER && type != form::FIELD_CALC &&
         type != form::FIELD_HIDDEN;
}

class FieldWalk : public EditorFixture, public ::testing::WithParamInterface<const char*> {};

// Enter through every field of a page: each shows its code at row 0 and its type word at row 24
// column 74 in colour 1 ("ADDEND" in colour 2 over an empty addendum section), and the end of
// the page asks its prompt.
TEST_P(FieldWalk, EnterVisitsEveryEditableFieldShowingItsCode) {
  const int start = open(std::string(GetParam()) + "-1");
  const form::FieldEntry* fields = form::screen_table[row_].fields;
  std::vector<int> expected;
  for (int i = 0; !fields[i].is_end(); ++i)
    if (visited(fields[i].type())) expected.push_back(i);
  for (std::size_t i = 0; i < expected.size(); ++i) script.add(key::kReturn);
  script.add('Y');  // the end-of-page prompt
  EXPECT_EQ(edit_from(start), key::kReturn);
  ASSERT_EQ(script.seen.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    char code[16];
    form::field_code(row_, expected[i], code, sizeof code);
    const Seen& s = script.seen[i];
    EXPECT_EQ(s.code, (std::string(code) + "          ").substr(0, 10));
    EXPECT_EQ(s.current_field, expected[i]) << code;
    EXPECT_EQ(s.type_word, expected_word(fields[expected[i]], code)) << code;
    EXPECT_EQ(s.type_attr, console_test::attribute_of(has_section(code) ? 2 : 1)) << code;
  }
  EXPECT_EQ(script.seen.back().row24.substr(0, 21), "Are these OK <Y/N>? Y");
}

INSTANTIATE_TEST_SUITE_P(Pages, FieldWalk,
                         ::testing::Values("A-1", "B-1", "B-2", "B-3", "C-1", "C-2", "D-1", "I-1",
                                           "J-1", "K-1", "L-1", "M-1", "R-1", "R-6", "S-1", "T-1"));

using Page = EditorFixture;

TEST_F(Page, AddendumWordIsInColourOneWhenTheSectionHoldsText) {
  const int section = addendum::section_of_code("A-1-8");
  ASSERT_GE(section, 0);
  const int line = addendum::alloc_line();
  ASSERT_GE(line, 0);
  addendum::append_line(section, line);
  std::snprintf(addendum::line(line).text, sizeof addendum::line(line).text, "%s", "Lot 4");
  script.add(key::kF1);
  edit_at("A-1-8");
  ASSERT_EQ(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].type_word, "ADDEND");
  EXPECT_EQ(script.seen[0].type_attr, console_test::attribute_of(1));
}

TEST_F(Page, LabelIsHighlightedWhileEditedAndPutBackAfter) {
  script.probe_row = 5;
  script.probe_col = 2;  // "Property Address:"
  script.add(key::kF1);
  edit_at("A-1-3");
  ASSERT_EQ(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].probe_attr, console_test::attribute_of(5));
  EXPECT_EQ(attr_at(5, 2), console_test::attribute_of(4));
}

TEST_F(Page, GridCaptionIsShownWhileEditedAndErasedAfter) {
  script.probe_row = 23;
  script.probe_col = 32;
  const int start = open("F-1-13");
  EXPECT_EQ(app::state().resume_field, 12);  // the column's first field
  script.add(key::kF1);
  edit_from(start);
  ASSERT_EQ(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].code, "F-1-13    ");
  EXPECT_EQ(script.seen[0].probe_attr, console_test::attribute_of(5));
  EXPECT_EQ(text_at(23, 32, 15), std::string(15, ' '));
}

TEST_F(Page, MenuWordWithTheMenuFlag) {
  script.add(key::kF4);
  EXPECT_EQ(edit_at("A-1-1", true), key::kF4);
  EXPECT_EQ(script.seen[0].row24.substr(10, 4), "MENU");
}

struct StartCase {
  const char* name;
  int resume, current, ret;  // resume_field, current_field, return_field before
  int starts_at;
  int resume_after, return_after;
};

class StartField : public EditorFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartField, ChosenFromResumeAndReturnFields) {
  const StartCase& c = GetParam();
  open("A-1-1");
  auto& st = app::state();
  st.resume_field = c.resume;
  st.current_field = c.current;
  st.return_field = c.ret;
  st.edit_first = 3;
  script.add(key::kF1);
  EXPECT_EQ(
      form::edit_page(form::screen_table[row_].fields, form::screen_table[row_].geometries, false),
      key::kF1);
  ASSERT_EQ(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].current_field, c.starts_at);
  EXPECT_EQ(st.resume_field, c.resume_after);
  EXPECT_EQ(st.return_field, c.return_after);
  EXPECT_EQ(st.edit_first, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StartField,
    ::testing::Values(StartCase{"ResumeFirst", 5, 3, 7, 5, -1, 7},
                      StartCase{"ReturnWhenAFieldWasEdited", -1, 3, 7, 7, -1, -1},
                      StartCase{"ReturnIgnoredOnAFreshPage", -1, -1, 7, 0, -1, 7},
                      StartCase{"OtherwiseTheFirstField", -1, 3, -1, 0, -1, -1},
                      StartCase{"BoxesArePassedOver", 19, -1, -1, 22, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  const char* start;
  std::vector<KeyCode> keys;
  int returned;
  bool save_on_exit_after;
};

class Leaving : public EditorFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, KeyThatEndsThePage) {
  const LeaveCase& c = GetParam();
  for (KeyCode k : c.keys) script.add(k);
  EXPECT_EQ(edit_at(c.start), c.returned);
  EXPECT_EQ(app::state().save_on_exit, c.save_on_exit_after);
  EXPECT_EQ(script.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Leaving,
    ::testing::Values(
        LeaveCase{"UpInTheFirstField", "A-1-1", {key::kUp}, form::kMovedUp, true},
        LeaveCase{"UpOverTheFirstBoxes", "B-1-4", {key::kUp, key::kUp}, form::kMovedUp, true},
        LeaveCase{"F1", "A-1-3", {key::kF1}, key::kF1, true},
        LeaveCase{"ShiftF1", "B-1-1", {key::kShiftF1}, key::kShiftF1, true},
        LeaveCase{"PgUp", "A-1-3", {key::kPgUp}, key::kPgUp, true},
        LeaveCase{"PgDn", "B-1-1", {key::kPgDn}, key::kPgDn, true},
        LeaveCase{"F4WithoutTheMenuStays", "A-1-3", {key::kF4, key::kF1}, key::kF1, true},
        // Esc asks whether to leave without saving; the answer Y leaves with F3.
        LeaveCase{"EscLeavesWithoutSaving", "A-1-3", {key::kEsc, 'Y'}, key::kF3, false},
        LeaveCase{"F3AsksTheEndOfPagePrompt", "B-1-1", {key::kF3, 'Y'}, key::kF3, true},
        LeaveCase{"F10AsksTheEndOfPagePrompt", "A-1-3", {key::kF10, 'Y'}, key::kF10, true},
        LeaveCase{"AltZAsksTheZapQuestion", "B-1-1", {key::kAltZ, 'Y'}, key::kAltZ, true},
        LeaveCase{"PromptAnsweredNoGoesOnEditing",
                  "A-1-19",
                  {key::kReturn, 'N', key::kF1},
                  key::kF1,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeepCase {
  const char* name;
  const char* start;
  KeyCode key;
};

class KeptField : public EditorFixture, public ::testing::WithParamInterface<KeepCase> {};

// Keys whose features are not live on this form, or belong to the grid, change nothing.
TEST_P(KeptField, KeyLeavesFieldAndValuesAsTheyWere) {
  const KeepCase& c = GetParam();
  set_value("A-1-3", "12 Main St");
  set_value("B-1-2", "X");
  const int start = open(c.start);
  const std::string before = screen_bytes();
  script.add({c.key, key::kF1});
  const unsigned long bells = beeps();
  EXPECT_EQ(edit_from(start), key::kF1);
  EXPECT_EQ(current_code(), c.start);
  EXPECT_EQ(value("A-1-3"), "12 Main St");
  EXPECT_EQ(value("B-1-1"), "");
  EXPECT_EQ(value("B-1-2"), "X");
  EXPECT_EQ(beeps(), bells);
  EXPECT_EQ(script.seen.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeptField,
                         ::testing::Values(KeepCase{"AltCInText", "A-1-3", key::kAltC},
                                           KeepCase{"AltCInGroup", "B-1-1", key::kAltC},
                                           KeepCase{"AltE", "B-1-1", key::kAltE},
                                           KeepCase{"AltI", "B-1-1", key::kAltI},
                                           KeepCase{"AltR", "B-1-1", key::kAltR},
                                           KeepCase{"AltMOffTheGrid", "A-1-3", key::kAltM},
                                           KeepCase{"CtrlF1OffTheGrid", "B-1-1", key::ctrl_fn(1)},
                                           KeepCase{"Alt1OffTheGrid", "A-1-3", key::alt_digit(1)},
                                           KeepCase{"AltO", "A-1-3", key::kAltO},
                                           KeepCase{"AltX", "A-1-3", key::kAltX},
                                           KeepCase{"AltEquals", "A-1-3", key::kAltEquals},
                                           KeepCase{"F6WithoutADocument", "B-1-1", key::kF6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormGates, OnlyTheDataServiceTakesThisForm) {
  EXPECT_TRUE(form::gate_open(form::FormGate::data_service, form::kReportFormCode));
  EXPECT_FALSE(form::gate_open(form::FormGate::comparables_transfer, form::kReportFormCode));
  EXPECT_FALSE(form::gate_open(form::FormGate::scan, form::kReportFormCode));
  EXPECT_FALSE(form::gate_open(form::FormGate::review, form::kReportFormCode));
}

TEST_F(Page, AltMOnTheGridLeavesThroughTheImportQuestion) {
  app::state().save_on_exit = false;
  const int start = open("F-1-13");
  script.add({key::kAltM, 'Y'});
  EXPECT_EQ(edit_from(start), key::kAltM);
  EXPECT_TRUE(app::state().save_on_exit);
}

// Triggers installed for one test: they note their calls and may redirect the editor.
struct TriggerLog {
  std::vector<std::pair<int, int>> entry, exit;
  int entry_to_end_at = -1;  // an entry trigger on this field goes to the page's end
  int exit_answer = 0;       // the answer to Enter; 0: the next field unchanged
  std::string value_seen, saved_seen;
};
TriggerLog* g_log = nullptr;

class Triggers : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    g_log = &log_;
    form::set_trigger_runners(&on_entry, &on_exit);
  }
  void TearDown() override {
    g_log = nullptr;
    EditorFixture::TearDown();
  }
  static int on_entry(int f, int k) {
    g_log->entry.emplace_back(f, k);
    if (f == g_log->entry_to_end_at)
      return form::field_count(form::field_editor_state().current_table);
    return f;
  }
  static int on_exit(int next, int k) {
    g_log->exit.emplace_back(next, k);
    const form::FieldEntry& left =
        form::field_editor_state().current_table[app::state().current_field];
    if (g_log->exit.size() == 1 && !left.is_end()) {
      g_log->value_seen = left.value;
      g_log->saved_seen = form::field_editor_state().saved_texts[0];
    }
    return g_log->exit_answer != 0 && k == key::kReturn ? g_log->exit_answer : next;
  }
  TriggerLog log_;
};

TEST_F(Triggers, ExitTriggersSeeTheNewValueAndTheOldOneInTheSnapshot) {
  set_value("A-1-1", "old");
  script.add({key::ctrl('y'), 'n', 'e', 'w', key::kReturn, key::kF1});
  edit_at("A-1-1");
  ASSERT_FALSE(log_.exit.empty());
  EXPECT_EQ(log_.exit[0], std::make_pair(1, static_cast<int>(key::kReturn)));
  EXPECT_EQ(log_.value_seen.substr(0, 3), "new");
  EXPECT_EQ(log_.saved_seen, "old");
  EXPECT_EQ(log_.entry[1], std::make_pair(1, static_cast<int>(key::kReturn)));
}

TEST_F(Triggers, ExitTriggerChoosesTheNextField) {
  log_.exit_answer = 10;
  script.add({key::kReturn, key::kF1});
  edit_at("A-1-1");
  EXPECT_EQ(current_code(), "A-1-11");
}

TEST_F(Triggers, ExitTriggerThatDropsTheKeyLeavesAsMovedUp) {
  log_.exit_answer = -2;
  script.add(key::kReturn);
  EXPECT_EQ(edit_at("A-1-1"), form::kMovedUp);
  EXPECT_EQ(script.pending(), 0u);
}

TEST_F(Triggers, EntryTriggerAtTheEndLeavesThroughThePrompt) {
  log_.entry_to_end_at = 1;
  script.add({key::kReturn, 'N', key::kF1});  // N: back to the first field of the range
  EXPECT_EQ(edit_at("A-1-1"), key::kF1);
  ASSERT_EQ(script.seen.size(), 3u);
  EXPECT_EQ(script.seen[1].row24.substr(0, 21), "Are these OK <Y/N>? Y");
  EXPECT_EQ(script.seen[2].current_field, 0);
}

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
  app::state().current_field = index;
  char code[16];
  form::field_code(row_, form::next_on_row(fields), code, sizeof code);
  EXPECT_STREQ(code, c.tab);
  form::field_code(row_, form::prev_on_row(fields), code, sizeof code);
  EXPECT_STREQ(code, c.shift_tab);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowMoves,
    ::testing::Values(RowCase{"A-1-4", "A-1-5", "A-1-7"}, RowCase{"A-1-7", "A-1-4", "A-1-6"},
                      RowCase{"A-1-1", "A-1-2", "A-1-2"},
                      RowCase{"A-1-3", "A-1-3", "A-1-3"},      // alone
                      RowCase{"C-1-19", "C-1-8", "C-1-18"}));  // wraps past boxes

TEST_F(Page, TabThroughTheKeysMovesAlongTheRow) {
  script.add({key::kTab, key::kTab, key::kShiftTab, key::kF1});
  edit_at("A-1-6");
  ASSERT_EQ(script.seen.size(), 4u);
  EXPECT_EQ(script.seen[1].code.substr(0, 5), "A-1-7");
  EXPECT_EQ(script.seen[2].code.substr(0, 5), "A-1-4");
  EXPECT_EQ(current_code(), "A-1-7");
}

TEST_F(Page, F2SavesTheReportAndStays) {
  set_value("A-1-3", "12 Main St");
  script.add({key::kF2, key::kF1});
  edit_at("A-1-3");
  EXPECT_TRUE(fs::exists(dir_ / "SMITH.LND"));
  EXPECT_EQ(current_code(), "A-1-3");
  std::ifstream in(dir_ / "SMITH.LND", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find("12 Main St"), std::string::npos);
}

// A help file of three pages whose first row names the page.
void write_help(const fs::path& path) {
  std::string file;
  for (int page = 0; page < 3; ++page) {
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

TEST_F(Page, HelpWithoutTheFileBeepsOnceAndKeepsTheScreen) {
  const int start = open("B-1-1");
  script.add({key::kAltH, key::kF1});
  const unsigned long bells = beeps();
  edit_from(start);
  ASSERT_EQ(script.seen.size(), 2u);
  EXPECT_EQ(beeps() - bells, 1u);
  EXPECT_EQ(script.seen[1].code.substr(0, 5), "B-1-1");
}

TEST_F(Page, RightAtTheEndOfTheTextResumesTheEditWhereTheCursorWas) {
  set_value("A-1-3", "abc");
  script.add({key::kEnd, key::kRight, 'd', key::kReturn, key::kF1});
  edit_at("A-1-3");
  EXPECT_EQ(value("A-1-3"), "abcd");
  EXPECT_EQ(current_code(), "A-1-4");
}

TEST_F(Page, AnotherFieldStartsItsEditAtTheFront) {
  set_value("A-1-3", "abc");
  set_value("A-1-4", "xy");
  script.add({key::kEnd, key::kRight, key::kDown, 'z', key::kReturn, key::kF1});
  edit_at("A-1-3");
  EXPECT_EQ(value("A-1-4"), "zxy");
}

}  // namespace
}  // namespace fieldedit_test
