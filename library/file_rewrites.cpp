// Renumbering and sorting a library file from the browser: the progress box, one read of the
// file, the new file written through its temporary file in one step (or the file removed when
// no document keeps any text), and the error box of the sort.
#include <cstdio>

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "library/claims.h"
#include "library/documents.h"
#include "library/field_values.h"
#include "library/library_rewrite.h"
#include "platform/dos_files.h"

namespace library {

namespace {

constexpr int kBusyColour = colour::kMessage;
constexpr int kBusyRow = 12, kBusyCol = 23;

void busy_box(const char* text) {
  console::draw_box(19, 10, 59, 14, "", kBusyColour);
  console::put_text(kBusyRow, kBusyCol, text, kBusyColour);
}

void show_figure(int col, int value) {
  char figure[12];
  std::snprintf(figure, sizeof figure, "%4d", value);
  console::put_text(kBusyRow, col, figure, kBusyColour);
}

// The rewritten file in the old one's place, or no file when nothing is left; a failed write
// beeps and leaves the old file as it was.
void put_in_place(const char* path, const FileBuilder& result, WriteClaim& claim) {
  if (result.count() == 0) {
    if (platform::dos_delete(path) == 0)
      claim.file_removed();
    else
      console::beep();
    return;
  }
  if (replace_library_file(path, result.bytes(), claim) != 0) console::beep();
}

// The error of a sort that could not read the file: 4 not opened, 3 short, 2 another version.
int sort_error(const DocumentFile& file) {
  switch (file.status()) {
    case FileStatus::kOk:
      return file.oversized() ? 3 : 0;
    case FileStatus::kShort:
      return 3;
    case FileStatus::kBadVersion:
      return 2;
    default:
      return 4;
  }
}

}  // namespace

void renumber_library(const char* path) {
  console::SavedWindow area(10, 19, 15, 60);
  busy_box("Renumbering, Please wait...(    )");
  WriteClaim claim(path);
  const DocumentFile file = DocumentFile::load(path);
  if (!claim.ok() || !file.ok() || file.oversized()) {
    console::beep();
    return;
  }
  show_figure(51, file.count() + 1);
  put_in_place(path, renumbered(file), claim);
}

void sort_library(const char* path) {
  console::SavedWindow area(10, 19, 15, 60);
  busy_box("Alphabetizing, Please wait...(    )");
  WriteClaim claim(path);
  const DocumentFile file = DocumentFile::load(path);
  if (const int error = sort_error(file); error != 0) {
    char text[48];
    std::snprintf(text, sizeof text, "Alphabetizing, Error.........(%4d)", error);
    busy_box(text);
    console::beep();
    console::get_key();
    return;
  }
  if (!claim.ok()) {
    console::beep();
    return;
  }
  const form::FieldEntry* field = field_entry(current_field_index());
  const int width = field != nullptr ? field->width : static_cast<int>(kMaxDocLineLength);
  show_figure(53, file.count());
  put_in_place(path, sorted(file, width), claim);
}

}  // namespace library
