// Fuzz target for the value of the environment variable APEX3: any bytes as its value.  The
// APEX directory taken from it fits the 80-byte work string with its backslash, ends with a
// backslash, holds no ';' and no small letter, and is the default unless the value has "DIR:".
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/drawing_hand_off.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string value(reinterpret_cast<const char*>(data), size);
  const std::string dir = app::apex_directory(value.c_str());
  if (dir.empty() || dir.back() != '\\' || dir.size() > app::kApexWorkSize) std::abort();
  if (dir.find(';') != std::string::npos) std::abort();
  for (const char c : dir)
    if (c >= 'a' && c <= 'z') std::abort();
  // The default stays unless the value names a directory after "DIR:".
  std::string upper(value.c_str());
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (upper.substr(0, app::kApexWorkSize - 1).find(app::kApexDirEntry) == std::string::npos &&
      dir != app::kDefaultApexDir)
    std::abort();
  return 0;
}
