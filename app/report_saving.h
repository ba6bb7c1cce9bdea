// Saving the report on the way out: the report path, the backup copy, the
// retry prompt when writing fails, and the review file deleted on hand-off.
#pragma once
#include <cstddef>
#include <string>

namespace app {

// True when the first 8 characters of the name are "DEFAULTS", in any case.
bool is_defaults_report(const char* report_name);

// Builds the path of the current report (state().report_name) into the path
// buffer: from defaults_drive/defaults_dir for the defaults report, else from
// data_drive/data_dir.  False when the path does not fit.
bool build_report_path();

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

// Writes the report with the "Error writing" retry prompt until it is saved
// or the appraiser answers 'A'.  True when it was saved.  With a backup name
// the old report is kept under it (see form::save_report).
bool save_report_with_retry(const char* path, const char* backup = nullptr);

// Saves the addendum and then the report as the way out does: the report
// path is built again, and with_backup keeps the previous file under the
// backup name when keep_backup is set (the new file is complete on disk
// before the old one is touched, and the old one is never removed before
// the new one takes its name).
void save_open_report(bool with_backup);

// Deletes the report's review file (beside the report in data_dir, also for
// the defaults report); a missing file is no error.
void delete_review_file();

}  // namespace app
