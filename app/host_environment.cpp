// Passing the drive map and current directory from the loader to the module.
#include "app/host_environment.h"

#include <cctype>
#include <cstdlib>

#include "platform/dos_files.h"

namespace app {

// Every entry ends in a line feed, the last one too: C and D mapped to /a and /b give "C=/a",
// "D=/b", each with its line feed. A directory must therefore not contain one.
std::string encode_drive_map(const std::map<char, std::string>& drives) {
  std::string text;
  for (const auto& [letter, dir] : drives) {
    text += letter;
    text += '=';
    text += dir;
    text += '\n';
  }
  return text;
}

std::map<char, std::string> decode_drive_map(const std::string& text) {
  std::map<char, std::string> drives;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without a line feed runs to the end of the text; pos then lands one past the
    // size and the loop ends.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    // Three characters are the least that name a directory, so "C=" is skipped.
    if (line.size() < 3 || line[1] != '=') continue;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    if (letter < 'A' || letter > 'Z') continue;
    // The later line wins when a letter comes twice, and "c" counts as "C".
    drives[letter] = line.substr(2);
  }
  return drives;
}

void apply_host_environment() {
  const char* drives = std::getenv(kDrivesVariable);
  if (drives == nullptr) return;
  // The drives go in first, since the current directory set below is a DOS name on one of them.
  for (const auto& [letter, dir] : decode_drive_map(drives)) platform::dos_map_drive(letter, dir);
  const char* current = std::getenv(kCurrentVariable);
  if (current == nullptr || current[0] == '\0') return;
  std::string place(current);
  if (place.size() >= 2 && place[1] == ':') {
    platform::dos_set_current_drive(
        static_cast<char>(std::toupper(static_cast<unsigned char>(place[0]))));
  }
  platform::dos_change_dir(place.c_str());
}

}  // namespace app
