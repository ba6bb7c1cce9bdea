// Editing a section's chain of pool lines: new lines before and after a line,
// unlinking and removing lines, text helpers, and the (line, column) points
// and block marks that the section editor keeps in a chain.
#pragma once
#include <cstdint>

#include "addendum/line_pool.h"

namespace addendum {

// A place in a section: a pool line and a text column.
struct TextPoint {
  int line = kNoLine;
  int col = 0;
};

// The block of the section editor: both columns inclusive, -1 while unset.
struct BlockMarks {
  int begin_line = kNoLine, begin_col = -1;
  int end_line = kNoLine, end_col = -1;

  bool complete() const { return begin_line >= 0 && end_line >= 0; }
  // A mark on a line that goes away drops the whole block.
  void drop() { *this = BlockMarks{}; }
  bool marks_line(int index) const {
    return index >= 0 && (begin_line == index || end_line == index);
  }
};

// A new line linked before or after another of the section, with these flags
// and an empty text; -1 (and nothing changed) when the pool has no free line.
int new_line_before(int section, int before, std::uint8_t flags);
int new_line_after(int after, std::uint8_t flags);
// Takes a line out of its chain (the next line becomes the section's first
// when it was the first); the line keeps its text but is free.
void unlink_line(int section, int index);
// Unlinks and releases a line.
void remove_line(int section, int index);

bool has_flag(int index, std::uint8_t flag);
int line_length(int index);
// Replaces a line's text (cut at kLineWidth characters).
void set_line_text(int index, const char* text, int length);
// The lines of a section, and the position of a line in it (-1 when absent).
int count_lines(int section);
int position_in_section(int section, int index);
// The line `steps` lines before (negative) or after a line, stopping at the
// chain's ends; *moved gets how many were really taken.
int step_lines(int index, int steps, int* moved = nullptr);
// The first line of the paragraph a line belongs to.
int paragraph_start(int index);
// After a line was split at `col` with its tail moved to `to`, the marks that
// stood on the tail follow it.
void follow_split(BlockMarks* marks, int from, int col, int to);
// Gives the line before a ruler line a paragraph end (unless it is a ruler).
void end_paragraph_before_ruler(int index);

}  // namespace addendum
