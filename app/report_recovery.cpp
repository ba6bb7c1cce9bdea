// The start-up offer of a saved copy, and the notices for a report file or an
// addendum file that cannot be read.
#include "app/report_recovery.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "addendum/addendum_file.h"
#include "app/report_saving.h"
#include "console/keyboard.h"
#include "form/report_file.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace app {
namespace {

// The question box: rows 10 to 12, columns 2 to 77 (and its shadow).
constexpr int kBoxTop = 10, kBoxLeft = 2, kBoxBottom = 13, kBoxRight = 79;
constexpr std::size_t kLineSize = 96;

// One line each on the message row, which waits for a key: the report's file
// name, then the backup's.
constexpr char kUnreadableKept[] = "%s cannot be read as a report; kept as %s - press a key";
constexpr char kUnreadableNotSavedOver[] =
    "%s cannot be read as a report and is not saved over - press a key";
constexpr char kUnreadableMovedAside[] =
    "%s could not be read as a report; kept as %s - press a key";
constexpr char kDirectoryNamedLikeReport[] =
    "%s is a directory, not a report: saving will fail - press a key";
constexpr char kAddendumKept[] = "%s cannot be read as an addendum; kept as %s - press a key";
constexpr char kAddendumNotSavedOver[] =
    "%s cannot be read as an addendum and is not saved over - press a key";

enum class OnDisk { missing, file, directory };

OnDisk what_is_at(const char* path) {
  const int attributes = platform::dos_get_attributes(path);
  if (attributes < 0) return OnDisk::missing;
  return (attributes & platform::kAttrDirectory) != 0 ? OnDisk::directory : OnDisk::file;
}

// The file name of a DOS path, after its last '\' or ':'.
const char* name_of(const std::string& path) {
  std::size_t cut = path.find_last_of("\\:");
  return path.c_str() + (cut == std::string::npos ? 0 : cut + 1);
}

void notice(const char* format, const std::string& path, const std::string& backup) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, format, name_of(path), name_of(backup));
  console::show_message(line);
}

// Notes that the first save keeps the unreadable file under `backup` (an
// empty name: the save is refused), and says so on the message row.
void keep_unreadable(const char* path, const std::string& backup) {
  form::ReportFileState& st = form::report_file_state();
  st.keep_unreadable = true;
  std::snprintf(st.unreadable_kept_as, sizeof st.unreadable_kept_as, "%s",
                backup.size() < sizeof st.unreadable_kept_as ? backup.c_str() : "");
  notice(st.unreadable_kept_as[0] != '\0' ? kUnreadableKept : kUnreadableNotSavedOver, path,
         backup);
}

// Asks whether to open the copy; RETURN takes it.
bool offer_copy(const char* path, OnDisk disk, const std::string& copy) {
  char question[kLineSize];
  std::snprintf(question, sizeof question, "%s %s; open the saved copy %s <Y/N>? Y", name_of(path),
                disk == OnDisk::missing ? "is missing" : "cannot be read", name_of(copy));
  return console::yes_no_prompt(kBoxTop, kBoxLeft, kBoxBottom, kBoxRight, question, true);
}

// Opens the copy an unfinished save left: it is put back under the report's
// name first (the unreadable file kept as the backup), because the next save
// writes its new file under the copy's name.
int take_unfinished_save(const char* path, OnDisk disk, const std::string& temp,
                         const std::string& backup) {
  bool in_place = false;
  if (disk == OnDisk::missing) {
    in_place = platform::dos_rename(temp.c_str(), path) == 0;
  } else if (!backup.empty() && platform::dos_keep_copy(path, backup.c_str()) == 0) {
    in_place = platform::dos_replace(temp.c_str(), path) == 0;
    if (in_place) notice(kUnreadableMovedAside, path, backup);
  }
  if (in_place) return form::load_report(path);
  if (disk == OnDisk::file) keep_unreadable(path, backup);
  return form::load_report(temp.c_str());
}

}  // namespace

int open_report(const char* path) {
  if (form::load_report(path) != 0) return 1;
  const OnDisk disk = what_is_at(path);
  if (disk == OnDisk::directory) {
    notice(kDirectoryNamedLikeReport, path, "");
    return 0;
  }
  char temp[form::kReportPathSize];
  const std::string unfinished = form::temporary_report_path(path, temp, sizeof temp) ? temp : "";
  const std::string backup = backup_name(path, platform::host().form_ext());
  // The file an unfinished save left is newer than the backup: offered first.
  for (const std::string* copy : {&unfinished, &backup}) {
    if (copy->empty() || what_is_at(copy->c_str()) != OnDisk::file) continue;
    if (form::read_report_file(copy->c_str()) != 0) continue;
    if (!offer_copy(path, disk, *copy)) continue;
    if (copy == &unfinished) return take_unfinished_save(path, disk, unfinished, backup);
    // The backup stays as it is until the first save puts the unreadable
    // file there; its values are then the report's.
    if (disk == OnDisk::file) keep_unreadable(path, backup);
    return form::load_report(copy->c_str());
  }
  // Nothing taken: the report is new, as its first load found.
  form::load_report(path);
  if (disk == OnDisk::file) keep_unreadable(path, backup);
  return 0;
}

}  // namespace app

namespace app {

void open_addendum(const char* report_name) {
  addendum::load_addendum(addendum::kLoadReport, -1, nullptr, report_name);
  const addendum::AddendumFileState& st = addendum::addendum_file_state();
  if (st.unreadable[0] == '\0') return;
  notice(st.kept_as[0] != '\0' ? kAddendumKept : kAddendumNotSavedOver, st.unreadable, st.kept_as);
}

}  // namespace app
