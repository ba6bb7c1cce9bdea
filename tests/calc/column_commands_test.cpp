// The column commands of the grid: the quick entries in every form, exchanging comparables
// within and across the two tables, emptying a column, and the jump to a comparable's page.
#include <cstring>
#include <string>

#include "calc/column_tracking.h"
#include "calc_fixture.h"
#include "console/keyboard.h"
#include "form/grid_columns.h"
#include "form/screen_tables.h"
#include "form/value_store.h"

namespace calc_test {
namespace {

// Base of the column command tests, adding one helper that hands typed text to quick_entry
// directly, without running the exit triggers.
class ColumnCommands : public CalcFixture {
 protected:
  // The editor has stored the typed text; quick_entry looks at it before the field is left.
  static void quick(const std::string& code, const char* typed) {
    // The field entry comes from code, but the value and the geometry come from the current screen
    // and field in the state. A test must therefore call stand_on with the same code first, or the
    // entry would be judged for one field and stored in another.
    type(code, typed);
    const form::ModuleState& st = form::state();
    calc::quick_entry(field(code), form::value_at(st.current_screen, st.current_field),
                      form::field_geometry(st.current_screen, st.current_field));
  }
};

// One quick entry and its outcome. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct QuickCase {
  const char* name;
  const char* field;
  const char* typed;
  const char* stored;  // nullptr: the typed text stays
};

class QuickEntry : public ColumnCommands, public ::testing::WithParamInterface<QuickCase> {
 protected:
  // The sources the entries read, each padded as its own field stores it: the subject's price is
  // 12 characters wide, comparable 1's is 10. Comparable 5's price is on page P, so "=5" typed on
  // page G has to reach into the other table.
  void SetUp() override {
    ColumnCommands::SetUp();
    set_value("E-1-3", "      150000");
    set_value("E-1-8", "1 Acre/Avg");
    set_value("F-1-16", "    95000");
    set_value("P-1-40", "  88,000");
  }
};

TEST_P(QuickEntry, TheFieldReceivesWhatTheEntryNames) {
  const QuickCase& c = GetParam();
  stand_on(c.field);
  quick(c.field, c.typed);
  EXPECT_EQ(value(c.field), c.stored != nullptr ? c.stored : c.typed);
  // A new value is shown at once, the way the editor shows a text.
  if (c.stored != nullptr) {
    // Only the length of the value is compared, because the rest of the field's cells show fill
    // characters behind a left-aligned text.
    EXPECT_EQ(shown(c.field).substr(0, value(c.field).size()), value(c.field));
  }
}

// Rows correspond by their distance from the top of the column: G-1-40 is three below G-1-37, so
// "=1" reads F-1-16, three below F-1-13. The subject's price loses two leading blanks on its way
// from 12 to 10 characters. Entries that name nothing, such as "=7" or "=1x", stay in the field as
// ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Forms, QuickEntry,
    ::testing::Values(QuickCase{"SubjectsPriceFormatted", "F-1-16", "=", "    150000"},
                      QuickCase{"SubjectsSiteView", "F-1-27", "  =", "1 Acre/Avg"},
                      QuickCase{"NoSubjectRow", "F-1-28", "=", nullptr},
                      QuickCase{"NothingOnTheSubjectPage", "E-1-8", "=", nullptr},
                      QuickCase{"ComparableOnesRow", "G-1-40", "=1", "    95000"},
                      QuickCase{"ComparableFivesRowUnchanged", "G-1-40", "=5", "  88,000"},
                      QuickCase{"NoComparableSeven", "G-1-40", "=7", nullptr},
                      QuickCase{"KeyLetter", "F-1-25", "g", "Good"},
                      QuickCase{"KeyLetterOnTheSubjectPage", "E-1-7", "A", "Average"},
                      QuickCase{"KeyLetterWithoutAnEntry", "F-1-25", "z", nullptr},
                      QuickCase{"KeyLetterInANumberField", "F-1-16", "g", nullptr},
                      QuickCase{"LongerText", "F-1-25", "=1x", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The same letter gives "Good" in the cases above, so the capitals come from the mode and not from
// the key list.
TEST_F(ColumnCommands, CapitalsModeAppliesToWhatTheFieldReceives) {
  set_host_byte(platform::hb::kCapitalsMode, 1);
  stand_on("F-1-25");
  quick("F-1-25", "g");
  EXPECT_EQ(value("F-1-25"), "GOOD");
}

// Rows with a subject counterpart are filled and the others emptied, so the old proximity and the
// 5000 adjustment both go. With no adjustment left, the indicated value equals the copied price,
// 150000. On the subject's own page "==" has nothing to copy and stays as typed.
TEST_F(ColumnCommands, TwoEqualsCopyTheSubjectIntoTheColumnAndRecompute) {
  set_value("E-1-1", "  12 Main St");
  set_value("E-1-3", "      150000");
  set_value("E-1-9", "2 Car");
  set_value("G-1-39", "0.5 miles");
  set_value("G-1-44", "   5000");
  set_value("G-1-53", "old");
  stand_on("G-1-37");
  quick("G-1-37", "==");
  EXPECT_EQ(value("G-1-37"), "12 Main St");
  EXPECT_EQ(value("G-1-39"), "") << "proximity has no subject row";
  EXPECT_EQ(value("G-1-40"), "    150000");
  EXPECT_EQ(value("G-1-44"), "");
  EXPECT_EQ(value("G-1-53"), "2 Car");
  EXPECT_EQ(shown("G-1-53"), "2 Car________");
  EXPECT_EQ(value("G-1-93"), "  150000") << "comparables 1-3 recomputed";
  stand_on("E-1-1");
  quick("E-1-1", "==");
  EXPECT_EQ(value("E-1-1"), "==");
}

// Copying a comparable brings its adjustments along, unlike copying the subject: 70000 with -2000
// gives an indicated value of 68000 in H-1-97. There is no comparable 9, so "==9" is left as text.
TEST_F(ColumnCommands, TwoEqualsAndADigitCopyThatComparablesColumn) {
  set_value("O-1-13", "9 Elm St");
  set_value("O-1-16", "    70000");
  set_value("O-1-20", "  -2000");
  stand_on("H-1-61");
  quick("H-1-61", "==4");
  EXPECT_EQ(value("H-1-61"), "9 Elm St");
  EXPECT_EQ(value("H-1-64"), "    70000");
  EXPECT_EQ(value("H-1-68"), "  -2000");
  EXPECT_EQ(value("H-1-97"), "   68000");
  stand_on("H-1-61");
  quick("H-1-61", "==9");
  EXPECT_EQ(value("H-1-61"), "==9");
}

// Price and adjustment travel together, so each table must be recomputed after the exchange: page
// F now holds 90000 - 1000 = 89000, and page O, without an adjustment, 100000.
TEST_F(ColumnCommands, AltFourOnPageFExchangesComparablesOneAndFour) {
  set_value("F-1-13", "1 First St");
  set_value("F-1-16", "    100000");
  set_value("O-1-13", "4 Fourth St");
  set_value("O-1-16", "     90000");
  set_value("O-1-20", "  -1000");
  stand_on("F-1-13");
  calc::swap_columns(key::alt_digit(4));
  EXPECT_EQ(value("F-1-13"), "4 Fourth St");
  EXPECT_EQ(value("O-1-13"), "1 First St");
  EXPECT_EQ(shown("F-1-13").substr(0, 11), "4 Fourth St");
  EXPECT_EQ(value("F-1-89"), "   89000");
  EXPECT_EQ(shown("F-1-89"), "   89000");
  EXPECT_EQ(value("O-1-89"), "  100000") << "table B recomputed";
  // Drawn is only table A: row 21 from column 27 shows F's indicated value.
  EXPECT_EQ(form::state().current_page, 'F');
}

// Both columns are on the screen here, so both have to be drawn again. Comparable 1 was empty,
// which leaves G-1-37 with an empty value and fill characters in its cells.
TEST_F(ColumnCommands, ExchangingWithinATableRedrawsBothColumns) {
  set_value("G-1-37", "2 Second St");
  stand_on("F-1-13");
  calc::swap_columns(key::alt_digit(2));
  EXPECT_EQ(shown("F-1-13").substr(0, 11), "2 Second St");
  EXPECT_EQ(shown("G-1-37").substr(0, 5), "_____");
  EXPECT_EQ(value("G-1-37"), "");
}

// Alt-1 on page F names the column stood on and leaves it as it is. The subject cannot be
// exchanged, so Alt-2 on page E sounds the bell once and moves nothing.
TEST_F(ColumnCommands, ExchangingWithItselfOrOnTheSubjectPageChangesNothing) {
  set_value("F-1-13", "1 First St");
  stand_on("F-1-13");
  calc::swap_columns(key::alt_digit(1));
  EXPECT_EQ(value("F-1-13"), "1 First St");
  stand_on("E-1-1");
  const unsigned long bells = beeps();
  calc::swap_columns(key::alt_digit(2));
  EXPECT_EQ(beeps() - bells, 1u);
  EXPECT_EQ(value("F-1-13"), "1 First St");
}

TEST_F(ColumnCommands, ClearingTheSubjectColumnEmptiesItAndZeroesItsBaseValue) {
  std::strcpy(platform::host().text(platform::hb::kZeroTexts), "-0-");
  set_value("E-1-1", "12 Main St");
  set_value("E-1-3", "      150000");
  set_value("F-1-13", "1 First St");
  stand_on("E-1-1");
  calc::clear_column();
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(value("E-1-" + std::to_string(i)), "") << i;
  EXPECT_EQ(value("E-1-85"), "         -0-");
  EXPECT_EQ(value("I-1-3"), "         -0-");
  EXPECT_EQ(value("F-1-13"), "1 First St");
}

// The cursor stands in the middle of the column, so clearing has to start from the column's top
// and not from the current field. Filled neighbours in the same table and in the other one show
// that the range stops at the column's edges.
TEST_F(ColumnCommands, ClearingAComparableEmptiesOnlyItsColumn) {
  set_value("P-1-37", "5 Fifth St");
  set_value("P-1-44", "   1000");
  set_value("O-1-13", "4 Fourth St");
  set_value("G-1-37", "2 Second St");
  stand_on("P-1-44");
  calc::clear_column();
  EXPECT_EQ(value("P-1-37"), "");
  EXPECT_EQ(value("P-1-44"), "");
  EXPECT_EQ(value("O-1-13"), "4 Fourth St");
  EXPECT_EQ(value("G-1-37"), "2 Second St");
}

// Pages E to H belong to comparables 1-3 and O to Q to 4-6. A jump inside one half pushes just the
// page letter. A jump to the other half needs F1 ahead of the letter, so G to comparable 5 reads
// back as F1, then P.
TEST_F(ColumnCommands, JumpingPushesTheLetterAndFOneForTheOtherHalf) {
  struct Case {
    int page;
    int n;
    int letter;
    bool through_the_menu;
  };
  for (const Case& c : {Case{'G', 5, 'P', true}, Case{'F', 2, 'G', false}, Case{'E', 6, 'Q', true},
                        Case{'O', 1, 'F', true}, Case{'Q', 4, 'O', false}}) {
    // Keys left over from the case before would otherwise be read as this case's answer.
    console::reset_keyboard_state();
    form::state().current_page = c.page;
    EXPECT_EQ(calc::jump_to_comparable(key::ctrl_fn(c.n)), c.letter);
    if (c.through_the_menu) {
      EXPECT_EQ(console::get_key(), key::kF1);
    }
    EXPECT_EQ(console::get_key(), c.letter);
    EXPECT_EQ(console::peek_key(), 0);
  }
  // A digit without a comparable and a key that is no jump both answer 0 and must leave the
  // keyboard queue empty.
  EXPECT_EQ(calc::jump_to_comparable(key::ctrl_fn(7)), 0);
  EXPECT_EQ(calc::jump_to_comparable(key::kF1), 0);
  EXPECT_EQ(console::peek_key(), 0);
}

}  // namespace
}  // namespace calc_test
