// Value storage: allocation of every value buffer, clearing a screen or the whole report, and
// the size a save will write.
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
  void TearDown() override {
    free_values();
    ConsoleFixture::TearDown();
  }
  void set_zero_text(int number_class, const char* text) {
    std::strcpy(
        reinterpret_cast<char*>(segment_ + platform::kHostHeaderSize + platform::hb::kZeroTexts +
                                platform::hb::kZeroTextSize * number_class),
        text);
  }
  static void fill_every_value() {
    for (const ValueTable& t : value_tables)
      for (FieldEntry* f = t.fields; !f->is_end(); ++f) {
        std::memset(f->value, 'x', f->width);
        f->value[f->width] = '\0';
      }
  }
  static char* value_of(const char* code) {
    return const_cast<FieldEntry*>(tables_test::field_by_code(code))->value;
  }
};

TEST_F(ValueStore, EveryFieldGetsAnEmptyBufferOfWidthPlusOne) {
  int n = 0;
  for (const ValueTable& t : value_tables)
    for (FieldEntry* f = t.fields; !f->is_end(); ++f, ++n) {
      ASSERT_NE(f->value, nullptr) << t.name;
      EXPECT_EQ(f->value[0], '\0');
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
  for (const ValueTable& t : value_tables)
    for (FieldEntry* f = t.fields; !f->is_end(); ++f) EXPECT_EQ(f->value, nullptr);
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
  FieldEntry* grid = screen_table[7].fields;
  clear_value_table(grid);
  EXPECT_STREQ(value_of("E-1-85"), "           0");  // width 12, no decimals
  EXPECT_STREQ(value_of("E-1-87"), " 0.00");         // width 5, two decimals
  for (int i = 0; i < field_count(grid); ++i) {
    if (grid[i].type() == FIELD_CALC_NUMBER)
      EXPECT_EQ(std::strlen(grid[i].value), grid[i].width) << i;
    else
      EXPECT_STREQ(grid[i].value, "") << i;  // texts, numbers and type 7 prices
  }
  // The table of screens O-Q and the other tables keep their values.
  EXPECT_EQ(std::strlen(value_of("O-1-85")), 12u);
  EXPECT_EQ(std::strlen(value_of("A-1-1")), 15u);
}

TEST_F(ValueStore, ComputedNumbersAreEmptyWhenTheZeroTextIsEmpty) {
  set_zero_text(0, "");
  fill_every_value();
  clear_value_table(screen_table[7].fields);
  EXPECT_STREQ(value_of("E-1-85"), "");
  EXPECT_STREQ(value_of("E-1-96"), "");
}

TEST_F(ValueStore, ClearAllValuesEmptiesTheReport) {
  fill_every_value();
  clear_all_values();  // zero texts of the fixture are empty
  EXPECT_EQ(value_bytes_needed(), 752u);
  clear_value_table(nullptr);  // no table: nothing happens
}

}  // namespace
