// The drive map and the current directory that the loader hands to the
// module through the environment: MENUHOST_DRIVES holds one "C=/host/dir"
// line per drive, MENUHOST_CURRENT the current drive and directory
// ("C:\PROGRAM").  The module applies them to the DOS file layer at start-up.
#pragma once
#include <map>
#include <string>

namespace app {

constexpr const char kDrivesVariable[] = "MENUHOST_DRIVES";
constexpr const char kCurrentVariable[] = "MENUHOST_CURRENT";

std::string encode_drive_map(const std::map<char, std::string>& drives);
std::map<char, std::string> decode_drive_map(const std::string& text);

// Maps the drives named in the environment and makes the named directory
// current.  Without MENUHOST_DRIVES nothing is mapped.
void apply_host_environment();

}  // namespace app
