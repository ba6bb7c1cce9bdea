// Locking the report and its addendum for the run.
#include "app/report_lock.h"

#include "addendum/addendum_file.h"
#include "addendum/work_buffers.h"
#include "form/module_state.h"
#include "platform/dos_files.h"

namespace app {
namespace {

// A lock number, or -1 for "not locked"; in_use is set when another
// program holds the name.
int lock_or_note(const char* path, bool* in_use) {
  int lock = platform::dos_lock_name(path);
  if (lock < 0 && platform::dos_last_error() == platform::kDosErrSharingViolation) *in_use = true;
  return lock;
}

// The name of the addendum that a run on `report_name` holds beside its report's.
bool addendum_name(const char* report_name, char (&path)[addendum::kPathBufferSize]) {
  return addendum::addendum_save_paths(report_name, path, nullptr);
}

}  // namespace

ReportLocks& report_locks() {
  static ReportLocks locks;
  return locks;
}

bool lock_report_files(const char* report_path) {
  unlock_report_files();
  ReportLocks& locks = report_locks();
  bool in_use = false;
  locks.report = lock_or_note(report_path, &in_use);
  char addendum_path[addendum::kPathBufferSize];
  if (!in_use && addendum_name(form::state().report_name, addendum_path)) {
    locks.addendum = lock_or_note(addendum_path, &in_use);
  }
  if (in_use) unlock_report_files();
  return !in_use;
}

HeldName::~HeldName() {
  if (lock_ >= 0) platform::dos_unlock_name(lock_);
}

bool HeldName::take(const char* path) {
  if (lock_ >= 0) platform::dos_unlock_name(lock_);
  bool in_use = false;
  lock_ = lock_or_note(path, &in_use);
  return !in_use;
}

void unlock_report_files() {
  ReportLocks& locks = report_locks();
  if (locks.report >= 0) platform::dos_unlock_name(locks.report);
  if (locks.addendum >= 0) platform::dos_unlock_name(locks.addendum);
  locks.reset();
}

bool report_in_use(const char* report_path, const char* report_name) {
  if (platform::dos_name_in_use(report_path)) return true;
  char addendum_path[addendum::kPathBufferSize];
  return addendum_name(report_name, addendum_path) && platform::dos_name_in_use(addendum_path);
}

}  // namespace app
