// landprint, the print program of the suite: run by the loader for the print command line with
// the report's name, it makes PRINT/NAME.pdf and PRINT/NAME.txt in the workspace from the
// report and its addendum, sends the PDF to the printer when one takes it, shows where the
// files are and waits for Enter before the loader goes back into the report.
#pragma once
#include <string>
#include <vector>

#include "platform/paper.h"

namespace delivery {

// Where the files go: a directory of drive C:, the workspace.
constexpr char kPrintDirectory[] = "C:\\PRINT";

// When set, this environment variable names the paper of the PDF ("letter" or "a4") in place
// of the loader's setting.
constexpr char kPaperVariable[] = "LANDFORM_PAPER";

// The paper of the PDF: the loader's setting (the HostBlock byte hb::kPaper, "paper" in
// menuhost.ini), unless `override_name` (the value of kPaperVariable, or null) names one.  An
// override that is neither "letter" nor "a4" is noted in *notes and the setting holds; an
// empty one counts as not set.
platform::Paper chosen_paper(const char* override_name, std::vector<std::string>* notes);

// The name the two files get: the file-name part of the report name (after any drive or
// directory), up to its first '.', in capitals ("SMITH.LND" -> "SMITH").  Empty when nothing
// is left, so that no report name can place the files outside the print directory.
std::string print_file_base(const std::string& report_name);

int print_program_main(int argc, char** argv);

}  // namespace delivery
