// The page loop of the field editor: the field code, label and type word of each field
// entered, where editing starts, and the keys that leave or keep the page.
#include <cstdio>
#include <string>
#include <vector>

#include "addendum/line_pool.h"
#include "console/colours.h"
#include "fieldedit/editor_fixture.h"

namespace fieldedit_test {
namespace {

// A negative section number means that the field has no addendum section.
bool has_section(const std::string& code) { return addendum::section_of_code(code.c_str()) >= 0; }

// The type word of a field type as the editor shows it.
std::string expected_word(const form::FieldEntry& f, const std::string& code) {
  // The section is tested before the type, since a field with an addendum shows ADDEND whatever
  // its type. The words are padded to six characters because they are compared with all of columns
  // 74 to 79.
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

// The field types at which Enter stops. Boxes, calculated fields and hidden fields are passed
// over, so they get no key in the walk below.
bool visited(int type) {
  return type != form::FIELD_BOX && type != form::FIELD_CALC_NUMBER && type != form::FIELD_CALC &&
         type != form::FIELD_HIDDEN;
}

class FieldWalk : public EditorFixture, public ::testing::WithParamInterface<const char*> {};

// Enter through every field of a page: each shows its code at row 0 and its type word at row 24
// column 74 in colour 1 ("ADDEND" in colour 2 over an empty addendum section), and the end of
// the page asks its prompt.
TEST_P(FieldWalk, EnterVisitsEveryEditableFieldShowingItsCode) {
  // Invoice lines with a description, so that no empty line is skipped.
  for (const char* code : {"L-1-7", "L-1-9", "L-1-11", "L-1-13", "L-1-15"}) set_value(code, "x");
  // The parameter is a page prefix such as "A-1"; adding "-1" makes the code of the field where
  // the walk starts.
  const int start = open(std::string(GetParam()) + "-1");
  const form::FieldEntry* fields = form::screen_table[row_].fields;
  std::vector<int> expected;
  for (int i = 0; !fields[i].is_end(); ++i)
    if (visited(fields[i].type())) expected.push_back(i);
  // One Enter for each expected stop, so the number of keys read must be the number of stops plus
  // one for the prompt. A field skipped or visited twice would shift the entries of seen against
  // expected.
  for (std::size_t i = 0; i < expected.size(); ++i) script.add(key::kReturn);
  script.add('Y');  // the end-of-page prompt
  EXPECT_EQ(edit_from(start), key::kReturn);
  ASSERT_EQ(script.seen.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    char code[16];
    form::field_code(row_, expected[i], code, sizeof code);
    const Seen& s = script.seen[i];
    // The code is padded with blanks to the ten columns that Seen records, so leftovers of a
    // longer code shown earlier would fail the comparison.
    EXPECT_EQ(s.code, (std::string(code) + "          ").substr(0, 10));
    EXPECT_EQ(s.current_field, expected[i]) << code;
    EXPECT_EQ(s.type_word, expected_word(fields[expected[i]], code)) << code;
    EXPECT_EQ(s.type_attr, console_test::attribute_of(has_section(code) ? 2 : 1)) << code;
  }
  // The screen is recorded before the answer is read, so the Y at the end of the row is already
  // shown by the prompt and is not the key typed here.
  EXPECT_EQ(script.seen.back().row24.substr(0, 21), "Are these OK <Y/N>? Y");
}

INSTANTIATE_TEST_SUITE_P(Pages, FieldWalk,
                         ::testing::Values("A-1", "B-1", "B-2", "B-3", "C-1", "C-2", "D-1", "I-1",
                                           "J-1", "K-1", "L-1", "M-1", "R-1", "R-6", "S-1", "T-1"));

using Page = EditorFixture;

// The counterpart of the walk above, where the sections are empty and the word is in colour 2. A
// line is taken from the pool, linked to the section and then given its text, all before the page
// is opened.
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

// The probed cell is the first one of the label. Its attribute during the edit comes from seen,
// and the one after it is read from the screen once edit_at has returned.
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
  // Drawing the page has set resume_field by now. This has to be checked before edit_from, which
  // overwrites it with start.
  EXPECT_EQ(form::state().resume_field, 12);  // the column's first field
  script.add(key::kF1);
  edit_from(start);
  ASSERT_EQ(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].code, "F-1-13    ");
  EXPECT_EQ(script.seen[0].probe_attr, console_test::attribute_of(5));
  EXPECT_EQ(text_at(23, 32, 15), std::string(15, ' '));
}

// With the menu flag F4 ends the page and is returned; without it the editor stays in the field,
// as the case F4WithoutTheMenuStays below shows.
TEST_F(Page, MenuWordWithTheMenuFlag) {
  script.add(key::kF4);
  EXPECT_EQ(edit_at("A-1-1", true), key::kF4);
  EXPECT_EQ(script.seen[0].row24.substr(10, 4), "MENU");
}

// The three state fields before the call, the field where editing must start, and what must be
// left in two of them. A value of -1 stands for no field.
struct StartCase {
  const char* name;
  int resume, current, ret;  // resume_field, current_field, return_field before
  int starts_at;
  int resume_after, return_after;
};

class StartField : public EditorFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartField, ChosenFromResumeAndReturnFields) {
  const StartCase& c = GetParam();
  // Only the drawing is wanted here, so the index is dropped. The state is set after it because
  // opening a page can change resume_field, and edit_page is called directly because edit_from
  // would replace the case's resume_field.
  open("A-1-1");
  auto& st = form::state();
  st.resume_field = c.resume;
  st.current_field = c.current;
  st.return_field = c.ret;
  // Set to a value other than 0 so that the check at the end shows edit_page clearing it.
  st.edit_first = 3;
  script.add(key::kF1);
  EXPECT_EQ(form::edit_page(form::screen_table[row_].fields, form::screen_table[row_].geometries,
                            form::row_values(row_), false),
            key::kF1);
  ASSERT_EQ(script.seen.size(), 1u);
  EXPECT_EQ(script.seen[0].current_field, c.starts_at);
  EXPECT_EQ(st.resume_field, c.resume_after);
  EXPECT_EQ(st.return_field, c.return_after);
  EXPECT_EQ(st.edit_first, 0);
}

// resume_field comes first and is used up, leaving return_field at 7. Without it return_field is
// used, and cleared, but only if current_field is not -1; on a fresh page it is ignored and stays
// 7. Otherwise editing starts at field 0. A start on a box moves forward to the next field that
// can be edited, here from 19 to 22.
INSTANTIATE_TEST_SUITE_P(
    Rules, StartField,
    ::testing::Values(StartCase{"ResumeFirst", 5, 3, 7, 5, -1, 7},
                      StartCase{"ReturnWhenAFieldWasEdited", -1, 3, 7, 7, -1, -1},
                      StartCase{"ReturnIgnoredOnAFreshPage", -1, -1, 7, 0, -1, 7},
                      StartCase{"OtherwiseTheFirstField", -1, 3, -1, 0, -1, -1},
                      StartCase{"BoxesArePassedOver", 19, -1, -1, 22, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// returned is an int because it holds form::kMovedUp as well as key codes. The name becomes part
// of the test's name, so it must be unique and made of letters, digits and underscores.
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
  EXPECT_EQ(form::state().save_on_exit, c.save_on_exit_after);
  // No key may be left over: a page that ended before asking its question would leave the 'Y'
  // unread and fail here, even with the right return value.
  EXPECT_EQ(script.pending(), 0u);
}

// Where a case has several keys, the earlier ones must not end the page. From B-1-4 the first Up
// stays on the page and the second leaves it. Esc is the one case that turns save_on_exit off,
// though it returns F3 just as the F3 case does.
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

// start is both the field where the edit begins and the one where it must still be after the key.
struct KeepCase {
  const char* name;
  const char* start;
  KeyCode key;
};

class KeptField : public EditorFixture, public ::testing::WithParamInterface<KeepCase> {};

// Keys whose features are not live on this form, or belong to the grid, change nothing.
TEST_P(KeptField, KeyLeavesFieldAndValuesAsTheyWere) {
  const KeepCase& c = GetParam();
  // One text and one group mark are filled in beforehand, so that a key that clears or moves
  // values shows up, as does one that marks the empty B-1-1.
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
  // Two reads mean that the key was taken without a question of its own and that F1 was the next
  // key the editor asked for. The equal bell count shows that it was also ignored silently.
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
                                           KeepCase{"F6WithoutADocument", "B-1-1", key::kF6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Alt-X asks for the report to take values from; Esc there gives the field and every value
// back as they were, and the screen with them.
TEST_F(Page, AltXGivenUpWithEscLeavesFieldValuesAndScreenAsTheyWere) {
  set_value("A-1-3", "12 Main St");
  const int start = open("A-1-3");
  script.probe_row = 12;  // the question row of the extract box
  script.probe_col = 13;
  // Read after the page is drawn and before the box covers it, so this is the attribute that Esc
  // has to bring back.
  const std::uint8_t page_cell = platform::screen_memory().attr(12, 13);
  script.add({key::kAltX, key::kEsc, key::kF1});
  EXPECT_EQ(edit_from(start), key::kF1);
  EXPECT_EQ(current_code(), "A-1-3");
  EXPECT_EQ(value("A-1-3"), "12 Main St");
  // The three reads are Alt-X in the field, Esc at the question and F1 in the field again, so
  // seen[1] shows the box and seen[2] the restored page.
  ASSERT_EQ(script.seen.size(), 3u);
  EXPECT_EQ(script.seen[1].probe_attr, console_test::attribute_of(colour::kHighlight));
  EXPECT_EQ(script.seen[2].probe_attr, page_cell);
  EXPECT_EQ(script.seen[2].row24, script.seen[0].row24);
}

TEST(FormGates, OnlyTheDataServiceTakesThisForm) {
  EXPECT_TRUE(form::gate_open(form::FormGate::data_service, form::kReportFormCode));
  EXPECT_FALSE(form::gate_open(form::FormGate::comparables_transfer, form::kReportFormCode));
  EXPECT_FALSE(form::gate_open(form::FormGate::scan, form::kReportFormCode));
  EXPECT_FALSE(form::gate_open(form::FormGate::review, form::kReportFormCode));
}

TEST_F(Page, AltMOnTheGridLeavesThroughTheImportQuestion) {
  // Cleared first, so that the true found afterwards must come from leaving through Alt-M. Off the
  // grid the same key does nothing, as the case AltMOffTheGrid shows.
  form::state().save_on_exit = false;
  const int start = open("F-1-13");
  script.add({key::kAltM, 'Y'});
  EXPECT_EQ(edit_from(start), key::kAltM);
  EXPECT_TRUE(form::state().save_on_exit);
}

}  // namespace
}  // namespace fieldedit_test
