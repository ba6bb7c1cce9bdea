// Redrawing the text being edited after the library changed it behind the editor's back.
#pragma once

namespace library {

// Draws the whole text again and puts the text cursor at `pos` (past the field's last
// position the position is kept even though the cursor cannot show it there).
void redraw_text_to(int pos);

}  // namespace library
