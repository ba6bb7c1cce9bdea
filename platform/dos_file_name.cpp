// Checking, cutting and folding a file name the way DOS does.
#include "platform/dos_file_name.h"

#include <cstring>

namespace platform {
namespace {

constexpr const char* kDeviceNames[] = {"CON",  "AUX",  "PRN",  "NUL",  "CLOCK$", "COM1",
                                        "COM2", "COM3", "COM4", "LPT1", "LPT2",   "LPT3"};

char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first rule a character breaks, or null.
const char* character_refusal(unsigned char c) {
  if (c == '\\' || c == '/') return kNamePath;
  if (c == ':') return kNameDrive;
  if (c == '*' || c == '?') return kNameWildcard;
  if (c == '.') return nullptr;  // the dots are counted apart
  // The host keeps names in UTF-8 and the screen shows the PC character set:
  // only the ASCII characters mean the same on both.
  if (c >= 0x80 || !is_dos_name_char(c)) return kNameCharacter;
  return nullptr;
}

bool is_device(const std::string& base) {
  for (const char* device : kDeviceNames)
    if (base == device) return true;
  return false;
}

}  // namespace

bool is_dos_name_char(unsigned char c) {
  if (c <= 0x20 || c == 0x7F) return false;
  return std::strchr("\"*+,./:;<=>?[\\]|", c) == nullptr;
}

FileNameCheck check_file_name(std::string_view typed) {
  FileNameCheck check;
  if (typed.empty()) {
    check.refusal = kNameEmpty;
    return check;
  }
  // A path or a drive says more about the name than a character further on.
  for (const char* rule : {kNamePath, kNameDrive, kNameWildcard, kNameCharacter}) {
    for (char c : typed) {
      if (character_refusal(static_cast<unsigned char>(c)) == rule) {
        check.refusal = rule;
        return check;
      }
    }
  }
  std::string_view name = typed;
  const std::size_t first_dot = name.find('.');
  if (first_dot != std::string_view::npos && name.find('.', first_dot + 1) != name.npos) {
    check.refusal = kNameTwoDots;
    return check;
  }
  if (name.back() == '.') name.remove_suffix(1);  // "SMITH." is "SMITH"
  const std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty()) {
    check.refusal = kNameNoBase;
    return check;
  }
  if (base.size() > kDosBaseLength || extension.size() > kDosExtensionLength) check.cut = true;
  std::string kept_base(base.substr(0, kDosBaseLength));
  for (char& c : kept_base) c = capital(c);
  if (is_device(kept_base)) {
    check.refusal = kNameDevice;
    check.cut = false;
    return check;
  }
  check.name = kept_base;
  if (!extension.empty()) {
    check.name += '.';
    for (char c : extension.substr(0, kDosExtensionLength)) check.name += capital(c);
  }
  return check;
}

}  // namespace platform
