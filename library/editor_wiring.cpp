// Where the editors reach the library: the text editor's document command and browser, and
// the section editor's reading calls.
#include <cstdio>
#include <cstring>

#include "addendum/documents.h"
#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "library/documents.h"
#include "library/field_values.h"
#include "library/library_state.h"
#include "library/number_list.h"

namespace library {

namespace {

// A scrap chosen for a field goes into the field's value at the cursor (the editor loads the
// text back from the value).
void fetch_scrap_into_field() {
  char* buf = addendum::work_buffer();
  const int field = current_field_index();
  if (buf == nullptr) return;
  if (field >= 0) std::snprintf(buf, addendum::kWorkBufferSize, "%s", field_text(field).c_str());
  library_state().command.mode &= ~kModeStore;
  finish_scrap();
  if (field >= 0) set_field_text(field, buf);
}

}  // namespace

// The first init_text after the browser keeps the cursor where the command left it.
bool doc_command_continuing() {
  DocCommandState& c = library_state().command;
  if (c.state != kContinuing) return false;
  c.state = kIdle;
  return true;
}

// The editor's RETURN after the document keys: a typed list is taken as it is, an empty one
// opens the browser.  True when documents were chosen for the field editor to bring in.
bool browse_field_documents(bool scrap) {
  DocCommandState& c = library_state().command;
  char path[addendum::kPathBufferSize];
  const bool named =
      scrap ? scrap_file_path(path, sizeof path)
            : document_file_path(addendum::editor_state().field_code, path, sizeof path);
  int chosen = 0;
  if (c.number_text[0] != '\0')
    chosen = first_number(c.number_text);
  else if (named)
    chosen = browse_library(path, scrap);
  c.chosen = chosen;
  c.state = kContinuing;
  if (!scrap) return chosen != 0;
  if (chosen > 0 && (c.mode & kModeStore) == 0) fetch_scrap_into_field();
  c.chosen = 0;
  return false;
}

bool library_file_path(const char* field_code, bool scraps, char* out, std::size_t size) {
  return scraps ? scrap_file_path(out, size) : document_file_path(field_code, out, size);
}

std::vector<DocLines> library_read_documents(const char* path, const char* list) {
  std::vector<DocLines> documents;
  for (int n : list_numbers(list)) {
    std::optional<DocLines> doc = read_doc(path, n);
    if (doc) documents.push_back(std::move(*doc));
  }
  return documents;
}

int library_browse(const char* path, bool scraps, std::string* list) {
  const int chosen = browse_library(path, scraps);
  if (list != nullptr) *list = number_list();
  library_state().command.count = 0;
  return chosen;
}

}  // namespace library
