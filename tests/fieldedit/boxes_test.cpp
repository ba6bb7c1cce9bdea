// One-character fields and groups of boxes: marks by choice key, quote and box number,
// shifted digit, emptying with blank and "0", the beeps, and free text over a type 3 group.
#include <string>
#include <vector>

#include "fieldedit/editor_fixture.h"
#include "platform/key_codes.h"

namespace fieldedit_test {
namespace {

// A group as a test sees it: the codes of its boxes and where they stand.
struct Group {
  const char* head;
  std::vector<std::string> boxes;  // codes of every box, the head first
};

const Group kLocation{"B-1-1", {"B-1-1", "B-1-2", "B-1-3"}};             // type 2, choice "123"
const Group kPageLayout{"S-1-2", {"S-1-2", "S-1-3", "S-1-4", "S-1-5"}};  // type 8, "1234"
const Group kStreet{"C-1-19", {"C-1-19", "C-1-20"}};                     // type 3, "12"

class Boxes : public EditorFixture {
 protected:
  // Each box's mark, "_" for an empty one.
  static std::string marks(const Group& g) {
    std::string s;
    for (const auto& code : g.boxes) s += value(code).empty() ? '_' : value(code)[0];
    return s;
  }
  static void set_marks(const Group& g, const std::string& m) {
    for (std::size_t i = 0; i < g.boxes.size(); ++i) {
      const char text[2] = {m[i] == '_' ? '\0' : m[i], '\0'};
      set_value(g.boxes[i], text);
    }
  }
  // What each box shows on the screen, and in which colours.
  static std::string shown(const Group& g) {
    std::string s;
    for (const auto& code : g.boxes) s += text_at(field(code).row, field(code).col, 1);
    return s;
  }
  static std::vector<int> colours(const Group& g) {
    std::vector<int> c;
    for (const auto& code : g.boxes)
      c.push_back(attr_at(field(code).row, field(code).col) - console_test::attribute_of(0));
    return c;
  }
  // Draws the group's page with the marks, types the keys in its head, then F1.
  void run(const Group& g, const std::string& before, std::initializer_list<KeyCode> typed,
           const char* head_text = nullptr) {
    set_marks(g, before);
    if (head_text != nullptr) set_value(g.head, head_text);
    const int start = open(g.head);
    script.add(typed);
    script.add(key::kF1);
    beeps_before_ = beeps();
    EXPECT_EQ(edit_from(start), key::kF1);
  }
  unsigned long beeps_made() const { return beeps() - beeps_before_; }
  unsigned long beeps_before_ = 0;
};

struct GroupCase {
  const char* name;
  const Group* group;
  const char* before;  // marks before, "_" empty
  std::vector<KeyCode> keys;
  const char* after;      // marks after
  const char* on_screen;  // what the boxes show
  const char* ends_on;    // the field where F1 was pressed
  unsigned long beeps;
};

class GroupRules : public Boxes, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupRules, MarksScreenAndNextField) {
  const GroupCase& c = GetParam();
  set_marks(*c.group, c.before);
  const int start = open(c.group->head);
  for (KeyCode k : c.keys) script.add(k);
  script.add(key::kF1);
  beeps_before_ = beeps();
  EXPECT_EQ(edit_from(start), key::kF1);
  EXPECT_EQ(marks(*c.group), c.after);
  EXPECT_EQ(shown(*c.group), c.on_screen);
  EXPECT_EQ(current_code(), c.ends_on);
  EXPECT_EQ(beeps_made(), c.beeps);
  // Marks are drawn in colour 7, empty boxes and box numbers in colour 6.
  const std::vector<int> cols = colours(*c.group);
  for (std::size_t i = 0; i < cols.size(); ++i) {
    const bool marked = c.after[i] != '_';
    EXPECT_EQ(cols[i], marked ? 7 : 6) << "box " << i + 1;
  }
}

const GroupCase kGroupCases[] = {
    {"ChoiceMarksOneBoxAndMovesPastTheGroup", &kLocation, "X_X", {'2'}, "_X_", "_X_", "B-1-4", 0},
    {"ShiftedDigitAddsAMarkAndStays", &kLocation, "X__", {'@'}, "XX_", "XX_", "B-1-1", 0},
    {"ShiftedDigitBeyondTheGroupBeeps", &kLocation, "X__", {'$'}, "X__", "X__", "B-1-1", 1},
    {"QuoteNumberAndMark", &kLocation, "X__", {'\'', '3', 'Y'}, "__Y", "__Y", "B-1-4", 0},
    {"QuoteNumberAndNoCharacterBeeps",
     &kLocation,
     "X__",
     {'\'', '3', key::kF10},
     "X__",
     "X__",
     "B-1-1",
     1},
    // The key after a quote that chooses no box is read again as a key of its own.
    {"QuoteWithoutABoxShowsNumbers", &kLocation, "X__", {'\'', '5'}, "___", "123", "B-1-1", 2},
    {"ZeroEmptiesAndNumbers", &kLocation, "_X_", {'0'}, "___", "123", "B-1-1", 0},
    {"BlankEmpties", &kLocation, "_X_", {' '}, "___", "___", "B-1-1", 0},
    {"OtherKeyNumbersEmptiesAndBeeps", &kLocation, "_X_", {'Z'}, "___", "123", "B-1-1", 1},
    {"PlainGroupTakesItsChoices", &kPageLayout, "X___", {'3'}, "__X_", "__X_", "S-1-6", 0},
    {"PlainGroupHasNoQuote", &kPageLayout, "X___", {'\''}, "____", "1234", "S-1-2", 1},
    {"PlainGroupHasNoShiftedDigits", &kPageLayout, "X___", {'@'}, "____", "1234", "S-1-2", 1},
    {"TextGroupChoice", &kStreet, "_X", {'1'}, "X_", "X_", "C-1-21", 0},
    {"TextGroupShiftedDigit", &kStreet, "X_", {'@'}, "XX", "XX", "C-1-19", 0},
    // Keys on which the group's text editing leaves at once beep and change nothing, and
    // the group still takes the next key.
    {"TextGroupCtrlCBeepsAndStays", &kStreet, "__", {key::ctrl('c'), '2'}, "_X", "_X", "C-1-21", 1},
    {"TextGroupCtrlRKeepsTheMarks", &kStreet, "X_", {key::ctrl('r')}, "X_", "X_", "C-1-19", 1},
};

INSTANTIATE_TEST_SUITE_P(Keys, GroupRules, ::testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

using FreeText = Boxes;

TEST_F(FreeText, ALetterStartsTextOverTheGroupAndEnterMovesOn) {
  run(kStreet, "__", {'a', 'b', key::kReturn});
  EXPECT_EQ(value("C-1-19"), "ab");
  EXPECT_EQ(value("C-1-20"), "");
  EXPECT_EQ(text_at(17, 69, 2), "ab");
  EXPECT_EQ(current_code(), "C-1-21");
}

TEST_F(FreeText, TextReplacesTheMarksOfTheGroup) {
  run(kStreet, "_X", {'o', 'k', key::kReturn});
  EXPECT_EQ(value("C-1-19"), "ok");
  EXPECT_EQ(value("C-1-20"), "");
}

TEST_F(FreeText, AQuoteWithoutABoxStartsTheText) {
  run(kStreet, "__", {'\'', 'x', key::kReturn});
  EXPECT_EQ(value("C-1-19"), "'x");
}

TEST_F(FreeText, EmptyingTheTextRestoresTheEmptyBoxes) {
  // The head shows its text over the group until Ctrl-Y empties it.
  run(kStreet, "__", {key::ctrl('y'), key::kReturn}, "paved");
  EXPECT_EQ(value("C-1-19"), "");
  EXPECT_EQ(shown(kStreet), "__");
  EXPECT_EQ(colours(kStreet), (std::vector<int>{6, 6}));
  EXPECT_EQ(text_at(17, 70, 4), "    ");
}

TEST_F(FreeText, CtrlCAfterTextKeepsTheTextAndBeepsOnce) {
  run(kStreet, "__", {'o', 'k', key::ctrl('c'), key::ctrl('c')});
  EXPECT_EQ(value("C-1-19"), "ok");
  EXPECT_EQ(beeps_made(), 2u);
  EXPECT_EQ(current_code(), "C-1-19");
}

TEST_F(FreeText, ShiftedDigitOverTextLeavesOnlyTheMark) {
  run(kStreet, "__", {'@'}, "paved");
  EXPECT_EQ(value("C-1-19"), "");
  EXPECT_EQ(value("C-1-20"), "X");
  EXPECT_EQ(text_at(17, 69, 6), "_    X");
}

// A group head's layout byte names its choice string, not a geometry: the calculator's total
// goes into the head and is drawn on its one cell.
TEST_F(Boxes, CalculatorTotalInAGroupHeadIsDrawnOnItsCell) {
  run(kLocation, "___", {key::kAltEquals, '2', key::kF3});
  EXPECT_EQ(value("B-1-1"), "2");
  EXPECT_EQ(text_at(field("B-1-1").row, field("B-1-1").col, 1), "2");
}

struct CharCase {
  const char* name;
  KeyCode key;
  const char* before;
  const char* after;
  const char* on_screen;
  const char* ends_on;
  unsigned long beeps;
};

class CharField : public Boxes, public ::testing::WithParamInterface<CharCase> {};

TEST_P(CharField, Electricity) {
  const CharCase& c = GetParam();
  set_value("C-1-8", c.before);
  const int start = open("C-1-8");
  script.add({c.key, key::kF1});
  beeps_before_ = beeps();
  edit_from(start);
  EXPECT_EQ(value("C-1-8"), c.after);
  EXPECT_EQ(text_at(17, 18, 1), c.on_screen);
  EXPECT_EQ(current_code(), c.ends_on);
  EXPECT_EQ(beeps_made(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CharField,
    ::testing::Values(CharCase{"PrintableIsTheValuePastItsOther", 'y', "", "y", "y", "C-1-10", 0},
                      CharCase{"LeftIsIgnored", key::kLeft, "y", "y", "y", "C-1-8", 0},
                      CharCase{"CtrlAIsIgnored", key::ctrl('a'), "y", "y", "y", "C-1-8", 0},
                      CharCase{"HomeBeeps", key::kHome, "y", "y", "y", "C-1-8", 1},
                      CharCase{"ZeroEmptiesAndShowsOne", '0', "y", "", "1", "C-1-8", 0},
                      CharCase{"BlankEmpties", ' ', "y", "", "_", "C-1-8", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boxes, SnapshotOfAGroupHoldsItsMarks) {
  set_marks(kLocation, "_X_");
  const int head = open("B-1-1");
  form::snapshot_field(form::screen_table[row_].fields, form::row_values(row_), head);
  const auto& saved = form::field_editor_state().saved_texts;
  EXPECT_STREQ(saved[0], "");
  EXPECT_STREQ(saved[1], "X");
  EXPECT_STREQ(saved[2], "");
  // Entering the same head again keeps the snapshot taken on the way in.
  form::state().current_field = head;
  set_marks(kLocation, "__X");
  form::snapshot_field(form::screen_table[row_].fields, form::row_values(row_), head);
  EXPECT_STREQ(saved[1], "X");
  EXPECT_STREQ(saved[2], "");
}

}  // namespace
}  // namespace fieldedit_test
