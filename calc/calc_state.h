// The module-wide state of the computing features, in one object that start-up and tests
// reset: whether handlers draw, which half of the grid the comments page sums up, the row
// caption on the screen, what is known of the client's address lines, and the trigger tables
// the dispatch walks.
#pragma once
#include <cstdint>

#include "calc/trigger_tables.h"
#include "form/recalc.h"

namespace calc {

// The bits of client_state: the cursor has been in the address lines; A-1-18 then held the
// address they make up; one of them was changed since.
constexpr std::uint8_t kClientSeen = 1, kClientInStep = 2, kClientChanged = 4;

struct CalcState {
  // Off while values are recomputed without touching the screen (the extract turns it off).
  bool redraw_enabled = true;
  // The half of the grid page I shows: 0 comparables 1-3, 1 comparables 4-6.
  int comments_half = 0;
  // Where the row caption of the grid field being edited stands on row 23 (length 0: none).
  int caption_col = 0;
  int caption_length = 0;
  // The client's address lines of page M (kClientSeen, kClientInStep, kClientChanged).
  std::uint8_t client_state = 0;
  TriggerTables tables;

  void reset() { *this = CalcState{}; }
};

CalcState& calc_state();
void reset_calc_state();

// set_redraw_enabled and redraw_enabled, which the extract calls too, are declared in
// form/recalc.h.

}  // namespace calc
