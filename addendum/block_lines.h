// New lines of a block before they join the section: taken from the pool one
// by one as a chain of their own, then put in at the cursor.
#pragma once
#include <cstdint>

#include "addendum/line_chain.h"

namespace addendum {

struct DetachedLines {
  int first = kNoLine;
  int last = kNoLine;

  // A new empty line at the end of the chain; -1 when the pool has none left.
  int add(std::uint8_t flags);
  // Gives every line back to the pool.
  void release();
  bool empty() const { return first == kNoLine; }
};

// Puts the lines in at the cursor: before the cursor line at column 0 (the
// cursor line becomes the first of them), after it at or past its text's end,
// otherwise between its two halves split at the cursor.  `follow` stays on its
// text: when the line is split, when its begin mark stood at the end of the
// cursor line and when its end mark stood on an empty cursor line.  False (nothing changed) when
// the split finds no free line.
bool insert_lines(int section, TextPoint* cursor, DetachedLines& lines, BlockMarks* follow);
// insert_lines, then the marks on the new lines (from the first one's column 0
// to the last one's last character).  Without room the lines go back to the
// pool and nothing changes.
bool insert_marked(int section, TextPoint* cursor, DetachedLines& lines, BlockMarks* follow,
                   BlockMarks* marks);

}  // namespace addendum
