// Module-wide navigation, editor and main-loop state.  One object, reset at
// start-up and by tests, instead of loose globals.
#pragma once
#include <cstdint>

namespace form {

struct ModuleState {
  // Main loop.
  bool report_open = false;
  bool save_on_exit = true;
  bool resume_flag = false;
  int resume_page = -1;  // page letter, -1 none
  int resume_subscreen = 0;
  int resume_field = -1;
  int return_field = -1;

  // Where navigation and the field editor stand.
  int current_screen = 0;  // row of the screen table
  int current_page = 'A';  // page letter
  int current_subscreen = 0;
  int current_field = -1;
  int grid_column = 0;
  int edit_first = 0;
  int edit_last = 0;

  // Auto-save countdown (page changes until the next save).
  int autosave_countdown = 0;

  // The report's name as given on the command line.
  char report_name[80] = {};

  void reset() { *this = ModuleState{}; }
};

ModuleState& state();

}  // namespace form
