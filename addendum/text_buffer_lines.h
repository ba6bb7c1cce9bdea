// Helpers shared by the text buffer's files: the lines of a segment entry, their
// ends, drawing one cell and erasing what is left of a line.
#pragma once
#include "addendum/text_buffer.h"

namespace addendum::lines {

inline bool is_break_char(unsigned char c) { return c == ' ' || c == '-'; }

inline int line_row(const TextSegment& g, bool lower) { return lower ? g.lower_row : g.upper_row; }
inline int line_start(const TextSegment& g, bool lower) {
  return lower ? g.lower_col : g.upper_col;
}
inline int line_len(const TextSegment& g, bool lower) { return lower ? g.lower_len : g.upper_len; }
// Where empty positions end: the shifted end of the line.
inline int shifted_end(const TextSegment& g, bool lower) {
  return lower ? g.lower_col + g.lower_len - g.shift : g.upper_col + g.upper_len + g.shift;
}
// Where the laid-out text of the line ends (cursor motion).
inline int layout_end(const TextSegment& g, bool lower) {
  return lower ? g.lower_col + g.lower_len - g.shift + g.overrun
               : g.upper_col + g.upper_len + g.shift;
}
inline std::int16_t& reach(TextSegment& g, bool lower) {
  return lower ? g.lower_reach : g.upper_reach;
}

// The entry's first line is its upper line when it has one.
inline bool first_is_lower(const TextSegment& g) { return g.upper_len == 0; }
// True when no line of the field follows (entry, lower).
bool is_last_line(const TextBufferState& s, int entry, bool lower);
// Puts the cursor at the start of the first line of an entry (the table end
// when the entry ends the table).
void enter_entry(TextBufferState& s, int entry);
// Moves the cursor to the start of the line after the current one without
// touching the layout; false (and the cursor at the table end) at the field end.
bool move_to_next_line(TextBufferState& s);
// As move_to_next_line, for drawing: the line entered is laid out afresh.
// Puts the cursor at the start of the line after the current one; false (and
// the cursor at the table end) when the field has no further line.
bool enter_next_line(TextBufferState& s);

// The right margin in effect (never past the last screen column).
int effective_margin(const TextBufferState& s);
// True when an upper line breaks after `drawn` with the column now at `col`
// (at or past its nominal end).
bool upper_breaks(const TextBufferState& s, const TextSegment& g, int col, unsigned char drawn);

void put_cell(int row, int col, unsigned char ch, int colour);
void note_far(TextBufferState& s, int row, int col);
// Erases a line from column `from`: "_" in colour 6 before its shifted end,
// blanks in colour 11 after it, up to what the line has shown.
void erase_line(TextSegment& g, bool lower, int from);

}  // namespace addendum::lines
