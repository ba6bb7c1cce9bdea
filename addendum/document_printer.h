// The document printer INKOUT.COM, which prints a block file or a library file: a program of
// the suite that the module runs as a child and waits for.  Not part of this installation, so
// starting it fails like any missing program, and the box below says so.
#pragma once

namespace addendum {

// Runs the printer from the print drive and directory with the command tail for `name` (a
// length byte of the name's length plus one, a blank, the name and a carriage return): the
// result of platform::run_program, or 0xFF00 | 2 without running anything when the name does
// not fit a command tail.
unsigned run_document_printer(const char* name);

// "Error...Cannot Spawn INKOUT.COM" and "Press any key to continue" in a box, until a key is
// pressed; what the box covered comes back.
void show_spawn_error();

}  // namespace addendum
