// The report's save on the way out, its backup and its review file.
#include "app/report_saving.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "addendum/work_buffers.h"
#include "app/build_path.h"
#include "app/host_block.h"
#include "app/module_services.h"
#include "app/module_state.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/dos_files.h"

namespace app {

bool is_defaults_report(const char* report_name) {
  return report_name != nullptr && strncasecmp(report_name, "DEFAULTS", 8) == 0;
}

bool build_report_path() {
  const char* name = state().report_name;
  if (is_defaults_report(name)) return build_host_path(hb::kDefaultsDrive, hb::kDefaultsDir, name);
  return build_host_path(hb::kDataDrive, hb::kDataDir, name);
}

std::size_t name_dot(const std::string& path) {
  std::size_t start = path.find_last_of("\\:");
  start = start == std::string::npos ? 0 : start + 1;
  std::size_t dot = path.find('.', start);
  return dot == std::string::npos ? path.size() : dot;
}

std::string backup_name(const std::string& report_path, const char* form_ext) {
  std::string name = report_path.substr(0, name_dot(report_path)) + "." +
                     std::string(form_ext, strnlen(form_ext, 4));
  name.back() = 'K';
  if (name.size() >= addendum::kPathBufferSize) return {};
  if (strcasecmp(name.c_str(), report_path.c_str()) == 0) return {};
  return name;
}

std::string review_name(const std::string& report_path) {
  return report_path.substr(0, name_dot(report_path)) + ".$R$";
}

bool save_report_with_retry(const char* path, const char* backup) {
  const std::string kept(path);  // the saver may use the path buffer
  const std::string backup_kept(backup != nullptr ? backup : "");
  while (services::save_report(kept.c_str(), backup_kept.c_str()) != 0) {
    char message[addendum::kPathBufferSize + 48];
    std::snprintf(message, sizeof message, "Error writing %s:  A=Abort/R=Retry \b", kept.c_str());
    console::put_text(23, 4, message, 9);
    int answer = console::get_choice("AR\r", true);
    static const char kBlanks[] =
        "                                                                            ";
    static_assert(sizeof kBlanks == 77);
    console::put_text(23, 2, kBlanks, 11);
    if (answer == 'A') return false;
  }
  return true;
}

void save_open_report(bool with_backup) {
  services::save_addendum();
  if (!build_report_path()) return;  // a name too long for a path was refused at start-up
  const std::string path(addendum::path_buffer());
  std::string backup;
  if (with_backup && host().byte(hb::kKeepBackup) != 0)
    backup = backup_name(path, host().form_ext());
  save_report_with_retry(path.c_str(), backup.c_str());
}

void delete_review_file() {
  if (!build_host_path(hb::kDataDrive, hb::kDataDir, state().report_name)) return;
  std::string review = review_name(addendum::path_buffer());
  if (review.size() >= addendum::kPathBufferSize) return;
  platform::dos_delete(review.c_str());
}

}  // namespace app
