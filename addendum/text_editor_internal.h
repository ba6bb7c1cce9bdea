// What the editor's files share: redrawing around the cursor, leaving, and the
// key map of command keys.
#pragma once
#include "platform/key_codes.h"

namespace addendum::editor {

// kLineFull: the addendum line reached its capacity; the editor returns without pushing the key
// back, as typing the line full does.
enum class Outcome { kStay, kLeave, kLineFull };

// Full redraw with the cursor kept at its text position.
void redraw_full();
void redraw_if_stale();
// Redraws interactively from text position `from` (at or before the cursor)
// and puts the cursor back where it was.
void redraw_from(int from);
// Moves the cursor forward until it reaches `pos` or cannot move.
void advance_to(int pos);
// Clamps the cursor to the field: the last drawn position and the capacity.
void clamp_to_capacity();
void end_alignment();

// Acts on a command key by the key map.
Outcome command_key(KeyCode key, bool restricted);

}  // namespace addendum::editor
