// Saving the report on the way out: the backup copy and the review file
// deleted on hand-off.
#pragma once
#include <cstddef>
#include <string>

namespace app {

// The position of the first '.' of the file-name part of a DOS path (after
// the last '\' or ':'), or the length of the path when the name has none.
std::size_t name_dot(const std::string& path);

// The backup name of a report path: cut at the name's first '.', then "."
// and the form extension, the last character replaced by 'K'
// (C:\DATA\SMITH.LND -> C:\DATA\SMITH.LNK).  Empty when the result would not
// fit the path buffer or would name the report itself.
std::string backup_name(const std::string& report_path, const char* form_ext);

// The review file of a report path: cut at the name's first '.', ".$R$".
std::string review_name(const std::string& report_path);

// Saves the addendum and then the report as the way out does: the report
// path is built again, and with_backup keeps the previous file under the
// backup name when keep_backup is set (the new file is complete on disk
// before the old one is touched, and the old one is never removed before
// the new one takes its name).  True when the report was saved.
bool save_open_report(bool with_backup);
// True while save_open_report is under way (waiting at its retry prompt).
bool open_report_save_under_way();

// Deletes the report's review file (beside the report in data_dir, also for
// the defaults report); a missing file is no error.
void delete_review_file();

}  // namespace app
