// The reports of the form that the file selector lists: the defaults report
// first, then every report of the data directory, each with the values the
// list shows (read from the file, which is never changed) and what keeps it
// from opening as usual.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "form/report_file.h"

namespace selector {

// What the file holds, as the module would find it.
enum class ReportCondition {
  kReadable,      // a report the module opens with its values
  kDamaged,       // the module cannot read it as a report (it would start a new one)
  kOldVersion,    // a version that the maintenance program has to convert first
  kNewerVersion,  // a version newer than this program reads
  kNotYetSaved,   // the defaults report before its first save: there is no file
};

// The values of table A that the list shows, by their place among all the
// values of a report (A-1-1, A-1-3, A-1-4, A-1-17).
constexpr int kFileNumberValue = 0;
constexpr int kAddressValue = 2;
constexpr int kCityValue = 3;
constexpr int kClientValue = 16;

struct ReportEntry {
  std::string name;  // "SMITH.LND"
  std::string file_number;
  std::string address;
  std::string city;
  std::string client;
  std::uint16_t date = 0, time = 0;  // DOS date and time of the last save
  long size = 0;
  bool defaults = false;
  bool in_use = false;  // another copy of the module has it open
  ReportCondition condition = ReportCondition::kReadable;
  form::ReadFailure failure = form::ReadFailure::none;  // why a damaged file is damaged

  // The last save as one number that sorts in time order.
  std::uint32_t saved() const { return (static_cast<std::uint32_t>(date) << 16) | time; }
};

// Reads the values and the condition of the report at `path` into `entry`.
void read_report_entry(const std::string& path, ReportEntry& entry);

// The defaults report and then the reports of the data directory in name
// order.  The drive map and the host segment must be in place.
std::vector<ReportEntry> list_reports();

}  // namespace selector
