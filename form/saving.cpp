// The report's path, the save with its retry prompt, and the saves of F2.
#include "form/saving.h"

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

namespace form {

namespace {

constexpr int kPromptRow = 23, kPromptCol = 4, kBlanksCol = 2;
constexpr int kStatusRow = 24;
constexpr char kStatusBlanks[] = "                      ";  // columns 0 to 21
static_assert(sizeof kStatusBlanks == 23);

// n blanks from column 2 of the prompt row, running on into the next row as
// the prompt itself does.
void erase_prompt(int n) {
  static const std::string blanks(2 * 80, ' ');
  console::put_text_max(kPromptRow, kBlanksCol, blanks.c_str(), colour::kBackground, n);
}

}  // namespace

bool build_report_path() {
  const char* name = state().report_name;
  if (addendum::is_defaults_report(name))
    return addendum::build_host_path(platform::hb::kDefaultsDrive, platform::hb::kDefaultsDir,
                                     name);
  return addendum::build_host_path(platform::hb::kDataDrive, platform::hb::kDataDir, name);
}

bool save_report_with_retry(const char* path, int min_blanks, const char* backup) {
  const std::string kept(path);  // the saver may use the path buffer
  const std::string backup_kept(backup != nullptr ? backup : "");
  while (save_report(kept.c_str(), backup_kept.c_str()) != 0) {
    char message[addendum::kPathBufferSize + 48];
    std::snprintf(message, sizeof message, "Error writing %s:  A=Abort/R=Retry \b", kept.c_str());
    console::put_text(kPromptRow, kPromptCol, message, colour::kMessage);
    const int answer = console::get_choice("AR\r", true);
    const int covered = kPromptCol - kBlanksCol + static_cast<int>(std::strlen(message));
    erase_prompt(covered > min_blanks ? covered : min_blanks);
    if (answer == 'A') return false;
  }
  return true;
}

void save_report_now() {
  if (!build_report_path()) return;  // a name too long for a path was refused at start-up
  char path[addendum::kPathBufferSize];
  std::memcpy(path, addendum::path_buffer(), sizeof path);
  path[sizeof path - 1] = '\0';
  console::SavedWindow prompt_row(kPromptRow, 0, kPromptRow, 79);
  save_report_with_retry(path, kSavePromptBlanks);
}

void save_report_and_addendum() {
  if (addendum::path_buffer() != nullptr) save_report_now();
  addendum::save_addendum(state().report_name);
  console::put_text(kStatusRow, 0, kStatusBlanks, colour::kBackground);
}

}  // namespace form
