// The field helpers of the handlers: carried texts into text and number fields, texts cut at
// the width, numbers without a typed number's style, drawing in the field's colours, nothing
// drawn while redrawing is off, and trailing blanks.
#include "calc/field_helpers.h"

#include <cstring>
#include <string>

#include "calc_fixture.h"
#include "console/number_text.h"

namespace calc_test {
namespace {

using calc::code;

using FieldHelpers = CalcFixture;

// E-1-3 is a number field of 12 (no decimals), E-1-1 a text field of 13.
struct CopyCase {
  const char* name;
  const char* field;
  const char* text;
  bool keep_text;
  bool capitals;
  const char* stored;
};

TEST_F(FieldHelpers, CopyToFieldStoresTextsPaddedAndNumbersFormatted) {
  const CopyCase cases[] = {
      {"number", "E-1-3", "125000", false, false, "      125000"},
      // Thousands separators read as the whole number; a comma elsewhere ends the number,
      // which then does not read cleanly, so the text is kept as typed.
      {"thousands separator", "E-1-3", "125,000", false, false, "      125000"},
      {"separators and decimals", "E-1-3", "12,345.67", false, false, "       12346"},
      {"a comma that is no separator", "E-1-3", "125,00", false, false, "125,00      "},
      {"letters", "E-1-3", "N/A", false, false, "N/A         "},
      {"empty", "E-1-3", "", false, false, "           0"},
      {"number kept as text", "E-1-1", "125000", true, false, "125000       "},
      {"trailing blanks cut before padding", "E-1-1", "Oak St  \t", false, false, "Oak St       "},
      {"carriage return stays", "E-1-1", "Oak\r", false, false, "Oak\r         "},
      {"capitals", "E-1-1", "oak st", false, true, "OAK ST       "},
      // A text that does not fit gives way to the number it reads as.
      {"longer than the field", "E-1-3", "125000 firm price", false, false, "      125000"},
      {"longer than the field, kept as text", "E-1-1", "1234 Longwood Avenue", true, false,
       "         1234"},
      {"longer only before its blanks are cut", "E-1-1", "Oak St       \t  ", false, false,
       "Oak St       "},
  };
  std::strcpy(platform::host().text(platform::hb::kZeroTexts), "0");
  for (const CopyCase& c : cases) {
    set_host_byte(platform::hb::kCapitalsMode, c.capitals ? 1 : 0);
    set_value(c.field, "old");
    const calc::FieldCode f = {c.field[0], 0, std::stoi(c.field + 4) - 1};
    calc::copy_to_field(f, c.text, c.keep_text);
    EXPECT_EQ(value(c.field), c.stored) << c.name;
  }
}

TEST_F(FieldHelpers, PutFieldTextCutsAtTheWidth) {
  calc::put_field_text(code("E-1-16"), "12345678901234");  // width 10
  EXPECT_EQ(value("E-1-16"), "1234567890");
}

TEST_F(FieldHelpers, PutFieldNumberUsesTheFieldsFormatNotATypedStyle) {
  console::text_to_number("+12K", 8);            // leaves explicit_sign and thousands set
  calc::put_field_number(code("E-1-87"), 27.0);  // width 5, two decimals
  EXPECT_EQ(value("E-1-87"), "27.00");
}

TEST_F(FieldHelpers, RedrawFieldDrawsUnderscoresAndTextInTheFieldsColours) {
  open("E-1-1");
  set_value("E-1-1", "Oak");     // format colour 6: the text in 7
  set_value("E-1-86", "-5000");  // format colour 8
  calc::redraw_field(code("E-1-1"));
  calc::redraw_field(code("E-1-86"));
  EXPECT_EQ(shown("E-1-1"), "Oak__________");
  EXPECT_EQ(attr_at(4, 0), attribute_of(7));
  EXPECT_EQ(attr_at(4, 3), attribute_of(6));
  EXPECT_EQ(shown("E-1-86"), "-5000___");
  EXPECT_TRUE(in_colour("E-1-86", 8));
  calc::draw_field_in(code("E-1-1"), 9);
  EXPECT_TRUE(in_colour("E-1-1", 9));
}

TEST_F(FieldHelpers, NothingIsDrawnWhileRedrawingIsOff) {
  open("E-1-1");
  const std::string before = screen_bytes();
  calc::set_redraw_enabled(false);
  set_value("E-1-1", "Oak");
  calc::redraw_field(code("E-1-1"));
  calc::draw_field_in(code("E-1-1"), 9);
  calc::put_text_shown(23, 0, "note", 9);
  EXPECT_EQ(screen_bytes(), before);
  calc::set_redraw_enabled(true);
}

TEST_F(FieldHelpers, ACodeWithoutAFieldReadsEmptyAndTakesNothing) {
  const calc::FieldCode nowhere = {'D', 0, 40};
  calc::put_field_text(nowhere, "text");
  EXPECT_STREQ(calc::field_text(nowhere), "");
  EXPECT_EQ(calc::field_entry(nowhere).width, 0);
}

TEST_F(FieldHelpers, TrimBlanksKeepsACarriageReturn) {
  char text[] = "a b \t\n";
  calc::trim_blanks(text);
  EXPECT_STREQ(text, "a b");
  char with_cr[] = "a\r \n";
  calc::trim_blanks(with_cr);
  EXPECT_STREQ(with_cr, "a\r");
}

}  // namespace
}  // namespace calc_test
