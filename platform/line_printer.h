// The line printer: the printing program (/usr/bin/lp, or the program named by the environment
// variable LANDFORM_LP) run with its arguments as they are, without a shell, its output thrown
// away.  A job counts as printed when the program exists and ends with status 0.
#pragma once
#include <string>
#include <vector>

namespace platform {

// Runs the printing program with `args` and, when stdin_fd is not negative, that file on its
// standard input.  True when it took the job.
bool run_printer(const std::vector<std::string>& args, int stdin_fd);

// The printing program in use: the one set here, else $LANDFORM_LP, else /usr/bin/lp.
std::string printer_program();
// Sets the printing program (tests); an empty path means there is none.
void set_printer_program(const std::string& path);
// Back to $LANDFORM_LP or /usr/bin/lp.
void reset_printer_program();

}  // namespace platform
