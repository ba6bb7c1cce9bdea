// The file picker's names: the first pattern, the sorted list of matching
// names, the full name of what was typed, and which characters the input
// line takes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "addendum/addendum_places.h"
#include "addendum/build_path.h"
#include "addendum/file_picker.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace addendum {

namespace {

// Turns patterns and typed input into DOS names without touching the screen. The first pattern
// feeds the listing, and compose_file_name later combines the current pattern with the input into
// either a chosen name or the next pattern. The splitting of paths into directory and last part is
// shared, so that listing, composing and the check of typed characters agree on where a name
// begins.
constexpr int kFindAttributes = 0x27;  // read-only, hidden, system and archive files

// Lower-case letters fail, so a typed character must be raised to upper case before it is tested.
bool is_name_char(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Where the last part of a path starts: after its last "\" or its drive.
std::size_t last_part(const std::string& path) {
  // A colon counts as well as a backslash, so in C:LETTER the last part starts at 2.
  const std::size_t slash = path.find_last_of("\\:");
  return slash == std::string::npos ? 0 : slash + 1;
}

// The extension of a pattern's last part, "??D" when it has none.
std::string pattern_extension(const char* pattern) {
  const std::string p = pattern != nullptr ? pattern : "";
  const std::string part = p.substr(last_part(p));
  const std::size_t dot = part.rfind('.');
  // A dot at the very end counts as no extension.
  if (dot == std::string::npos || dot + 1 >= part.size()) return "??D";
  return part.substr(dot + 1);
}

// Copies all or nothing: a text that does not fit leaves an empty string, never a shortened path
// that would name another file.
bool put(char* out, std::size_t size, const std::string& text) {
  if (text.size() + 1 > size) {
    if (size > 0) out[0] = '\0';
    return false;
  }
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

// Orders by name and then by extension, read at its fixed offset in the entry.
int compare_entries(const void* a, const void* b) {
  const char* x = static_cast<const char*>(a);
  const char* y = static_cast<const char*>(b);
  const int by_name = strcasecmp(x, y);
  if (by_name != 0) return by_name;
  return strcasecmp(x + kPickNameMax + 1, y + kPickNameMax + 1);
}

}  // namespace

bool default_pick_pattern(char* out, std::size_t out_size) {
  char name[16];
  library_file_name("*", platform::host().attached() ? platform::host().form_ext() : "", name,
                    sizeof name);
  char path[kPathBufferSize];
  PathBufferKeeper keep;
  if (!path_in_pair(platform::hb::kLibraryDrive, platform::hb::kLibraryDir, name, path))
    return false;
  return put(out, out_size, path);
}

bool compose_file_name(char* result, std::size_t result_size, const char* pattern,
                       const char* input) {
  // An empty input is a success with an empty name, not a failure.
  if (input == nullptr || input[0] == '\0') return put(result, result_size, "");
  std::string base;
  if (std::strpbrk(input, "\\:") != nullptr) {
    base = input;
  } else if (pattern != nullptr && pattern[0] != '\0') {
    const std::string p = pattern;
    // Only the directory part of the pattern is kept: C:\DOCS\*.URD and LETTER give
    // C:\DOCS\LETTER, which gets .URD below.
    base = p.substr(0, last_part(p)) + input;
  } else {
    char path[kPathBufferSize];
    PathBufferKeeper keep;
    if (!path_in_pair(platform::hb::kLibraryDrive, platform::hb::kLibraryDir, input, path)) {
      put(result, result_size, "");
      return false;
    }
    base = path;
  }
  const std::string ext = pattern_extension(pattern);
  if (base.back() == '\\') {
    base += "*." + ext;
  } else {
    const std::size_t part = last_part(base);
    // The search starts at the last part, so a dot in a directory name is not taken for the
    // extension's.
    const std::size_t dot = base.find('.', part);
    if (dot == std::string::npos) {
      base += "." + ext;
    } else if (dot + 1 >= base.size() || (base.back() != 'D' && base.back() != 'd')) {
      // With the extension URD, X.TXT and X. both become X.URD, and *.* becomes *.URD; X.TXD
      // already ends in D and stays.
      base = base.substr(0, dot + 1) + ext;
    }
  }
  return put(result, result_size, base);
}

int list_matching_names(const char* pattern, bool names_only, char* entries, int max_names) {
  if (entries == nullptr || pattern == nullptr) return 0;
  platform::DosFindData found;
  int count = 0;
  for (int more = platform::dos_find_first(pattern, kFindAttributes, &found);
       more == 0 && count < max_names; more = platform::dos_find_next(&found)) {
    const char* name = found.name;
    const char* dot = std::strchr(name, '.');
    const std::size_t base =
        dot != nullptr ? static_cast<std::size_t>(dot - name) : std::strlen(name);
    // The name field holds eight characters and a zero; an empty base comes from a name that
    // starts with a dot.
    if (base == 0 || base > static_cast<std::size_t>(kPickNameMax)) continue;
    bool allowed = true;
    for (std::size_t i = 0; i < base; ++i) {
      allowed = allowed && (is_name_char(name[i]) || (!names_only && name[i] == '-'));
    }
    // The length is compared first, so SCRAPS is still listed.
    if (!allowed || (base == std::strlen(kScrapName) && strncasecmp(name, kScrapName, base) == 0)) {
      continue;
    }
    char* entry = entries + static_cast<std::size_t>(count) * kPickEntrySize;
    // The copy below brings no closing zero; the cleared entry supplies it, and an empty extension
    // when there is no dot.
    std::memset(entry, 0, kPickEntrySize);
    std::memcpy(entry, name, base);
    if (dot != nullptr) std::snprintf(entry + kPickNameMax + 1, kPickExtMax + 1, "%s", dot + 1);
    ++count;
  }
  // Sorting comes after the limit: if more names match than fit, those found first are kept, not
  // the first in the alphabet.
  std::qsort(entries, static_cast<std::size_t>(count), kPickEntrySize, compare_entries);
  return count;
}

// Judges one character added at the end, by the part after the last backslash or colon: eight
// characters before a dot, three after it, and twenty in the whole input.
bool picker_accepts(const char* input, char c, bool names_only) {
  const std::string in = input;
  if (in.size() >= static_cast<std::size_t>(kPickInputMax)) return false;
  const std::string part = in.substr(last_part(in));
  const std::size_t dot = part.rfind('.');
  const bool in_extension = dot != std::string::npos;
  const bool room = in_extension ? part.size() - dot - 1 < static_cast<std::size_t>(kPickExtMax)
                                 : part.size() < static_cast<std::size_t>(kPickNameMax);
  if (names_only) return is_name_char(c) && room;
  switch (c) {
    case '.':
      // Two dots in a row are allowed, as a parent directory needs, but not a third. The room is
      // not asked for, so a dot can follow a full eight-character name.
      return !(in.size() >= 2 && in[in.size() - 1] == '.' && in[in.size() - 2] == '.');
    case ':':
      // Accepted only as the second character, right after a drive letter's place.
      return in.size() == 1;
    case '\\':
      return in.empty() || in.back() != '\\';
    case '*':
    case '-':
      return room;
    default:
      return is_name_char(c) && room;
  }
}

}  // namespace addendum
