// The command lines the loader runs: splitting them into words without a
// shell, and telling which program of the suite a command names.
#pragma once
#include <string>
#include <vector>

namespace loader {

// Words separated by blanks or tabs; no quoting, no shell.
std::vector<std::string> split_command(const std::string& command);

// The file name of a DOS program path, in capitals ("C:\PROGRAM\LANDFORM.EXE"
// -> "LANDFORM.EXE").
std::string program_file(const std::string& program_path);

enum class Program { kModule, kFileSelector, kPrint, kDataService, kDrawing, kOther };

// Which program a command starts: the module is named by module_name, the
// print program by print_name (both from the HostBlock).
Program classify(const std::string& command, const std::string& module_name,
                 const std::string& print_name);

// The commands that follow a module run, from the two command slots it left.
// A module that hands off to a program other than the file selector or the
// module but leaves no command to come back by (the return command did not
// fit its slot) would leave no way back to the report:
// the file selector follows that program instead, and no_way_back is set.
struct FollowOn {
  std::vector<std::string> commands;
  bool no_way_back = false;
};
FollowOn follow_module(const std::string& next, const std::string& ret, Program next_kind,
                       const std::string& selector);

// What the terminal is told about a program that is not part of this
// installation, e.g. "PICKER.EXE: the file selector is not part of this
// installation; command line: PICKER.EXE".
std::string missing_program_note(Program kind, const std::string& command);

}  // namespace loader
