// Running a program of the suite as a child and waiting for it: the DOS path
// goes through the drive map, the command tail is split into arguments on
// blanks without any shell, the child inherits the host segment words and
// the terminal while it runs.
#pragma once
#include <string>
#include <vector>

namespace platform {

// Longest text of a DOS command tail (length byte, text, carriage return).
constexpr std::size_t kCommandTailText = 126;

// Runs the program and waits.  Result: low byte the exit code, high byte 0
// for a normal end, 1 when the child died of SIGINT, 2 of any other signal;
// 0xFF00 | DOS error code when it could not be started (2 not found,
// 3 path not found, 5 not executable, 11 not a program it can run).
unsigned run_program(const char* program_path, const char* command_tail);

// The words of a text, split at blanks and tabs: no quoting, no shell.
std::vector<std::string> split_at_blanks(const std::string& text);

// The arguments of a command tail: its text (at most the length byte's count
// of characters, ending early at a carriage return or a zero, never more than
// kCommandTailText) split on blanks and tabs.  A null tail has none.
std::vector<std::string> split_command_tail(const char* command_tail);

// The host file a DOS program path stands for: the name as given (matched
// without regard to case), or, for a name ending in .EXE or .COM that is not
// there, the same name without the extension.  Empty, with the DOS error in
// *dos_error, when there is no such program or it may not be run.
std::string resolve_program(const char* program_path, int* dos_error);

}  // namespace platform
