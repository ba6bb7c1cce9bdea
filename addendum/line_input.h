// A short answer typed into a question box: one line edited by the text editor in restricted
// mode (no documents, no addendum, no calculator), until Enter or Esc.
#pragma once
#include <string>

#include "platform/key_codes.h"

namespace addendum {

struct LineAnswer {
  KeyCode key;       // key::kReturn or key::kEsc
  std::string text;  // the line as typed (at most its width)
};

// Draws width underscores at (row, col), shows initial there and edits it.  A key other than
// Enter and Esc that ends the edit is dropped and the edit goes on from where the cursor was,
// with the text typed so far.  Afterwards the text layout, the editor's state and the work
// buffer of the field being edited are as they were, and so is the bottom row under the
// editor's insert-mode word.  Without a work buffer the answer is Esc.
LineAnswer edit_line(int row, int col, int width, const char* initial);

}  // namespace addendum
