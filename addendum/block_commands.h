// The ^K block commands of the section editor: marking a block across lines,
// copying, moving and deleting it, and keeping blocks in block files.
#pragma once
#include "addendum/line_chain.h"
#include "platform/key_codes.h"

namespace addendum {

// Swaps the marks when the end lies before the begin.
void normalise_marks(BlockMarks* marks);
// Whether a line lies in the chain from the begin line to the end line.
bool line_in_block(int index, int begin_line, int end_line);

// Inserts a copy of the block at the cursor and points the marks at the copy;
// `follow`, when given, is kept on its text when the cursor line is split.
// 0 (nothing changed) when the cursor lies inside the block or the pool runs
// out.  The cursor line becomes the first copy when the copies went before it.
int copy_block(int section, TextPoint* cursor, BlockMarks* marks, BlockMarks* follow = nullptr);
// Removes the block's text; the cursor goes to a line that survives, column 0.
void delete_block(int section, TextPoint* cursor, const BlockMarks& marks);

// Asks for a name and writes the block into a block file.
void write_block(const BlockMarks& marks);
// Asks for a name and inserts the block file's text at the cursor; the marks
// point at it.  1 when something was inserted.
int read_block(int section, TextPoint* cursor, BlockMarks* marks);
void print_block_file();
void delete_block_file();

// ^K and its second key, in the section editor.
void block_command();

}  // namespace addendum
