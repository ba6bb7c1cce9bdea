// Small character and file-name utilities used throughout the module, and the
// free space of a drive.
#include "console/keyboard.h"
#include "platform/dos_files.h"

namespace console {

// Only 'a' to 'z' are changed; any other value is just narrowed to char, so accented letters stay
// as they are.
char to_upper(int c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return static_cast<char>(c);
}

bool is_printable(int c) { return c >= 32 && c <= 126; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_ascii(int c) { return c >= 0 && c <= 127; }

namespace {
bool is_blank(char c) { return c == '\t' || c == '\n' || c == ' '; }
}  // namespace

const char* skip_spaces(const char* text) {
  if (text == nullptr) return nullptr;
  while (is_blank(*text)) ++text;
  return text;
}

// Works in place and returns the same pointer. The end > text test stops the scan at the start of
// a text that is all blanks, which becomes empty. '\r' is stripped here although is_blank does not
// count it.
char* trim_right(char* text) {
  if (text == nullptr) return nullptr;
  char* end = text;
  while (*end != '\0') ++end;
  while (end > text && (is_blank(end[-1]) || end[-1] == '\r')) --end;
  *end = '\0';
  return text;
}

char* cut_extension(char* name) {
  if (name == nullptr) return nullptr;
  for (char* p = name; *p != '\0'; ++p) {
    // The first '.' ends the name, so "a.b.txt" becomes "a".
    if (*p == '.') {
      *p = '\0';
      break;
    }
  }
  return name;
}

long long disk_free(int drive_letter) {
  const int letter =
      drive_letter >= 'a' && drive_letter <= 'z' ? drive_letter - 'a' + 'A' : drive_letter;
  // -1 means that the argument was no drive letter.
  if (letter < 'A' || letter > 'Z') return -1;
  return platform::dos_disk_free(static_cast<char>(letter));
}

}  // namespace console
