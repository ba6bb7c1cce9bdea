// The report's save on the way out, its backup and its review file.
#include "app/report_saving.h"

#include <strings.h>

#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/build_path.h"
#include "addendum/work_buffers.h"
#include "form/module_state.h"
#include "form/saving.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace app {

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

namespace {
int saves_under_way = 0;  // save_open_report calls not yet returned
}  // namespace

bool open_report_save_under_way() { return saves_under_way > 0; }

bool save_open_report(bool with_backup) {
  // Counted however the save ends (a test's exit unwinds through it).
  struct UnderWay {
    UnderWay() { ++saves_under_way; }
    ~UnderWay() { --saves_under_way; }
  } under_way;
  addendum::save_addendum(form::state().report_name);
  if (!form::build_report_path()) return false;  // a name too long for a path: refused at start
  const std::string path(addendum::path_buffer());
  std::string backup;
  if (with_backup && platform::host().byte(platform::hb::kKeepBackup) != 0)
    backup = backup_name(path, platform::host().form_ext());
  return form::save_report_with_retry(path.c_str(), backup.c_str());
}

void delete_review_file() {
  if (!addendum::build_host_path(platform::hb::kDataDrive, platform::hb::kDataDir,
                                 form::state().report_name))
    return;
  std::string review = review_name(addendum::path_buffer());
  if (review.size() >= addendum::kPathBufferSize) return;
  platform::dos_delete(review.c_str());
}

}  // namespace app
