// The custom page: the rules of a definition line, and reading LAND.FRM or
// CUSTOM.FRM into screen U.
#include "form/custom_page.h"

#include <cstring>

#include "report_fixture.h"

namespace report_test {
namespace {

using form::custom_fields;

// Checks custom page definitions at two levels. The CustomLine tests pass single strings through
// parse_custom_line and apply_custom_definition onto a local FieldEntry and compare it with a
// LineCase, so they need no files. The CustomPage tests write definition files to the scratch
// drive, call load_custom_page and read the result from the global custom_fields table, which the
// report loader then uses for its widths.
struct LineCase {
  const char* line;
  const char* label;
  int type;
  int width;
  int decimals;
};

TEST(CustomLine, Rules) {
  const LineCase cases[] = {
      {"\"Lot Size\",12,NUMBER,2", "Lot Size", form::FIELD_NUMBER, 12, 2},
      {"\"Zoning\"", "Zoning", form::FIELD_TEXT, 50, 0},
      {"\"Wide\",80,number", "Wide", form::FIELD_NUMBER, 50, 0},
      {"\"Flag\",1,hot_box", "Flag", form::FIELD_CHAR, 1, 0},
      {"\"Right\",20,RightText,3", "Right", form::FIELD_RTEXT, 20, 3},
      {"\"Plain\",20", "Plain", form::FIELD_TEXT, 20, 0},
      {"\"Other kind\",20,DATE,1", "Other kind", form::FIELD_TEXT, 20, 1},
      {"\"Four decimals\",10,NUMBER,4", "Four decimals", form::FIELD_NUMBER, 10, 0},
      {"\"Zero decimals\",10,NUMBER,0", "Zero decimals", form::FIELD_NUMBER, 10, 0},
      {"\"Half\",10,NUMBER,1.5", "Half", form::FIELD_NUMBER, 10, 0},
      {"\"Blank before comma\" ,12,NUMBER", "Blank before comma", form::FIELD_TEXT, 50, 0},
      {"\"Space in kind\",12, NUMBER", "Space in kind", form::FIELD_TEXT, 12, 0},
      {"\"Fraction\",12.9,NUMBER", "Fraction", form::FIELD_NUMBER, 12, 0},
      {"\"Not a number\",abc,NUMBER", "Not a number", form::FIELD_NUMBER, 50, 0},
      {"\"Zero width\",0,NUMBER", "Zero width", form::FIELD_NUMBER, 50, 0},
      {"\"Negative width\",-5,NUMBER", "Negative width", form::FIELD_NUMBER, 50, 0},
      {"\"Fifty\",50", "Fifty", form::FIELD_TEXT, 50, 0},
      {"\"No closing quote", "No closing quote", form::FIELD_TEXT, 50, 0},
      {"\"A label that is far longer than twenty-five\",5", "A label that is far longe",
       form::FIELD_TEXT, 5, 0},
      {"\"Trailing\",7,NUMBER,2 \t \r\n", "Trailing", form::FIELD_NUMBER, 7, 2},
      {"\"Kind then blanks\",7,NUMBER   ", "Kind then blanks", form::FIELD_NUMBER, 7, 0},
      {"\"\",3", "", form::FIELD_TEXT, 3, 0},
      {"\"Box \xB3 bar\",9", "Box \xB3 bar", form::FIELD_TEXT, 9, 0},
  };
  for (const LineCase& c : cases) {
    form::CustomDefinition def = form::parse_custom_line(c.line);
    // Starts hidden, 50 wide, at row 3, column 28 in colour 6. The definition may change label,
    // type, width and decimals; colour, number class and position must come through as set here.
    form::FieldEntry entry{3, 2, "", form::FIELD_HIDDEN, 3, 28, 50, 0x06, 0};
    char label[form::kCustomLabelSize];
    form::apply_custom_definition(def, entry, label);
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(def.defined);
    EXPECT_STREQ(entry.label, c.label);
    EXPECT_EQ(entry.type(), c.type);
    EXPECT_EQ(entry.width, c.width);
    EXPECT_EQ(entry.decimals(), c.decimals);
    EXPECT_EQ(entry.colour(), 6);
    EXPECT_EQ(entry.number_class(), 0);
    EXPECT_EQ(entry.row, 3);
    EXPECT_EQ(entry.col, 28);
  }
}

// The quote must be the very first character, so even one blank before it refuses the line.
// Applying an undefined definition must leave both the entry and the label buffer alone.
TEST(CustomLine, LinesWithoutQuoteDefineNothing) {
  for (const char* line : {"", "   ", "Lot Size,12,NUMBER", " \"Indented\",12", "; remark"}) {
    form::CustomDefinition def = form::parse_custom_line(line);
    form::FieldEntry entry{3, 2, "", form::FIELD_HIDDEN, 3, 28, 50, 0x06, 0};
    char label[form::kCustomLabelSize] = "untouched";
    form::apply_custom_definition(def, entry, label);
    EXPECT_FALSE(def.defined) << line;
    EXPECT_EQ(entry.type(), form::FIELD_HIDDEN) << line;
    EXPECT_STREQ(label, "untouched") << line;
  }
}

TEST(CustomLine, OnlyTheFirst78CharactersCount) {
  // The width item starts at column 79: it is not read.
  std::string line = "\"L\"," + std::string(74, '1') + ",NUMBER";
  // The quoted label and its comma take 4 characters and the digits 74, so the cut falls just
  // before ",NUMBER". If the kind were read from the full line, def would be a number field.
  std::string head = line.substr(0, 78);
  form::CustomDefinition def = form::parse_custom_line(line.c_str());
  form::CustomDefinition cut = form::parse_custom_line(head.c_str());
  EXPECT_EQ(def.type, cut.type);
  EXPECT_EQ(def.type, form::FIELD_TEXT);
}

class CustomPage : public ReportFixture {
 protected:
  static std::string label(int n) { return custom_fields[n].label; }
  static int type(int n) { return custom_fields[n].type(); }
};

TEST_F(CustomPage, NoFileLeavesEveryEntryHidden) {
  form::load_custom_page();
  for (int n = 0; n < form::kCustomFieldCount; ++n) {
    EXPECT_EQ(type(n), form::FIELD_HIDDEN) << n;
    EXPECT_EQ(custom_fields[n].width, 50) << n;
  }
}

TEST_F(CustomPage, LandFrmComesBeforeCustomFrm) {
  write_file("CUSTOM.FRM", "\"From custom\"\r\n");
  form::load_custom_page();
  EXPECT_EQ(label(0), "From custom");
  // Clears what CUSTOM.FRM set before the second load. Both files exist by then, and the
  // lower-case name must still be found first.
  form::reset_custom_page();
  write_file("land.frm", "\"From land\"\r\n");
  form::load_custom_page();
  EXPECT_EQ(label(0), "From land");
}

TEST_F(CustomPage, ADirectoryNamedLandFrmDoesNotHideCustomFrm) {
  std::filesystem::create_directory(host("LAND.FRM"));
  write_file("CUSTOM.FRM", "\"From custom\"\r\n");
  form::load_custom_page();
  EXPECT_EQ(label(0), "From custom");
}

TEST_F(CustomPage, LinesMapToEntriesInOrder) {
  // Line n fills entry n - 1, and a blank or remark line uses up its entry: "Third" lands in entry
  // 2 and "Fifth" in entry 4. CR LF and a bare LF both end a line.
  write_file("LAND.FRM",
             "\"Lot Size\",12,NUMBER,2\r\n"
             "\r\n"
             "\"Third\",30,RIGHTTEXT\r\n"
             "remark line\n"
             "\"Fifth\"\n");
  form::load_custom_page();
  EXPECT_EQ(label(0), "Lot Size");
  EXPECT_EQ(type(0), form::FIELD_NUMBER);
  EXPECT_EQ(custom_fields[0].width, 12);
  // 0x26 is colour 6 in the low hexadecimal digit and 2 decimals in the digit above.
  EXPECT_EQ(custom_fields[0].format, 0x26);
  EXPECT_EQ(type(1), form::FIELD_HIDDEN);
  EXPECT_EQ(label(2), "Third");
  EXPECT_EQ(type(2), form::FIELD_RTEXT);
  EXPECT_EQ(type(3), form::FIELD_HIDDEN);
  EXPECT_EQ(label(4), "Fifth");
  EXPECT_EQ(custom_fields[4].width, 50);
  for (int n = 5; n < form::kCustomFieldCount; ++n) EXPECT_EQ(type(n), form::FIELD_HIDDEN) << n;
  // The values stay as they were allocated: 50 characters and the zero.
  ASSERT_NE(form::value_at(form::screen_row('U', 0), 0), nullptr);
  std::memset(form::value_at(form::screen_row('U', 0), 0), 'u', 50);
}

TEST_F(CustomPage, OnlyTwentyLinesAreRead) {
  std::string text;
  for (int i = 0; i < 25; ++i)
    text += "\"Line " + std::to_string(i + 1) + "\"," + std::to_string(i + 1) + "\r\n";
  write_file("LAND.FRM", text);
  form::load_custom_page();
  for (int n = 0; n < form::kCustomFieldCount; ++n) {
    EXPECT_EQ(label(n), "Line " + std::to_string(n + 1));
    EXPECT_EQ(custom_fields[n].width, n + 1 < 50 ? n + 1 : 50);
  }
  // The entry after the twentieth marks the end of the table. Loops such as all_fields stop there,
  // so a 21st definition written over it would send them past the end.
  EXPECT_TRUE(custom_fields[form::kCustomFieldCount].is_end());
}

TEST_F(CustomPage, LongLineUsesOneEntry) {
  // The first line is 208 characters long. Its tail must be skipped up to the line feed, or it
  // would count as another line and push "Second" to a later entry.
  write_file("LAND.FRM", "\"First\"," + std::string(200, '9') + "\n\"Second\"\n");
  form::load_custom_page();
  EXPECT_EQ(label(0), "First");
  EXPECT_EQ(label(1), "Second");
}

TEST_F(CustomPage, ReadingEndsAtEndOfFileMarker) {
  write_file("LAND.FRM", std::string("\"One\"\r\n\x1A\"Two\"\r\n"));
  form::load_custom_page();
  EXPECT_EQ(label(0), "One");
  EXPECT_EQ(type(1), form::FIELD_HIDDEN);
}

TEST_F(CustomPage, ValuesOfCustomFieldsRoundTripWithNarrowWidth) {
  write_file("LAND.FRM", "\"Short\",5\n");
  // Must run before load_report: the width of 5 set here is what cuts the seven stored characters
  // to "12345". Position 603 is U-1-1.
  form::load_custom_page();
  std::vector<std::string> values(623);
  values[603] = "1234567";  // written by another definition file
  write_file("U.LND", report_bytes(5, values));
  ASSERT_EQ(form::load_report("C:\\U.LND"), 1);
  EXPECT_STREQ(all_values()[603], "12345");
}

}  // namespace
}  // namespace report_test
