// What one comparable column adds up to, worked out from its texts without storing anything:
// shared by the column recalculation and the guideline note of page I.
#pragma once
#include "calc/field_helpers.h"
#include "calc/grid_layout.h"

namespace calc {

// The options of page T that steer the grid.
struct GridSettings {
  bool per_unit_base;  // T-1-4 'Y' or 'y': the base value is the price per unit
  int decimals;        // T-1-5 '0' to '3', otherwise 0
};
GridSettings grid_settings();

// The field index of adjustment i (0-8) of comparable k (0-2).
constexpr int adjustment_field(int k, int i) {
  return comparable_first(k) + kFirstAdjustmentRow + 2 * i;
}
// The first of the four totals of comparable k.
constexpr int totals_field(int k) { return kFirstTotal + kTotalsPerColumn * k; }

struct ColumnFigures {
  int base_field;  // field index of the base value in the table
  double base;
  double line_limit;
  double amount[kAdjustmentCount];  // at the precision the field shows
  bool is_percentage[kAdjustmentCount];
  bool over_line[kAdjustmentCount];
  char shown[kAdjustmentCount][kNumberScratchSize];  // the amount as the field would show it
  double net;
  double gross;
  bool any_over_line;
  bool gross_flag;
  bool net_flag;
};

// The figures of comparable k of a table.
void figure_column(GridTable table, int k, const GridSettings& settings, ColumnFigures& out);

// The base value's field index of comparable k.
int base_field_of(int k, const GridSettings& settings);

}  // namespace calc
