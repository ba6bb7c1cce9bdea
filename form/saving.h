// Saving the open report from the form: its path, the save with the one Abort/Retry prompt that
// every saving command shares, and the save that F2 makes.
#pragma once
#include "addendum/form_commands.h"

namespace form {

// Builds the path of the current report (state().report_name) into the path
// buffer: from defaults_drive/defaults_dir for the defaults report, else from
// data_drive/data_dir.  False when the path does not fit.
bool build_report_path();

// Writes the report with the "Error writing PATH:  A=Abort/R=Retry" prompt
// at row 23, column 4 until it is saved or the appraiser answers 'A'; the
// cursor waits on the blank after "Retry", and each answer gives back what the
// prompt covered.  With a backup name the old report is kept under it (see
// save_report).  True when the report was saved.
bool save_report_with_retry(const char* path, const char* backup = nullptr);

// Saves the report now (F2, the exit warning's F3): the path from the
// defaults or the data pair, with the retry prompt.
void save_report_now();

// save_report_and_addendum (F2), which the section editor runs too, is declared in
// addendum/form_commands.h.

}  // namespace form
