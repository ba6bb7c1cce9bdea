// picker, the file selector that menuhost runs for PICKER.EXE and
// frontdsk.exe: it finds the host segment as the module does, shows the
// list of reports and leaves the module's command line for the chosen one
// in next_command (nothing when the user quits).
#pragma once

namespace selector {

// argv[1], when given, is the report to highlight (the one the module last
// had open).  0 when the user chose or quit; 1 without a host segment or a
// terminal.
int picker_main(int argc, char** argv);

}  // namespace selector
