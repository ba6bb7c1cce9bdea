// The calculator pop-up: an expression typed on one line, its total worked
// out as the appraiser goes, and F3 to put the total into the field's text.
#pragma once

namespace addendum {

// Opens the calculator over the field whose text is in the work buffer, with
// the field's text position text_pos; the field holds at most `room`
// characters.  After F3 the total, without its leading blanks, is in the work
// buffer at text_pos (at position 0 it replaces the whole text, elsewhere it is
// inserted), text_pos is past it and the answer is true.  A total that would
// make the text longer than `room` is refused with a beep (cut to the field it
// would be another figure) and the calculator stays open; so is a total that is no figure (the
// asterisks of a total too wide to show, or the 0 shown for an expression that cannot be worked
// out: a bad one, a division by zero, nothing typed).  After Esc the work
// buffer and text_pos are as they were and the answer is false.  Either way the
// screen under the pop-up and the field's text layout are given back.
bool calculator_popup(int& text_pos, int room);

}  // namespace addendum
