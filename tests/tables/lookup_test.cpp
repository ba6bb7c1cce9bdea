// The lookup helpers: screen rows by letter and sub-screen, field codes, field access, box
// groups with their choice strings, and where a screen's editable part ends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "form/screen_tables.h"
#include "tables/table_lookup.h"

namespace {

using namespace form;

std::string code_of(int row, int index) {
  char text[16];
  field_code(row, index, text, sizeof text);
  return text;
}

TEST(Lookup, ScreenRowsBySubScreen) {
  struct Case {
    char letter;
    int sub, row;
  } cases[] = {{'A', 0, 0},  {'B', 0, 1},  {'B', 2, 3},  {'B', 3, -1}, {'C', 1, 5},   {'E', 0, 7},
               {'H', 0, 10}, {'K', 0, 13}, {'O', 0, 16}, {'R', 0, 19}, {'R', 5, 24},  {'R', 6, -1},
               {'S', 2, 27}, {'U', 0, 29}, {'U', 1, -1}, {'N', 0, -1}, {'A', -1, -1}, {'a', 0, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(screen_row(c.letter, c.sub), c.row) << c.letter << c.sub;
    if (c.row >= 0) {
      EXPECT_EQ(subscreen_of(c.row), c.sub);
    }
  }
}

TEST(Lookup, FieldCodesNameEveryField) {
  EXPECT_EQ(code_of(0, 10), "A-1-11");
  EXPECT_EQ(code_of(0, 16), "A-1-17");
  EXPECT_EQ(code_of(3, 0), "B-3-1");
  EXPECT_EQ(code_of(5, 11), "C-2-12");
  EXPECT_EQ(code_of(19, 0), "R-1-1");
  EXPECT_EQ(code_of(24, 0), "R-6-1");
  EXPECT_EQ(code_of(9, 4), "G-1-5");
  EXPECT_STREQ(tables_test::field_by_code("A-1-11")->label, "Sale Price:");
  // The grid screens name one entry from each of their columns.
  EXPECT_EQ(tables_test::field_by_code("E-1-5"), tables_test::field_by_code("H-1-5"));
  EXPECT_EQ(tables_test::field_by_code("O-1-40"), tables_test::field_by_code("Q-1-40"));
  // Every code maps back to its own entry.
  int total = 0;
  for (int row = 0; row < kScreenCount; ++row) {
    for (int i = 0; i < field_count(screen_table[row].fields); ++i) {
      EXPECT_EQ(tables_test::field_by_code(code_of(row, i)), field_at(row, i)) << row << " " << i;
      ++total;
    }
  }
  // 623 values, with the E-H table seen from four screens and O-Q from three.
  EXPECT_EQ(total, kFieldCount + 3 * 97 + 2 * 97);
}

TEST(Lookup, FieldCodeIsCutToTheCallersBuffer) {
  char text[5];
  std::memset(text, 'x', sizeof text);
  field_code(7, 84, text, sizeof text);  // "E-1-85" does not fit
  EXPECT_STREQ(text, "E-1-");
}

TEST(Lookup, FieldAtRefusesWhatIsNotThere) {
  EXPECT_EQ(field_at(0, 21), &screen_table[0].fields[21]);
  EXPECT_EQ(field_at(0, 22), nullptr);  // the end marker
  EXPECT_EQ(field_at(0, -1), nullptr);
  EXPECT_EQ(field_at(-1, 0), nullptr);
  EXPECT_EQ(field_at(kScreenCount, 0), nullptr);
  EXPECT_EQ(field_count(nullptr), 0);
}

TEST(Lookup, ChoiceStrings) {
  const char* kExpected[kChoiceStringCount] = {"YNyn",      "12",     "123",     "1234",
                                               "12345",     "123456", "1234567", "12345678",
                                               "123456789", "12N",    "1234N",   "1234NUP"};
  for (int i = 0; i < kChoiceStringCount; ++i) EXPECT_STREQ(choice_strings[i], kExpected[i]);
}

TEST(Lookup, GroupSizes) {
  struct Case {
    const char* head;
    int size;
  } cases[] = {{"A-1-19", 4}, {"B-1-1", 3}, {"B-1-32", 2}, {"B-2-45", 4}, {"C-1-31", 2},
               {"J-1-9", 2},  {"S-1-2", 4}, {"S-3-6", 2},  {"A-1-18", 1}};
  for (const Case& c : cases) {
    int row = -1, index = -1;
    ASSERT_TRUE(tables_test::parse_code(c.head, &row, &index));
    EXPECT_EQ(group_size(screen_table[row].fields, index), c.size) << c.head;
  }
  // Box 4 of A-1-19 is the third FIELD_BOX after the head.
  EXPECT_EQ(tables_test::field_by_code("A-1-22")->type(), FIELD_BOX);
  EXPECT_EQ(tables_test::field_by_code("A-1-23"), nullptr);
  EXPECT_EQ(group_size(screen_table[0].fields, 22), 0);
}

TEST(Lookup, EveryGroupHeadSelectsTheChoiceStringOfItsSize) {
  int heads = 0;
  for (int t = 0; t < kValueTableCount; ++t) {
    const FieldEntry* fields = value_tables[t].fields;
    for (int i = 0; i < field_count(fields); ++i) {
      const int type = fields[i].type();
      if (type != FIELD_GROUP && type != FIELD_GROUP_TEXT && type != FIELD_GROUP_PLAIN) continue;
      ++heads;
      const int size = group_size(fields, i);
      ASSERT_LT(fields[i].layout, kChoiceStringCount);
      EXPECT_EQ(fields[i].layout, size - 1) << value_tables[t].name << " " << i;
      EXPECT_EQ(std::strlen(choice_strings[fields[i].layout]), static_cast<std::size_t>(size));
    }
  }
  EXPECT_GT(heads, 30);
}

TEST(Lookup, EditableEndSkipsTrailingBoxesComputedAndHiddenFields) {
  struct Case {
    int row, end;
  } cases[] = {{0, 19},  // A ends with the boxes 2-4 of PROPERTY RIGHTS
               {1, 42},  {2, 45},  {3, 1},   {4, 31},
               {7, 84},  {11, 2},  {12, 13}, {14, 26},  // L ends with nine hidden fields
               {16, 84}, {25, 43}, {28, 6},  {29, 0}};
  for (const Case& c : cases) EXPECT_EQ(editable_end(screen_table[c.row].fields), c.end) << c.row;
}

}  // namespace
