// The report's path, the save with its retry prompt, and the saves of F2.
#include "form/saving.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "addendum/addendum_file.h"
#include "addendum/addendum_places.h"
#include "addendum/build_path.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "form/report_file.h"
#include "platform/host_block.h"
#include "platform/screen_memory.h"

namespace form {

namespace {

constexpr int kPromptRow = 23, kPromptCol = 4;
constexpr int kStatusRow = 24;
constexpr char kStatusBlanks[] = "                      ";  // columns 0 to 21
static_assert(sizeof kStatusBlanks == 23);

// Shows the retry prompt at row 23, column 4 (a long path runs on into row
// 24) and waits for its answer.  The message ends in a backspace, which steps
// the cursor back onto the blank after "Retry" instead of being drawn.  The
// cells the prompt covered are given back once it is answered, so that the
// page's frame and texts on its rows stand again for the next try.
int ask_retry(const char* message) {
  int length = static_cast<int>(std::strlen(message));
  if (length > 0 && message[length - 1] == '\b') --length;
  const int last_cell = kPromptRow * platform::kScreenCols + kPromptCol + length - 1;
  const int last_row = std::min(last_cell / platform::kScreenCols, platform::kScreenRows - 1);
  console::SavedWindow covered(kPromptRow, 0, last_row, platform::kScreenCols - 1);
  console::put_text_max(kPromptRow, kPromptCol, message, colour::kMessage, length);
  if (length > 0) console::set_cursor(last_row, last_cell % platform::kScreenCols);
  return console::get_choice("AR\r", true);
}

}  // namespace

bool build_report_path() {
  const char* name = state().report_name;
  if (addendum::is_defaults_report(name))
    return addendum::build_host_path(platform::hb::kDefaultsDrive, platform::hb::kDefaultsDir,
                                     name);
  return addendum::build_host_path(platform::hb::kDataDrive, platform::hb::kDataDir, name);
}

bool save_report_with_retry(const char* path, const char* backup) {
  const std::string kept(path);  // the saver may use the path buffer
  const std::string backup_kept(backup != nullptr ? backup : "");
  while (save_report(kept.c_str(), backup_kept.c_str()) != 0) {
    char message[addendum::kPathBufferSize + 48];
    std::snprintf(message, sizeof message, "Error writing %s:  A=Abort/R=Retry \b", kept.c_str());
    if (ask_retry(message) == 'A') return false;
  }
  return true;
}

void save_report_now() {
  if (!build_report_path()) return;  // a name too long for a path was refused at start-up
  char path[addendum::kPathBufferSize];
  std::memcpy(path, addendum::path_buffer(), sizeof path);
  path[sizeof path - 1] = '\0';
  save_report_with_retry(path);
}

void save_report_and_addendum() {
  if (addendum::path_buffer() != nullptr) save_report_now();
  addendum::save_addendum(state().report_name);
  console::put_text(kStatusRow, 0, kStatusBlanks, colour::kBackground);
}

}  // namespace form
