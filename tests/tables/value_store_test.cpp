// The value store: a value of width + 1 bytes for every field, reached by screen row and field
// index or by field code; the screens that share a layout with their own values; the exchange
// of two comparables; clearing a screen or the whole report, and the size a save will write.
#include "form/value_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "form/screen_tables.h"
#include "platform/host_block.h"
#include "support/console_fixture.h"
#include "tables/table_lookup.h"

namespace {

using namespace form;

class ValueStore : public console_test::ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    alloc_values();
  }
  void set_zero_text(int number_class, const char* text) {
    std::strcpy(
        reinterpret_cast<char*>(segment_ + platform::kHostHeaderSize + platform::hb::kZeroTexts +
                                platform::hb::kZeroTextSize * number_class),
        text);
  }
  static void fill_every_value() {
    for (int t = 0; t < kValueTableCount; ++t)
      for (int f = 0; !value_tables[t].fields[f].is_end(); ++f) {
        const int width = value_tables[t].fields[f].width;
        std::memset(table_values(t)[f], 'x', static_cast<std::size_t>(width));
        table_values(t)[f][width] = '\0';
      }
  }
  static char* value_of(const char* code) { return value_by_code(code); }
};

TEST_F(ValueStore, EveryFieldGetsAnEmptyBufferOfWidthPlusOne) {
  int n = 0;
  for (int t = 0; t < kValueTableCount; ++t)
    for (int f = 0; !value_tables[t].fields[f].is_end(); ++f, ++n) {
      ASSERT_NE(table_values(t)[f], nullptr) << value_tables[t].name;
      EXPECT_EQ(table_values(t)[f][0], '\0');
    }
  EXPECT_EQ(n, kFieldCount);
  fill_every_value();  // the sanitizer catches a buffer shorter than width + 1
  EXPECT_EQ(std::strlen(value_of("R-6-1")), 864u);
}

TEST_F(ValueStore, AllocatingAgainReplacesTheBuffers) {
  std::strcpy(value_of("A-1-1"), "123");
  alloc_values();  // the leak checker catches buffers that were not released
  EXPECT_STREQ(value_of("A-1-1"), "");
}

TEST_F(ValueStore, FreeValuesClearsEveryPointer) {
  free_values();
  for (int t = 0; t < kValueTableCount; ++t)
    for (int f = 0; !value_tables[t].fields[f].is_end(); ++f)
      EXPECT_EQ(table_values(t)[f], nullptr);
  EXPECT_EQ(value_by_code("A-1-1"), nullptr);
  EXPECT_EQ(value_bytes_needed(), 752u);  // still safe without buffers
  alloc_values();
}

TEST_F(ValueStore, BytesNeededIsHeaderMarkerAndEveryValueWithItsZero) {
  EXPECT_EQ(value_bytes_needed(), 752u);
  std::strcpy(value_of("A-1-1"), "ABC");
  std::strcpy(value_of("U-1-20"), "Z");
  EXPECT_EQ(value_bytes_needed(), 756u);
  fill_every_value();
  EXPECT_EQ(value_bytes_needed(), 129u + 16780u + 623u);
}

TEST_F(ValueStore, ClearingScreenEWritesZeroIntoComputedNumbersOnly) {
  set_zero_text(0, "0");
  fill_every_value();
  const FieldEntry* grid = screen_table[7].fields;
  char** values = row_values(7);
  clear_value_table(value_table_of_row(7));
  EXPECT_STREQ(value_of("E-1-85"), "           0");  // width 12, no decimals
  EXPECT_STREQ(value_of("E-1-87"), " 0.00");         // width 5, two decimals
  for (int i = 0; i < field_count(grid); ++i) {
    if (grid[i].type() == FIELD_CALC_NUMBER)
      EXPECT_EQ(std::strlen(values[i]), grid[i].width) << i;
    else
      EXPECT_STREQ(values[i], "") << i;  // texts, numbers and type 7 prices
  }
  // The table of screens O-Q and the other tables keep their values.
  EXPECT_EQ(std::strlen(value_of("O-1-85")), 12u);
  EXPECT_EQ(std::strlen(value_of("A-1-1")), 15u);
}

TEST_F(ValueStore, ComputedNumbersAreEmptyWhenTheZeroTextIsEmpty) {
  set_zero_text(0, "");
  fill_every_value();
  clear_value_table(value_table_of_row(7));
  EXPECT_STREQ(value_of("E-1-85"), "");
  EXPECT_STREQ(value_of("E-1-96"), "");
}

TEST_F(ValueStore, ClearAllValuesEmptiesTheReport) {
  fill_every_value();
  clear_all_values();  // zero texts of the fixture are empty
  EXPECT_EQ(value_bytes_needed(), 752u);
  clear_value_table(-1);  // no table: nothing happens
  clear_value_table(kValueTableCount);
}

// Screens that share a layout: E to H show one value table, O to Q another with the same
// layout, and each S screen a table of its own.
TEST_F(ValueStore, ScreensThatShareALayoutFindTheirOwnValues) {
  std::strcpy(value_of("F-1-13"), "comp 1");
  EXPECT_STREQ(value_of("E-1-13"), "comp 1");
  EXPECT_STREQ(value_of("H-1-13"), "comp 1");
  EXPECT_EQ(row_values(7), row_values(10));
  EXPECT_STREQ(value_of("P-1-13"), "");
  EXPECT_NE(row_values(7), row_values(16));
  std::strcpy(value_of("S-2-1"), "page 2");
  EXPECT_STREQ(value_of("S-1-1"), "");
  EXPECT_STREQ(value_of("S-3-1"), "");
  EXPECT_EQ(screen_table[25].fields, screen_table[27].fields);
  EXPECT_EQ(value_at(26, 0), value_of("S-2-1"));
  EXPECT_EQ(value_at(26, 43), nullptr);  // past the table
  EXPECT_EQ(value_of("S-4-1"), nullptr);
  EXPECT_EQ(value_of("nonsense"), nullptr);
}

// Comparables 1 to 3 in E-H, 4 to 6 in O-Q: an exchange moves the slots of their 24 fields.
TEST_F(ValueStore, SwappingComparablesExchangesTheirSlots) {
  char* first = value_of("F-1-13");  // comparable 1's address
  char* fourth = value_of("O-1-13");
  std::strcpy(first, "one");
  std::strcpy(fourth, "four");
  std::strcpy(value_of("F-1-36"), "end 1");
  std::strcpy(value_of("G-1-37"), "two");
  swap_comparables(1, 4);
  EXPECT_EQ(value_of("F-1-13"), fourth);  // the texts stay, the slots move
  EXPECT_STREQ(value_of("F-1-13"), "four");
  EXPECT_STREQ(value_of("O-1-13"), "one");
  EXPECT_STREQ(value_of("O-1-36"), "end 1");
  EXPECT_STREQ(value_of("F-1-36"), "");
  EXPECT_STREQ(value_of("G-1-37"), "two");  // comparable 2 stays
  swap_comparables(4, 2);                   // within and across the tables
  EXPECT_STREQ(value_of("O-1-13"), "two");
  EXPECT_STREQ(value_of("G-1-37"), "one");
  swap_comparables(2, 2);
  swap_comparables(0, 3);
  swap_comparables(3, 7);
  EXPECT_STREQ(value_of("G-1-37"), "one");
  EXPECT_STREQ(value_of("E-1-1"), "");  // the subject column never moves
}

}  // namespace
