// The comparable columns of the grid: recomputing one column when an entry of it is left,
// both halves when a grid page is drawn, and the subject's base value and table B's copy of
// the subject column.
#include "calc/grid.h"

#include <cmath>

#include "calc/grid_figures.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "form/module_state.h"
#include "platform/host_block.h"

namespace calc {

namespace {

// A computed amount into a field with the grid's decimals, without a typed number's style.
void put_amount(FieldCode f, double x, int decimals) {
  put_field_number(f, x, static_cast<std::uint8_t>(decimals << 4));
}

// What is drawn of the column: the adjustments that changed or that exceed the line limit.
void draw_adjustments(GridTable table, int k, const ColumnFigures& figures, int current,
                      bool forced) {
  const bool base_changed = current == figures.base_field;
  for (int i = 0; i < kAdjustmentCount; ++i) {
    const int index = adjustment_field(k, i);
    const FieldCode f = grid_field(table, index);
    // An adjustment is drawn when it is the one just left, or when the whole column was
    // recomputed (the base changed, or forced); within the limit it gets its own colour back.
    if (index != current && !base_changed && !forced) {
      if (figures.is_percentage[i]) redraw_field(f);
      continue;
    }
    if (figures.over_line[i])
      draw_field_in(f, colour::kMessage);
    else
      redraw_field(f);
  }
}

// The four totals of comparable k, flagged in the guideline colour where they exceed it.
void store_totals(GridTable table, int k, const ColumnFigures& figures, int decimals) {
  const int t = totals_field(k);
  put_amount(grid_field(table, t), figures.net, decimals);
  put_amount(grid_field(table, t + 3), figures.base + figures.net, decimals);
  const double gross_percent = figures.base == 0.0 ? 0.0 : figures.gross / figures.base * 100.0;
  const double net_percent = figures.base == 0.0 ? 0.0 : figures.net / figures.base * 100.0;
  put_field_number(grid_field(table, t + 1), gross_percent);
  put_field_number(grid_field(table, t + 2), net_percent);
}

void draw_totals(GridTable table, int k, const ColumnFigures& figures) {
  const int t = totals_field(k);
  const FieldCode gross = grid_field(table, t + 1), net = grid_field(table, t + 2);
  redraw_field(grid_field(table, t));
  draw_field_in(gross, figures.gross_flag ? colour::kMessage : field_entry(gross).colour());
  draw_field_in(net, figures.net_flag ? colour::kMessage : field_entry(net).colour());
  redraw_field(grid_field(table, t + 3));
}

// Field 84 of a table from the subject's sales price or price per unit, as the price basis has
// it.
FieldCode put_subject_base(GridTable table) {
  const int source = grid_settings().per_unit_base ? kSubjectPricePerUnit : kSubjectSalesPrice;
  const FieldCode base = grid_field(table, kSubjectBase);
  put_right_aligned(base, field_text(grid_field(table, source)));
  return base;
}

// Half a, or half b: the subject's base value, then the three comparables of the table.  A
// half recomputed while it is not on the screen draws none of its columns; the base value of
// the current page's table, the grid on the screen, is always drawn.  The half's own base
// value is brought up to date as well (page I and the report show table A's after a change of
// the price basis on page O).
void recalc_half(GridTable table, const char* pages, int a, int b) {
  form::ModuleState& st = form::state();
  const int page = st.current_page, field = st.current_field;
  const bool redraw = a == kForced ? b != 0 : true;
  show_subject_base(0, kForced);
  if (table != table_of_page(page)) put_subject_base(table);
  st.current_field = 0;
  for (const char* p = pages; *p != '\0'; ++p) {
    st.current_page = *p;
    recalc_column(0, kForced, table, redraw);
  }
  st.current_page = page;
  st.current_field = field;
}

}  // namespace

int recalc_column(int next, int key, GridTable table, bool redraw) {
  const form::ModuleState& st = form::state();
  const int k = comparable_of_page(st.current_page);
  if (k < 0) return next;
  const GridSettings settings = grid_settings();
  const bool forced = is_forced(key);
  const int current = st.current_field;
  const FieldCode left = grid_field(table, current);
  const int base_field = base_field_of(k, settings);
  if (!forced && field_entry(left).type() != form::FIELD_RTEXT && current != base_field)
    return next;

  if (!forced && !field_changed(left)) {
    // Unchanged: nothing is recomputed, but the field left (an adjustment, or the price per
    // unit while it is not the base value) is flagged again when it exceeds the line limit.
    const double base = field_value(grid_field(table, base_field));
    const double line_limit = host_percentage(platform::hb::kLineGuideline) / 100.0 * base;
    const Adjustment a = parse_adjustment(field_text(left), base);
    console::clear_number_style();
    if (redraw && current != base_field && std::fabs(a.amount) > line_limit) {
      draw_field_in(left, colour::kMessage);
      console::beep();
    }
    return next;
  }

  ColumnFigures figures;
  figure_column(table, k, settings, figures);
  bool beep = false;
  for (int i = 0; i < kAdjustmentCount; ++i) {
    const int index = adjustment_field(k, i);
    if (figures.is_percentage[i]) put_right_aligned(grid_field(table, index), figures.shown[i]);
    if (figures.over_line[i] && index == current) beep = true;
  }
  if (redraw) draw_adjustments(table, k, figures, current, forced);
  store_totals(table, k, figures, settings.decimals);
  if (beep) console::beep();
  if (redraw) draw_totals(table, k, figures);
  return next;
}

int recalc_column_a(int next, int key) { return recalc_column(next, key, GridTable::A, true); }
int recalc_column_b(int next, int key) { return recalc_column(next, key, GridTable::B, true); }

// Field 84 of the current page's table from the subject's sales price or price per unit.
int show_subject_base(int next, int key) {
  if (!is_forced(key) && !field_changed(current_field_code())) return next;
  redraw_field(put_subject_base(table_of_page(form::state().current_page)));
  return next;
}

void recalc_half_a(int a, int b) { recalc_half(GridTable::A, "FGH", a, b); }
void recalc_half_b(int a, int b) { recalc_half(GridTable::B, "OPQ", a, b); }

void copy_subject_column(int, int) {
  for (int i = 0; i <= kSubjectFields; ++i) {
    const int index = i < kSubjectFields ? i : kSubjectBase;
    const FieldCode to = grid_field(GridTable::B, index);
    put_field_text(to, field_text(grid_field(GridTable::A, index)));
    redraw_field(to);
  }
}

}  // namespace calc
