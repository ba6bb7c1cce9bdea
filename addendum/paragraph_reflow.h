// Refilling the lines of a paragraph to the 77 columns of the section editor:
// long lines are split, short ones take words from the next line, empty ones
// go away; the cursor and the block marks travel with the text they point at.
#pragma once
#include "addendum/line_chain.h"

namespace addendum {

constexpr int kFillColumns = 77;  // lines are filled over text positions 0..76

// Count 1 works on the line and its successor, -1 on the rest of the
// paragraph.  Returns the line that now holds the start of the text the given
// line held (a ruler line comes back unchanged).  A mark on a line that goes
// away drops the block; `cursor`, when given, follows its character.
int reflow_paragraph(int section, int line_index, int count, BlockMarks* marks,
                     TextPoint* cursor = nullptr);

// A text longer than the kLineWidth characters a line holds (what a line became when a key put
// characters into it) laid over the line and new lines after it, each filled to kFillColumns
// and broken after the last blank or hyphen that fits (a word that fits nowhere is cut), the
// blank at a break left out; the new lines take the line's flags and the last of them its
// paragraph end, and then takes words from the rest of the paragraph (reflow_paragraph for one
// line).  `cursor` and the marks on the line, their columns counted in `text`, follow their
// characters.  False, and nothing changed, when the pool has too few free lines.
bool flow_long_line(int section, int line_index, const char* text, int length, BlockMarks* marks,
                    TextPoint* cursor);

// How many characters of `text` (length `length`) fit into `room` columns,
// breaking after the last blank or hyphen that fits; a word that fits nowhere
// is cut at `room` when `may_cut` is set.
int fitting_prefix(const char* text, int length, int room, bool may_cut);

}  // namespace addendum
