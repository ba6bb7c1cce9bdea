// Splitting and classifying command lines.
#include "loader/commands.h"

#include <cctype>
#include <iterator>

#include "platform/run_program.h"

namespace loader {

// Works on command lines as plain text, to tell which program one names and what must run after
// the module. classify and missing_program_note both reduce the first word to a file name in
// capitals, so drive, directory and case make no difference. follow_module turns the two command
// slots into an ordered list; nothing here starts a program.
std::vector<std::string> split_command(const std::string& command) {
  return platform::split_at_blanks(command);
}

namespace {
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::string program_file(const std::string& program_path) {
  // The colon counts as a separator too, so c:form.exe gives FORM.EXE; without a separator the
  // whole text is the name.
  std::size_t cut = program_path.find_last_of("\\:/");
  return upper(cut == std::string::npos ? program_path : program_path.substr(cut + 1));
}

Program classify(const std::string& command, const std::string& module_name,
                 const std::string& print_name) {
  std::vector<std::string> words = split_command(command);
  if (words.empty()) return Program::kOther;
  std::string file = program_file(words[0]);
  // The module is tested before the print program and wins if both have the same name; an empty
  // name matches nothing.
  if (!module_name.empty() && file == upper(module_name)) return Program::kModule;
  if (file == "PICKER.EXE" || file == "FRONTDSK.EXE") return Program::kFileSelector;
  if (!print_name.empty() && file == upper(print_name)) return Program::kPrint;
  if (file == "DATASVC.EXE") return Program::kDataService;
  if (file == "PLANPAD.EXE" || file == "APEX.EXE") return Program::kDrawing;
  return Program::kOther;
}

FollowOn follow_module(const std::string& next, const std::string& ret, Program next_kind,
                       const std::string& selector) {
  FollowOn follow;
  const bool has_next = !split_command(next).empty();
  const bool has_return = !split_command(ret).empty();
  if (has_next) follow.commands.push_back(next);
  // If next names a print program and ret is blank, the list is next, then the selector, with
  // no_way_back set. If next is the module, it stands alone; if both are blank, the selector does,
  // again with the flag.
  if (has_return) {
    follow.commands.push_back(ret);
  } else if (!has_next || (next_kind != Program::kFileSelector && next_kind != Program::kModule)) {
    follow.commands.push_back(selector);
    follow.no_way_back = true;
  }
  return follow;
}

std::string missing_program_note(Program kind, const std::string& command) {
  std::vector<std::string> words = split_command(command);
  std::string file = words.empty() ? std::string() : program_file(words[0]);
  // What each kind of program is called, in the order of Program.
  static constexpr const char* kWhat[] = {"this program",        "the file selector",
                                          "the print program",   "the data service program",
                                          "the drawing program", "this program"};
  // This catches a wrong number of texts, but not a wrong order, and relies on kOther staying
  // last.
  static_assert(std::size(kWhat) == static_cast<std::size_t>(Program::kOther) + 1);
  const char* what = kWhat[static_cast<std::size_t>(kind)];
  return file + ": " + what + " is not part of this installation; command line: " + command;
}

}  // namespace loader
