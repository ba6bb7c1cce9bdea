// Listing the form's reports: the directory search, the look into each file
// with the module's reader, and the test for a report in use.
#include "selector/report_list.h"

#include "app/report_lock.h"
#include "form/report_reader.h"
#include "platform/dos_file_name.h"
#include "platform/dos_files.h"
#include "selector/report_places.h"

namespace selector {
namespace {

// Where the list keeps each value it shows.
struct ListedValue {
  int index;
  std::string ReportEntry::*member;
};
constexpr ListedValue kListedValues[] = {
    {kFileNumberValue, &ReportEntry::file_number},
    {kAddressValue, &ReportEntry::address},
    {kCityValue, &ReportEntry::city},
    {kClientValue, &ReportEntry::client},
};

// Keeps the values the list shows.
class ListedValues : public form::ReportValueSink {
 public:
  explicit ListedValues(ReportEntry& entry) : entry_(entry) {}
  void value(const form::ValuePlace& place, const char* text, std::size_t length) override {
    for (const ListedValue& v : kListedValues) {
      if (v.index == place.index) (entry_.*v.member).assign(text, length);
    }
  }

 private:
  ReportEntry& entry_;
};

ReportEntry entry_from_find(const platform::DosFindData& found) {
  ReportEntry entry;
  entry.name = found.name;
  entry.date = found.date;
  entry.time = found.time;
  entry.size = found.size;
  return entry;
}

// A name the module opens as it is listed: the rule menuhost and the module apply to a report
// name takes it unchanged (so no device name such as CON.LND, which the module refuses).
bool opens_as_listed(const std::string& name) {
  const platform::FileNameCheck check = platform::check_file_name(name);
  return check.refusal == nullptr && check.name == name;
}

ReportEntry defaults_entry() {
  const std::string name = defaults_report_name();
  const std::string path = report_path(name);
  platform::DosFindData found;
  ReportEntry entry;
  if (!path.empty() && platform::dos_find_first(path.c_str(), 0, &found) == 0) {
    entry = entry_from_find(found);
    read_report_entry(path, entry);
  } else {
    entry.name = name;
    entry.condition = ReportCondition::kNotYetSaved;
    // A copy of the module may have started it and not saved it yet.
    entry.in_use = !path.empty() && app::report_in_use(path.c_str(), name.c_str());
  }
  entry.defaults = true;
  return entry;
}

}  // namespace

void read_report_entry(const std::string& path, ReportEntry& entry) {
  ListedValues values(entry);
  const form::ReportScan scan = form::scan_report_file(path.c_str(), values);
  entry.failure = scan.failure;
  if (scan.needs_conversion()) {
    entry.condition = scan.header.version() > form::kReportVersion ? ReportCondition::kNewerVersion
                                                                   : ReportCondition::kOldVersion;
  } else if (scan.failure != form::ReadFailure::none) {
    entry.condition = ReportCondition::kDamaged;
  } else {
    entry.condition = ReportCondition::kReadable;
  }
  if (entry.condition != ReportCondition::kReadable) {
    // Values read before the file failed are not what the module would show.
    for (const ListedValue& v : kListedValues) (entry.*v.member).clear();
  }
  entry.in_use = app::report_in_use(path.c_str(), entry.name.c_str());
}

std::vector<ReportEntry> list_reports() {
  std::vector<ReportEntry> reports;
  reports.push_back(defaults_entry());
  const std::string pattern = data_reports_pattern();
  platform::DosFindData found;
  if (pattern.empty() || platform::dos_find_first(pattern.c_str(), 0, &found) != 0) return reports;
  do {
    ReportEntry entry = entry_from_find(found);
    // A defaults report in the data directory is never opened: the module
    // looks for it in the defaults directory.
    if (is_defaults_name(entry.name) || !opens_as_listed(entry.name)) continue;
    read_report_entry(report_path(entry.name), entry);
    reports.push_back(std::move(entry));
  } while (platform::dos_find_next(&found) == 0);
  return reports;
}

}  // namespace selector
