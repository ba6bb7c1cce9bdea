// The field editor's calls into features that are built on top of it: the recalculation
// triggers, the document library, the calculator pop-up, the grid options and column
// commands and the extracts.  Each is one named function; until its feature is in the module
// it answers as a field without that feature does.
#pragma once
#include "form/screen_types.h"
#include "platform/key_codes.h"

namespace form {

// Recalculation triggers on the way out of a field (next: where the editor would go) and into
// one (field: the field about to be entered).  The answer is the field to go to, -1 to leave
// the page, -2 to leave it and drop the key.  Without an installed dispatch no handler runs
// and the field given is the answer.
using FieldTriggerRunner = int (*)(int field, int key);
void set_trigger_runners(FieldTriggerRunner entry, FieldTriggerRunner exit);
int run_entry_triggers(int field, int key);
int run_exit_triggers(int next, int key);

// F6: completes the document command the text editor began; the field to go to.  With no
// document chosen (always, while the module has no document library) that is f.
int import_documents(FieldEntry* fields, const TextGeometry* geometries, int f);
// Blanks the document status area (row 24, columns 50 to 71) and puts the cursor back.
void clear_doc_status();
// Gives up the claim on a library file (the field's or the scrap file).
void release_library_file(const char* path);
// The in-text document command back to its idle state.
void reset_document_command();

// Grid screens: quick entry of the field on Enter, the options
// of the grid (Alt-O), the column swap (Alt-1 .. Alt-6) and the jump to a comparable
// (Ctrl-F1 .. Ctrl-F6, a page letter or 0).
void quick_entry(FieldEntry& field, const TextGeometry& geometry);
void grid_options();
void swap_columns(KeyCode key);
int jump_to_comparable(KeyCode key);

// Alt-X: the comparables extract on a grid screen, else the sections extract.
void extract_comparables();
void extract_sections();

}  // namespace form
