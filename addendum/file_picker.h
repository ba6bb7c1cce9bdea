// The file picker of the block commands: a box listing the files of a
// directory that match a pattern, and an input line for an 8.3 name (in path
// mode also a drive, directories and wildcards).  The helpers below it build
// the list and the full name, so that they can be used without the screen.
#pragma once
#include <cstddef>

namespace addendum {

constexpr int kPickListMax = 300;           // names listed
constexpr std::size_t kPickEntrySize = 13;  // name, NUL, extension, NUL
constexpr int kPickInputMax = 20;           // characters of the input line
constexpr int kPickNameMax = 8, kPickExtMax = 3;
constexpr int kPickPageRows = 10;
constexpr char kScrapName[] = "SCRAP";

// Asks for a file; the full DOS path goes into result (at most result_size
// bytes with its zero).  Returns its length, 0 when cancelled.  names_only
// allows letters and digits alone; path mode also "*", "\", ".", ":", "-".
int pick_file(char* result, std::size_t result_size, const char* prompt, bool names_only);

// The full name for a typed input: an input with a "\" (or a drive) stands as
// it is, any other replaces the last part of the pattern path, or goes into
// the documents directory when there is no pattern.  Then the extension: the
// pattern's (".??D" without one) for a name without one or whose extension
// does not end in "D"; "*" and it after a trailing "\".  False when the result
// does not fit.
bool compose_file_name(char* result, std::size_t result_size, const char* pattern,
                       const char* input);

// The first pattern: "*." and the form extension with its last letter "D", in
// the documents directory.  False when it does not fit.
bool default_pick_pattern(char* out, std::size_t out_size);

// The names matching a pattern into `entries` (kPickEntrySize bytes each, at
// most max_names), sorted without regard to case; names whose part before the
// "." has other characters than those allowed, and SCRAP, are left out.
int list_matching_names(const char* pattern, bool names_only, char* entries, int max_names);

// Whether the picker takes a character at the end of the input (already upper
// case).
bool picker_accepts(const char* input, char c, bool names_only);

}  // namespace addendum
