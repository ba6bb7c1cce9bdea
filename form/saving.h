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
// at row 23, column 4 until it is saved or the appraiser answers 'A'.  Each
// answer erases the prompt with blanks in colour 11 from column 2: at least
// `min_blanks` of them, and always as many as the message covered.  With a
// backup name the old report is kept under it (see save_report).  True when
// the report was saved.
bool save_report_with_retry(const char* path, int min_blanks, const char* backup = nullptr);

// Blanks with which the way out and the commands that save at once erase the
// prompt; the auto-save erases it with fewer.
constexpr int kSavePromptBlanks = 76;
constexpr int kAutosavePromptBlanks = 50;

// Saves the report now (F2, the exit warning's F3): the path from the
// defaults or the data pair, the retry prompt on row 23, which gets back what
// the page had drawn there once the prompt is answered.
void save_report_now();

// save_report_and_addendum (F2), which the section editor runs too, is declared in
// addendum/form_commands.h.

}  // namespace form
