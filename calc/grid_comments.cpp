// Page I's summary of the grid: the headings and totals of the half it shows, and the note
// when any comparable of either half lies outside the guidelines.
#include <cstdio>
#include <initializer_list>

#include "calc/calc_state.h"
#include "calc/grid.h"
#include "calc/grid_figures.h"
#include "console/colours.h"

namespace calc {

namespace {

constexpr int kHeadingRow = 4;
constexpr int kHeadingCol[3] = {16, 38, 60};
constexpr int kNoteRow = 23, kNoteCol = 22;
constexpr char kGuidelinesNote[] = "Note Adjustments Outside Guidelines";

GridTable shown_half() { return calc_state().comments_half == 1 ? GridTable::B : GridTable::A; }

}  // namespace

void show_comment_totals(int, int) {
  const int first_comparable = calc_state().comments_half == 1 ? 4 : 1;
  for (int k = 0; k < 3; ++k) {
    char heading[24];
    std::snprintf(heading, sizeof heading, "COMPARABLE NO. %d", first_comparable + k);
    put_text_shown(kHeadingRow, kHeadingCol[k], heading, colour::kCaption);
  }
  // Taken from table A for either half, as table B only holds a copy.
  put_field_text(comments_field(kCommentsSubjectBase),
                 field_text(grid_field(GridTable::A, kSubjectBase)));
  for (int i = kFirstTotal; i <= kLastTotal; ++i)
    put_field_text(comments_field(kCommentsFirstTotal + i - kFirstTotal),
                   field_text(grid_field(shown_half(), i)));
  for (int i = kCommentsSubjectBase; i <= kCommentsFirstTotal + kLastTotal - kFirstTotal; ++i)
    redraw_field(comments_field(i));
}

void note_guidelines(int, int) {
  const GridSettings settings = grid_settings();
  bool outside = false;
  // Both halves count towards the note, but only the half shown has fields here to colour.
  for (const GridTable table : {GridTable::A, GridTable::B}) {
    for (int k = 0; k < 3; ++k) {
      ColumnFigures figures;
      figure_column(table, k, settings, figures);
      if (!figures.any_over_line && !figures.gross_flag && !figures.net_flag) continue;
      outside = true;
      if (table != shown_half()) continue;
      // Page I's gross and net percentages of comparable k.
      const int gross = kCommentsFirstTotal + kTotalsPerColumn * k + 1;
      // The net percentage sits right after the gross one, as store_totals lays them out.
      if (figures.gross_flag) draw_field_in(comments_field(gross), colour::kMessage);
      if (figures.net_flag) draw_field_in(comments_field(gross + 1), colour::kMessage);
    }
  }
  if (outside) put_text_shown(kNoteRow, kNoteCol, kGuidelinesNote, colour::kMessage);
}

}  // namespace calc
