// The loader's settings file (menuhost.ini in the workspace): a readable
// "key = value" text from which the host segment's HostBlock, the drive map
// and the module's current directory are made.  A missing file is written
// from the embedded defaults on first use.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace loader {

constexpr const char kSettingsFileName[] = "menuhost.ini";

struct Settings {
  std::vector<std::uint8_t> segment;      // the whole host segment (header zero)
  std::map<char, std::string> drives;     // drive letter -> host directory as written
  std::string current = "C:\\PROGRAM\\";  // the module's current drive and directory
};

// The embedded defaults: drive C: is the workspace ("."), every directory of
// the suite on C:, the module's program C:\PROGRAM\LANDFORM.EXE.
Settings default_settings();

// The settings file text for these settings, with a comment per section.
std::string format_settings(const Settings& settings);

// Applies a settings text over `settings`.  Lines are "key = value"; lines
// starting with '#' or ';' and blank lines are ignored.  Each problem (an
// unknown key, a number out of range, a text too long for its field) is
// added to `problems` as "line N: ..." and the value is left as it was.
void parse_settings(const std::string& text, Settings& settings,
                    std::vector<std::string>& problems);

// The settings text with the value of one key replaced (the line
// "key = ..." rewritten in place; appended when the key is missing).
std::string with_setting(const std::string& text, const std::string& key, const std::string& value);

// A drive's host directory: relative paths are taken from the workspace.
std::string drive_host_dir(const std::string& workspace, const std::string& written);

}  // namespace loader
