// The document library from the inside: the library files of stored documents (one per field
// code) and of scraps, their claim against other copies of the module, the status line, the
// number list of the document command and the browser.  The editors below reach the library
// through addendum/documents.h, which this header completes for the library's own files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "addendum/documents.h"
#include "platform/key_codes.h"

namespace library {

// The library file: a version word, a count word, then `count` documents, each of zero to ten
// zero-terminated lines followed by one end byte.
constexpr std::uint16_t kDocVersion = 511;
constexpr int kMaxDocuments = 512;
constexpr int kMaxDocLines = 10;
constexpr std::size_t kDocHeaderSize = 4;
constexpr unsigned char kDocEnd = 0x1A;
// The longest line a document holds: a text of the work buffer less its zero.  A longer line
// of a damaged file is cut there.
constexpr std::size_t kMaxDocLineLength = 999;
// The largest library file that can be valid; a larger one is read only this far and never
// written.
constexpr std::size_t kMaxLibraryFileSize =
    kDocHeaderSize + kMaxDocuments * (kMaxDocLines * (kMaxDocLineLength + 1) + 1);

// write_doc's failures.
constexpr int kWriteFailed = -1;
constexpr int kCreateFailed = -2;

using DocLines = std::vector<std::string>;

// The count word of the file; 0 when it cannot be opened, is shorter than its header or has
// another version.  A damaged count above kMaxDocuments counts as kMaxDocuments.
int count_docs(const char* path);
// Document n (from 1): at most ten lines.  Nothing when the file cannot be opened, has another
// version (after "Error...Bad Document Version Number." on the message line) or n is not a
// document of the file.
std::optional<DocLines> read_doc(const char* path, int n);
// Writes `lines` (at most the first ten) as document n: 1 to count replaces it, any other n
// appends a new document.  The index (from 0) of the document written, kWriteFailed, or
// kCreateFailed when a new file cannot be made.  The file is replaced in one step; a file that
// another copy of the module holds is not written.  A file that is there but cannot be opened
// for reading and writing ends the program with "write_doc - ERROR #n" (the DOS error) and
// exit code 2, after the open report is saved.
int write_doc(const char* path, const DocLines& lines, int n);

// Library file names: the field code (or "SCRAP") with the form extension's last letter
// replaced by 'D', in the library directory.  False (out empty) when the path does not fit.
bool document_file_path(const char* field_code, char* out, std::size_t size);
bool scrap_file_path(char* out, std::size_t size);

// Claims.  A claim keeps the file for this copy of the module until it is released; another
// copy sees the file as in use.  is_network_drive: the drive is marked remote and locking
// works there (files created there carry the hidden attribute while they are held).
bool is_network_drive(char letter);
int claim_file(const char* path);  // 1 available (now held), 0 in use or missing

// The status line at row 24, column 50: what the field's document file or the scrap file
// offers; each sets (or clears) its claim flag and answers it.
bool show_doc_status();
bool show_scrap_status();

// Fields whose documents span several consecutive fields: how many, from the current page,
// sub-screen (from 0) and field index; 1 for every other field.
int doc_lines_for_field(int page, int subscreen, int field);

// The in-text document command (doc_command, addendum/documents.h): the key may be replaced
// by '~', which the editor types into the text.  Takes a digit, ',' or Backspace into the number
// list; false when refused.
bool doc_number_key(KeyCode key);
// Deletes the characters the command put into the text, before the text position.
void remove_command_text();
void set_scrap_mark();
void clear_scrap_marks();
// Fetches the chosen scrap into the text, or stores the marked text as a scrap.
void finish_scrap();
// The typed number list and the first number in it (0 none, -1 a new document).
const char* number_list();
int chosen_number();

// The browser over a library file (scraps: the scrap file): the chosen number, the first of
// the typed list, which stays in number_list(); 0 when nothing was chosen or Esc left it.
// The callers save and restore what it covers.
int browse_library(const char* path, bool scraps);
// Rewrite the file without its empty documents, in the same order or sorted by their first
// line; called from the browser.
void renumber_library(const char* path);
void sort_library(const char* path);

// Everything the library keeps between calls back to its start (claims are given up).
void reset_library_state();

}  // namespace library
