// The 25 value tables in report-file order: their sizes, their place among the 623 values and
// the screen rows that show them.
#include <gtest/gtest.h>

#include <utility>

#include "form/screen_tables.h"

namespace {

using form::field_count;
using form::value_tables;

// One value table as expected. The positions first_value and last_value count through all tables
// and are both inclusive, and width_sum leaves out the terminating zeros.
struct TableCase {
  const char* name;
  int fields;
  int first_value;
  int last_value;
  int width_sum;
};

// The order is part of what is tested, because a value's position follows from the sizes of all
// tables before it.
const TableCase kTables[form::kValueTableCount] = {
    {"A", 22, 0, 21, 408},     {"K", 7, 22, 28, 114},       {"B1", 42, 29, 70, 142},
    {"B2", 48, 71, 118, 156},  {"B3", 1, 119, 119, 412},    {"C1", 32, 120, 151, 365},
    {"C2", 12, 152, 163, 426}, {"D", 5, 164, 168, 66},      {"E-H", 97, 169, 265, 1094},
    {"I", 15, 266, 280, 528},  {"J", 13, 281, 293, 554},    {"L", 35, 294, 328, 1458},
    {"M", 17, 329, 345, 994},  {"O-Q", 97, 346, 442, 1094}, {"R1", 1, 443, 443, 864},
    {"R2", 1, 444, 444, 864},  {"R3", 1, 445, 445, 864},    {"R4", 1, 446, 446, 864},
    {"R5", 1, 447, 447, 864},  {"R6", 1, 448, 448, 864},    {"S1", 43, 449, 491, 920},
    {"S2", 43, 492, 534, 920}, {"S3", 43, 535, 577, 920},   {"T", 25, 578, 602, 25},
    {"U", 20, 603, 622, 1000},
};

TEST(ValueTables, CountsPositionsAndWidthsInFileOrder) {
  // Position is the running index of the next table's first value. A has 22 fields and covers 0 to
  // 21, K then starts at 22 and with 7 fields ends at 28, and B1 starts at 29. Adding a field to
  // one table shifts every later one.
  int position = 0;
  int total_width = 0;
  for (int t = 0; t < form::kValueTableCount; ++t) {
    const TableCase& c = kTables[t];
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(value_tables[t].name, c.name);
    const int n = field_count(value_tables[t].fields);
    EXPECT_EQ(n, c.fields);
    EXPECT_EQ(position, c.first_value);
    EXPECT_EQ(position + n - 1, c.last_value);
    int widths = 0;
    for (int i = 0; i < n; ++i) widths += value_tables[t].fields[i].width;
    EXPECT_EQ(widths, c.width_sum);
    position += n;
    total_width += widths;
  }
  EXPECT_EQ(position, form::kFieldCount);
  EXPECT_EQ(total_width, 16780);
}

TEST(ValueTables, EveryScreenRowShowsItsValueTable) {
  // Screen rows in order and the value table each one shows.
  const char kLetters[] = "ABBBCCDEFGHIJKLMOPQRRRRRRSSSTU";
  // The table number mostly rises with the row, with two exceptions: rows that share a grid repeat
  // their number, as rows 7 to 10 do with 8, and row 13, screen K, goes back to table 1.
  const int kTableOfRow[form::kScreenCount] = {0,  2,  3,  4,  5,  6,  7,  8,  8,  8,
                                               8,  9,  10, 1,  11, 12, 13, 13, 13, 14,
                                               15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  for (int row = 0; row < form::kScreenCount; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(form::screen_table[row].letter, kLetters[row]);
    EXPECT_EQ(form::value_table_of_row(row), kTableOfRow[row]);
    // The addresses are compared, so the screen and its value table must use the very same field
    // array, not an equal copy.
    EXPECT_EQ(form::screen_table[row].fields, value_tables[kTableOfRow[row]].fields);
  }
  // The letter is made unsigned before the comparison, because a plain char may be signed and a
  // high marker value would then come out negative.
  EXPECT_EQ(static_cast<unsigned char>(form::screen_table[form::kScreenCount].letter),
            form::kEndMarker);
  EXPECT_EQ(form::value_table_of_row(form::kScreenCount), -1);
}

TEST(ValueTables, GridScreensShareOneLayout) {
  // E, F, G, H (rows 7-10) and O, P, Q (rows 16-18) each share labels, fields, frame and
  // geometries.
  for (auto [first, last] : {std::pair{7, 10}, std::pair{16, 18}}) {
    // The first row of the group is the reference, so the loop starts one past it. Equal pointers
    // mean that a change to one screen's layout changes the whole group.
    for (int row = first + 1; row <= last; ++row) {
      EXPECT_EQ(form::screen_table[row].labels, form::screen_table[first].labels);
      EXPECT_EQ(form::screen_table[row].fields, form::screen_table[first].fields);
      EXPECT_EQ(form::screen_table[row].frame, form::screen_table[first].frame);
      EXPECT_EQ(form::screen_table[row].geometries, form::screen_table[first].geometries);
    }
  }
  // The two grids are one layout: O-Q differs from E-H only in the subject column, which
  // shows E's values as computed copies, and in the headings of its comparables.
  const form::FieldEntry* eh = form::screen_table[7].fields;
  const form::FieldEntry* oq = form::screen_table[16].fields;
  ASSERT_EQ(form::field_count(eh), form::field_count(oq));
  // The <= takes in the end entry too, so both arrays must also close in the same way.
  for (int i = 0; i <= form::field_count(eh); ++i) {
    SCOPED_TRACE(i);
    // Fields below kGridFirstField[2] belong to the subject column. They must be computed in O to
    // Q, whatever type they have in E to H.
    const bool subject = i < form::kGridFirstField[2];
    EXPECT_EQ(oq[i].type(), subject ? int{form::FIELD_CALC} : eh[i].type());
    EXPECT_EQ(oq[i].row, eh[i].row);
    EXPECT_EQ(oq[i].col, eh[i].col);
    EXPECT_EQ(oq[i].width, eh[i].width);
    EXPECT_EQ(oq[i].format, eh[i].format);
    EXPECT_STREQ(oq[i].label, eh[i].label);
  }
  const form::LabelEntry* eh_labels = form::screen_table[7].labels;
  const form::LabelEntry* oq_labels = form::screen_table[16].labels;
  ASSERT_EQ(form::label_count(eh_labels), form::label_count(oq_labels));
  for (int i = 0; i < form::label_count(eh_labels); ++i) {
    // Heading 1 is left out of the exceptions on purpose: it reads "SUBJECT" in both grids and has
    // to match like any other label.
    const bool heading = i == form::kGridHeadingLabel[2] || i == form::kGridHeadingLabel[3] ||
                         i == form::kGridHeadingLabel[4];
    if (!heading) {
      EXPECT_STREQ(oq_labels[i].text, eh_labels[i].text) << i;
    }
  }
  EXPECT_STREQ(oq_labels[form::kGridHeadingLabel[2]].text, "COMPARABLE NO. 4");
  EXPECT_STREQ(oq_labels[form::kGridHeadingLabel[4]].text, "COMPARABLE NO. 6");
  // The three S rows: one layout and one frame, three value tables.
  for (int row = 26; row <= 27; ++row) {
    EXPECT_EQ(form::screen_table[row].fields, form::screen_table[25].fields);
    EXPECT_EQ(form::screen_table[row].labels, form::screen_table[25].labels);
    EXPECT_EQ(form::screen_table[row].frame, form::screen_table[25].frame);
    // The layout is shared but the table number is not, which is what gives each photo page its
    // own values.
    EXPECT_NE(form::value_table_of_row(row), form::value_table_of_row(25));
  }
}

}  // namespace
