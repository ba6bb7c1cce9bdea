// Numbers, adjustments and right-aligned texts: formatted when the field is left with Enter,
// Tab or Shift-Tab after a clean parse, kept as typed otherwise.
#include <string>

#include "fieldedit/editor_fixture.h"
#include "platform/host_block.h"
#include "platform/teletype.h"

namespace fieldedit_test {
namespace {

std::string formatted(double x, const form::FieldEntry& f, bool sign = false) {
  char out[form::kSavedTextSize] = {};
  console::clear_number_style();
  console::number_flags().explicit_sign = sign;
  console::number_to_text(x, out, f.width, f.format, f.kind);
  return out;
}

struct EndingCase {
  const char* name;
  KeyCode key;
  bool formatted;
  KeyCode returned;  // the key that ends the page
};

class NumberEnding : public EditorFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(NumberEnding, SalePriceIsFormattedOnlyWhenLeftForwardOrAlongTheRow) {
  const EndingCase& c = GetParam();
  script.add_text("125000");
  script.add({c.key, key::kF1});
  EXPECT_EQ(edit_at("A-1-11"), c.returned);
  const std::string expected = c.formatted ? formatted(125000, field("A-1-11")) : "125000";
  ASSERT_NE(formatted(125000, field("A-1-11")), "125000");  // the formatting shows
  EXPECT_EQ(value("A-1-11"), expected);
  EXPECT_EQ(text_at(13, 15, 12).substr(0, expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, NumberEnding,
                         ::testing::Values(EndingCase{"Enter", key::kReturn, true, key::kF1},
                                           EndingCase{"Tab", key::kTab, true, key::kF1},
                                           EndingCase{"ShiftTab", key::kShiftTab, true, key::kF1},
                                           EndingCase{"Up", key::kUp, false, key::kF1},
                                           EndingCase{"PgDn", key::kPgDn, false, key::kPgDn}),
                         [](const auto& info) { return std::string(info.param.name); });

using NumberEditing = EditorFixture;

TEST_F(NumberEditing, CalculatorTotalGoesInAtTheCursorAndEscKeepsTheValue) {
  // At the start of the text the total replaces it.
  script.add_text("99");
  script.add({key::kHome, key::kAltEquals});
  script.add_text("2*3");
  script.add({key::kF3, key::kReturn, key::kF1});
  edit_at("A-1-11");
  EXPECT_EQ(value("A-1-11"), formatted(6, field("A-1-11")));

  // Mid-text it is put in at the cursor, and typing goes on after it.
  script.add_text("abc");
  script.add({key::kHome, key::kRight, key::kAltEquals});
  script.add_text("2*3");
  script.add({key::kF3, 'x', key::kReturn, key::kF1});
  edit_at("A-1-1");
  EXPECT_EQ(value("A-1-1"), "a6xbc");

  // Esc leaves the field's text as it was.
  script.add_text("42");
  script.add(key::kAltEquals);
  script.add_text("5+5");
  script.add({key::kEsc, key::kReturn, key::kF1});
  edit_at("A-1-14");
  EXPECT_EQ(value("A-1-14"), formatted(42, field("A-1-14")));
}

// J-1-3 holds three characters (the year after the label "19"): the total 1002 does not fit
// and is refused with a beep, where cut to "100" it would be a wrong figure; the field keeps
// what it held, and a total that fits goes in.
TEST_F(NumberEditing, CalculatorTotalThatDoesNotFitTheFieldIsRefused) {
  platform::reset_bell_state();
  script.add_text("24");
  script.add({key::kHome, key::kAltEquals});
  script.add_text("1,000+2");
  script.add({key::kF3, key::kEsc, key::kReturn, key::kF1});
  edit_at("J-1-3");
  EXPECT_EQ(value("J-1-3"), "24");
  EXPECT_EQ(platform::bells_rung(), 1u);

  script.add({key::kHome, key::kAltEquals});
  script.add_text("1,000-1");
  script.add({key::kF3, key::kReturn, key::kF1});
  edit_at("J-1-3");
  EXPECT_EQ(value("J-1-3"), "999");
}

TEST_F(NumberEditing, TextThatIsNoNumberIsStoredAsTyped) {
  for (const char* typed : {"12 apples", "85,00", "85.000,50"}) {
    set_value("A-1-11", "");
    script.add_text(typed);
    script.add({key::kReturn, key::kF1});
    edit_at("A-1-11");
    EXPECT_EQ(value("A-1-11"), typed);
  }
}

// A number typed with thousands separators is the whole number, formatted as the field shows
// numbers.
TEST_F(NumberEditing, ThousandsSeparatorsAreReadAsTheWholeNumber) {
  const struct {
    const char* typed;
    double value;
  } cases[] = {{"85,000", 85000},
               {"1,250,000", 1250000},
               {"12,500.75", 12500.75},
               {"1,234,567.89", 1234567.89}};  // the field's full width of 12
  for (const auto& c : cases) {
    set_value("A-1-11", "");
    script.add_text(c.typed);
    script.add({key::kReturn, key::kF1});
    edit_at("A-1-11");
    EXPECT_EQ(value("A-1-11"), formatted(c.value, field("A-1-11"))) << c.typed;
  }
}

TEST_F(NumberEditing, LeavingForwardStoresTheValueBeforeTheNextFieldIsEntered) {
  script.add_text("7");
  script.add({key::kReturn, key::kF1});
  edit_at("A-1-14");
  EXPECT_EQ(value("A-1-14"), formatted(7, field("A-1-14")));
  EXPECT_EQ(current_code(), "A-1-15");
  EXPECT_EQ(code_shown(), "A-1-15");
}

// One adjustment field on a page of its own.
class Adjustment : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    table_[0] = {3, 2, "Adjustment:", form::FIELD_ADJUST, 3, 20, 9, 0x06, 0};
    table_[1] = {};
    table_[1].kind = form::kEndMarker;
    form::state().current_page = 'E';
    form::state().edit_last = 1;
  }
  int run(const char* typed) {
    script.add_text(typed);
    script.add({key::kReturn, 'Y'});  // Enter ends the page; its prompt is answered
    return form::edit_page(table_, nullptr, values_, false);
  }
  char value_[10] = {};
  char* values_[2] = {value_, nullptr};
  form::FieldEntry table_[2];
};

struct SignCase {
  const char* typed;
  double x;
  bool always_sign;
};

class AdjustmentSign : public Adjustment, public ::testing::WithParamInterface<SignCase> {};

TEST_P(AdjustmentSign, ShownAsTheHostBlockAsks) {
  const SignCase& c = GetParam();
  platform::host().set_byte(platform::hb::kAlwaysSignAdjust, c.always_sign ? 1 : 0);
  EXPECT_EQ(run(c.typed), key::kReturn);
  const std::string expected = formatted(c.x, table_[0], c.always_sign);
  EXPECT_EQ(value_, expected);
  EXPECT_EQ(expected.find('+') != std::string::npos, c.always_sign && c.x > 0) << expected;
  EXPECT_EQ(expected.find('-') != std::string::npos, c.x < 0) << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Signs, AdjustmentSign,
    ::testing::Values(SignCase{"500", 500, true}, SignCase{"500", 500, false},
                      SignCase{"+500", 500, false},  // the option, not the typed sign
                      SignCase{"-500", -500, true}, SignCase{"-500", -500, false}));

struct AlignCase {
  const char* typed;
  KeyCode key;
  const char* stored;
};

class RightAligned : public EditorFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(RightAligned, GridAdjustmentTextEndsAtTheFieldWidth) {
  const AlignCase& c = GetParam();
  script.add_text(c.typed);
  script.add({c.key, key::kF1});
  edit_at("E-1-20");
  EXPECT_EQ(value("E-1-20"), c.stored);
  if (c.key == key::kReturn) {
    EXPECT_EQ(text_at(10, 28, static_cast<int>(std::strlen(c.stored))), c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RightAligned,
    ::testing::Values(AlignCase{"5%", key::kReturn, "     5%"},
                      AlignCase{"5%  ", key::kTab, "     5%"},  // trailing blanks go
                      AlignCase{"5%", key::kUp, "5%"},
                      AlignCase{"   ", key::kReturn, "   "}));  // only blanks: not aligned

}  // namespace
}  // namespace fieldedit_test
