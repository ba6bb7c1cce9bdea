// The parts of the tables that change while the program runs (screen U's entries, the T-1-4
// label, the grid heading colours) and their reset to the first form.
#include <gtest/gtest.h>

#include <cstring>

#include "form/screen_tables.h"
#include "support/module_fixture.h"
#include "tables/table_lookup.h"

namespace {

using namespace form;

using RuntimeTables = test_support::ModuleFixture;

TEST_F(RuntimeTables, CustomPageStartsHiddenWithEmptyWritableLabels) {
  ASSERT_EQ(screen_table[29].fields, custom_fields);
  ASSERT_EQ(field_count(custom_fields), kCustomFieldCount);
  for (int n = 0; n < kCustomFieldCount; ++n) {
    EXPECT_EQ(custom_fields[n].label, custom_label_text[n]);
    EXPECT_STREQ(custom_fields[n].label, "");
    EXPECT_EQ(custom_fields[n].type(), FIELD_HIDDEN);
    EXPECT_EQ(custom_fields[n].width, kCustomFieldWidth);
    EXPECT_EQ(custom_fields[n].label_row, 3 + n);
    EXPECT_EQ(custom_fields[n].row, 3 + n);
  }
}

TEST_F(RuntimeTables, ResetCustomPageUndoesDefinitionsButKeepsValues) {
  char value[kCustomFieldWidth + 1] = "kept";
  static const char kOtherLabel[] = "Elsewhere";
  std::strcpy(custom_label_text[0], "Lot Size");
  custom_fields[0].kind = FIELD_NUMBER;
  custom_fields[0].width = 12;
  custom_fields[0].format |= 0x20;
  custom_fields[0].value = value;
  custom_fields[1].label = kOtherLabel;
  custom_fields[1].kind = FIELD_TEXT;

  reset_custom_page();

  EXPECT_EQ(custom_fields[0].value, value);
  EXPECT_STREQ(custom_fields[0].value, "kept");
  custom_fields[0].value = nullptr;
  EXPECT_STREQ(custom_fields[0].label, "");
  EXPECT_EQ(custom_fields[0].type(), FIELD_HIDDEN);
  EXPECT_EQ(custom_fields[0].width, kCustomFieldWidth);
  EXPECT_EQ(custom_fields[0].decimals(), 0);
  EXPECT_EQ(custom_fields[1].label, custom_label_text[1]);
  EXPECT_EQ(custom_fields[1].type(), FIELD_HIDDEN);
  EXPECT_TRUE(custom_fields[kCustomFieldCount].is_end());
}

TEST_F(RuntimeTables, PriceBasisLabelIsWritableAndResets) {
  const FieldEntry* t4 = tables_test::field_by_code("T-1-4");
  ASSERT_EQ(t4->label, price_basis_label);
  EXPECT_EQ(std::strlen(price_basis_label), kPriceBasisLabelSize - 1);
  std::strcpy(price_basis_label, "Calculate Indicated Value By Price/Acre:");
  EXPECT_STREQ(t4->label, "Calculate Indicated Value By Price/Acre:");
  reset_price_basis_label();
  EXPECT_STREQ(t4->label, "Calculate Indicated Value By Price/           ");
}

TEST_F(RuntimeTables, ResetPutsGridHeadingsBackToCaptionColour) {
  screen_table[8].labels[kGridHeadingLabel[2]].colour = 5;
  screen_table[18].labels[kGridHeadingLabel[4]].colour = 5;
  reset_screen_tables();
  EXPECT_EQ(screen_table[8].labels[kGridHeadingLabel[2]].colour, 1);
  EXPECT_EQ(screen_table[18].labels[kGridHeadingLabel[4]].colour, 1);
}

}  // namespace
