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

// How many characters of `text` (length `length`) fit into `room` columns,
// breaking after the last blank or hyphen that fits; a word that fits nowhere
// is cut at `room` when `may_cut` is set.
int fitting_prefix(const char* text, int length, int room, bool may_cut);

}  // namespace addendum
