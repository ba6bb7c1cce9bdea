// The dispatch of the trigger tables: which rows match, the scratch arena emptied before each
// handler, and the window of answers a field handler may give.
#include "calc/calc_state.h"
#include "calc/field_helpers.h"
#include "form/module_state.h"
#include "form/recalc.h"
#include "form/scratch_arena.h"

namespace calc {

namespace {

bool on_current_page(char letter, int sub) {
  const form::ModuleState& st = form::state();
  return letter == st.current_page && sub == st.current_subscreen;
}

bool matches(const FieldTrigger& row, int field) {
  return on_current_page(row.letter, row.sub) && row.first <= field && field <= row.last;
}

// One handler: its scratch blocks never outlive it; an answer outside the window is ignored.
int apply(const FieldTrigger& row, int running, int key) {
  form::reset_buf();
  const int answer = row.handler(running, key);
  return answer >= kLeaveDropKey && answer <= form::state().edit_last ? answer : running;
}

}  // namespace

int no_trigger(int next, int) { return next; }
void no_page_trigger(int, int) {}

CalcState& calc_state() {
  static CalcState state;
  return state;
}

void reset_calc_state() { calc_state().reset(); }

int run_exit_triggers(int next, int key) {
  int running = next;
  for (const FieldTrigger* row = calc_state().tables.exit; !row->is_end(); ++row)
    if (matches(*row, form::state().current_field)) running = apply(*row, running, key);
  return running;
}

int run_entry_triggers(int field, int key) {
  int running = field;
  for (const FieldTrigger* row = calc_state().tables.entry; !row->is_end(); ++row)
    if (matches(*row, field)) running = apply(*row, running, key);
  return running;
}

void run_draw_triggers(int subscreen, int letter) {
  for (const PageTrigger* row = calc_state().tables.draw; !row->is_end(); ++row) {
    if (!on_current_page(row->letter, row->sub)) continue;
    form::reset_buf();
    row->handler(subscreen, letter);
  }
}

void set_redraw_enabled(bool on) { calc_state().redraw_enabled = on; }
bool redraw_enabled() { return calc_state().redraw_enabled; }

}  // namespace calc
