// The status line of the library at row 24, column 50: whether the field's document file or
// the scrap file is there and can be had, which also claims it.
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "library/claims.h"
#include "library/documents.h"
#include "platform/dos_files.h"

namespace library {

namespace {

constexpr int kStatusRow = 24, kStatusCol = 50;
constexpr int kStatusColour = colour::kEmpty, kClearedColour = colour::kBackground;
constexpr char kStatusBlanks[] = "                      ";
static_assert(sizeof kStatusBlanks == 22 + 1, "the status area is 22 columns");

struct StatusTexts {
  const char* available;
  const char* none;
  const char* in_use;
};
constexpr StatusTexts kDocTexts{"Documents available   ", "No documents available",
                                "Documents in use      "};
constexpr StatusTexts kScrapTexts{"Scraps available      ", "No scraps available   ",
                                  "Scraps in use         "};

// Claims the file when it can; a missing file is wanted (this copy holds it once it makes
// it).  The flag is set unless another copy holds the file.
bool show_status(const char* path, bool& flag, const StatusTexts& texts) {
  const char* text = texts.in_use;
  flag = false;
  if (path[0] != '\0' && claim_file(path) == 1) {
    text = texts.available;
    flag = true;
  } else if (path[0] != '\0' && !platform::dos_exists(path)) {
    text = texts.none;
    flag = true;
    want_file(path);
  }
  console::put_text(kStatusRow, kStatusCol, text, kStatusColour);
  return flag;
}

}  // namespace

bool show_doc_status() {
  char path[addendum::kPathBufferSize];
  document_file_path(addendum::editor_state().field_code, path, sizeof path);
  return show_status(path, form::field_editor_state().docs_claimed, kDocTexts);
}

bool show_scrap_status() {
  char path[addendum::kPathBufferSize];
  scrap_file_path(path, sizeof path);
  return show_status(path, form::field_editor_state().scraps_claimed, kScrapTexts);
}

void clear_doc_status() {
  int row = 0, col = 0;
  console::read_cursor(&row, &col);
  console::put_text(kStatusRow, kStatusCol, kStatusBlanks, kClearedColour);
  console::set_cursor(row, col);
}

}  // namespace library
