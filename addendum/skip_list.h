// Skip lists for reading files written by older versions of a format: an
// upgrade table says which values (or sections) each old version lacks, and
// the skip list turns that into sorted (position, count) pairs of the current
// layout, so a reader can leave those positions empty.
#pragma once

namespace addendum {

// One change between versions: a file of `version` lacks `count` entries at
// `position` (counted among the entries of that version's layout).  A table
// ends with a row whose version is 0.
struct UpgradeRow {
  int version;
  int position;
  int count;
};

// One pair of the list: at `position` of the current layout, `count` entries
// are not in the file.  Pairs are sorted by position.
struct SkipPair {
  int position;
  int count;
  SkipPair* next;
};

// The skip list for a file of `file_version` read by `current_version`;
// nullptr when the table has no rows for that version (a current file, or a
// version that cannot be upgraded) or when memory for a pair runs out.
SkipPair* build_skip_list(int file_version, int current_version, const UpgradeRow* table);

// Releases the list and sets *list to nullptr.
void free_skip_list(SkipPair** list);

// Consumes one entry at `position` if the list's first pair has reached it:
// returns true when that entry is missing from the file (its count goes down
// and the pair is dropped when it reaches 0), false when it must be read.
bool skip_list_take(SkipPair** list, int position);

}  // namespace addendum
