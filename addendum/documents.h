// The document library as the text editor, the field editor and the section editor use it: the
// in-text document command of F6, Shift-F6 and Alt-F6, the browser, the F6 that ends a field,
// the status line, the claims on library files, and the documents and scraps that the section
// editor inserts; the document library defines it (library/).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/key_codes.h"

namespace library {

// Answers of the document command.
constexpr int kDocGoOn = 0;      // not consumed: the editor acts on the key
constexpr int kDocBrowse = 1;    // open the browser
constexpr int kDocComplete = 2;  // the command is complete
constexpr int kDocConsumed = 3;  // the key is consumed
constexpr int kDocChanged = 4;   // the text changed: redraw

// The in-text document command, given a key of a text field; may replace the key.  `scrap` is
// set when Shift-F6 or Alt-F6 began the command.
int doc_command(KeyCode* key, bool scrap);
// The command is under way (its state is not 0), and in its continue state.
bool doc_command_active();
bool doc_command_continuing();
// The command back to its idle state.
void reset_doc_command();

// Runs the browser on the document file of the field being edited, or on the scrap file; true
// when a document was chosen.
bool browse_field_documents(bool scrap);

// F6 ending the field `field` of the page being edited: completes the document command begun
// in its text; the field to go to.
int import_documents(int field);

// Blanks the document status area (row 24, columns 50 to 71) and puts the cursor back.
void clear_doc_status();

// Gives up the claim on a library file (the field's or the scrap file).
void release_file(const char* path);

// The section editor's F6 and Shift-F6.  The DOS path of the document file of a field code
// (scraps: the scrap file) in the library directory; false (out empty) when it does not fit in
// `size` bytes.
bool library_file_path(const char* field_code, bool scraps, char* out, std::size_t size);
// The lines (at most ten) of each document that a number list ("3,7,12") names, in the list's
// order; a number without a document gives nothing.
std::vector<std::vector<std::string>> library_read_documents(const char* path, const char* list);
// The browser over the file, placed after the current field: the first number typed in it (0
// when none was chosen) and the whole list typed in *list.  The caller saves and restores the
// screen it covers.
int library_browse(const char* path, bool scraps, std::string* list);

}  // namespace library
