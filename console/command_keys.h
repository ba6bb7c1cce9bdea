// The command keys that both the text editor and the field editor test, with what each does
// to a text field, to an alignment at a tab stop and to the document status line: one table.
#pragma once
#include "platform/key_codes.h"

namespace console {

enum CommandKeyProperty : unsigned {
  kLeavesText = 1u << 0,      // the text editor leaves on it, in fields and addendum lines
  kKeepsAlignment = 1u << 1,  // it leaves an alignment at a tab stop going on
  kKeepsDocStatus = 1u << 2,  // the field editor leaves the document status line as it is
};

// Whether the key has the property in the table of command keys.
bool has_property(KeyCode key, CommandKeyProperty property);

}  // namespace console
