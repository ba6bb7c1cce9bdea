// The loader's workspace on disk: the settings file, the directories of the
// drive map and the help file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "loader/settings.h"

namespace loader {

// Creates a directory and its parents; false on failure.
bool make_dirs(const std::string& path);

// Reads the settings file of the workspace, writing it from the defaults
// first when it is missing.  Each problem in the file is added to `problems`
// as "PATH: line N: ..."; the lines with problems keep their defaults.
bool load_workspace_settings(const std::string& workspace, Settings& settings,
                             std::vector<std::string>& problems);

// Keeps the text editor's insert mode, which the module writes back into the
// host segment, in the settings file for the next start of menuhost.
void keep_insert_mode(const std::string& workspace, Settings& settings,
                      const std::vector<std::uint8_t>& segment);

// The drive map with every directory made absolute.
std::map<char, std::string> host_drive_map(const std::string& workspace, const Settings& settings);

// Creates the host directories behind every drive/directory pair, program
// entry and the current directory of the settings.
void make_suite_dirs(const std::string& workspace, const Settings& settings);

// The host directory that is the module's current directory, or empty.
std::string module_current_dir(const std::string& workspace, const Settings& settings);
// Puts the help file that comes with the programs into the module's current
// directory when it is missing there or older.  False if it could not.
bool install_help_file(const std::string& source, const std::string& workspace,
                       const Settings& settings);

}  // namespace loader
