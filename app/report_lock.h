// The run's hold on its report: advisory locks on the names of the report
// and of its addendum from before the report is loaded to the end of the run,
// so that a second copy of the module never opens a report in use.
#pragma once

namespace app {

// What the second copy says before it goes back to the file selector.
constexpr char kReportInUseMessage[] = "Report in use by another program";

// Names held by this run (-1 none); unlock_report_files gives them up.
// reset forgets them without unlocking (after the file services were reset,
// which drops every lock).
struct ReportLocks {
  int report = -1;
  int addendum = -1;
  void reset() { *this = ReportLocks{}; }
};
ReportLocks& report_locks();

// Locks the report at `report_path` and the current report's addendum.
// False when another program holds either (nothing is then held).  A name
// that cannot be locked for another reason (a directory without write
// permission, a missing directory) is opened without a lock, as before.
bool lock_report_files(const char* report_path);

// Gives up both locks (the end of the run; a run that dies loses them too).
void unlock_report_files();

// Whether another program holds the report `report_name` at `report_path`, as
// lock_report_files finds it: the name of the report or of its addendum is
// held.  A run on a data directory where no lock file can be made (a
// read-only mount) holds its addendum's name alone.  Told without taking a
// lock or making a lock file, so that looking changes nothing.
bool report_in_use(const char* report_path, const char* report_name);

// One name held as a run holds its report, for a program that writes a report file or its
// copy while the module may start on it; given up when the object goes.
class HeldName {
 public:
  HeldName() = default;
  HeldName(const HeldName&) = delete;
  HeldName& operator=(const HeldName&) = delete;
  ~HeldName();
  // False when another program holds the name.  A name that cannot be locked for another
  // reason (a directory without write permission) is not held, as a run then goes on without
  // its lock.
  bool take(const char* path);

 private:
  int lock_ = -1;
};

}  // namespace app
