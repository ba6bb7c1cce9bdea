// The parts of the tables that change while the program runs (screen U's entries, the T-1-4
// label, the grid heading colours) and their reset to the first form.
#include <gtest/gtest.h>

#include <cstring>

#include "form/screen_tables.h"
#include "form/value_store.h"
#include "support/module_fixture.h"
#include "tables/table_lookup.h"

namespace {

using namespace form;

using RuntimeTables = test_support::ModuleFixture;

// The label is checked both as a pointer and as text: each entry must point into its own slot of
// custom_label_text, so that text written there shows up without the entry being changed. Rows
// follow the index, so entry 0 sits on row 3 and entry 5 on row 8.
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
  // The values must be allocated first, because value_at has no buffer to return before that.
  alloc_values();
  char* value = value_at(29, 0);
  std::strcpy(value, "kept");
  static const char kOtherLabel[] = "Elsewhere";
  // Entry 0 is changed in its text, kind, width and format, while entry 1 has its label pointer
  // turned to another string. The reset therefore has to restore pointers as well as clear the
  // writable texts.
  std::strcpy(custom_label_text[0], "Lot Size");
  custom_fields[0].kind = FIELD_NUMBER;
  custom_fields[0].width = 12;
  custom_fields[0].format |= 0x20;
  custom_fields[1].label = kOtherLabel;
  custom_fields[1].kind = FIELD_TEXT;

  reset_custom_page();

  // Same address and same text: the reset touches the definitions and neither reallocates nor
  // clears the value store.
  EXPECT_EQ(value_at(29, 0), value);
  EXPECT_STREQ(value, "kept");
  EXPECT_STREQ(custom_fields[0].label, "");
  EXPECT_EQ(custom_fields[0].type(), FIELD_HIDDEN);
  EXPECT_EQ(custom_fields[0].width, kCustomFieldWidth);
  EXPECT_EQ(custom_fields[0].decimals(), 0);
  EXPECT_EQ(custom_fields[1].label, custom_label_text[1]);
  EXPECT_EQ(custom_fields[1].type(), FIELD_HIDDEN);
  // The end entry must survive, because loops over a field table run until is_end().
  EXPECT_TRUE(custom_fields[kCustomFieldCount].is_end());
}

TEST_F(RuntimeTables, PriceBasisLabelIsWritableAndResets) {
  const FieldEntry* t4 = tables_test::field_by_code("T-1-4");
  ASSERT_EQ(t4->label, price_basis_label);
  // The first text fills the buffer up to its terminating zero, so a replacement may not be longer
  // than it. The one copied below has 40 characters.
  EXPECT_EQ(std::strlen(price_basis_label), kPriceBasisLabelSize - 1);
  std::strcpy(price_basis_label, "Calculate Indicated Value By Price/Acre:");
  EXPECT_STREQ(t4->label, "Calculate Indicated Value By Price/Acre:");
  reset_price_basis_label();
  EXPECT_STREQ(t4->label, "Calculate Indicated Value By Price/           ");
}

// The highlighted grid heading is kept beside the constant tables, per screen row.
TEST_F(RuntimeTables, HighlightedHeadingsLiveBesideTheTablesAndReset) {
  // Rows 8 and 9 use the same label array, so a highlight written into a label would appear on
  // both screens. It is kept per screen row instead, and the label's own colour stays 1.
  set_highlighted_label(8, kGridHeadingLabel[2]);
  set_highlighted_label(18, kGridHeadingLabel[4]);
  EXPECT_EQ(highlighted_label(8), kGridHeadingLabel[2]);
  EXPECT_EQ(highlighted_label(18), kGridHeadingLabel[4]);
  EXPECT_EQ(highlighted_label(9), -1);  // F and G share their labels, not their highlight
  EXPECT_EQ(screen_table[8].labels[kGridHeadingLabel[2]].colour, 1);
  // A row past the last screen reads as having no highlight, the same -1 as a screen without one.
  EXPECT_EQ(highlighted_label(kScreenCount), -1);
  reset_value_store();
  EXPECT_EQ(highlighted_label(8), -1);
  EXPECT_EQ(highlighted_label(18), -1);
}

}  // namespace
