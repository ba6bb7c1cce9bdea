// The list of reports from a data directory of made-up files: the order, the values shown,
// what makes a file damaged or an old version, the defaults report, reports in use, and
// that listing changes no file.
#include "selector/report_list.h"

#include <cstring>

#include "form/report_reader.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/dos_files.h"
#include "selector_fixture.h"

namespace selector_test {
namespace {

using selector::ReportCondition;
using selector::ReportEntry;

using ReportList = SelectorFixture;

std::vector<std::string> names(const std::vector<ReportEntry>& list) {
  std::vector<std::string> out;
  for (const ReportEntry& e : list) out.push_back(e.name);
  return out;
}

ReportEntry entry_named(const std::vector<ReportEntry>& list, const std::string& name) {
  for (const ReportEntry& e : list) {
    if (e.name == name) return e;
  }
  ADD_FAILURE() << name << " is not listed";
  return {};
}

TEST_F(ReportList, TheDefaultsReportFirstThenTheDataReportsByName) {
  write("DATA/smith.lnd", listed_report("2024-001", "123 Maple Street", "Springfield", "Bank"));
  write("DATA/JONES.LND", listed_report("2024-002", "45 Oak Avenue", "Shelbyville", "Acme"));
  write("DATA/ADAMS.LND", listed_report("", "", "", ""));
  write("DEFAULTS/DEFAULTS.LND", listed_report("DEF", "", "", "Usual Client"));
  // Not reports of the form, or never opened from here.
  write("DATA/DEFAULTS.LND", listed_report("WRONG", "", "", ""));
  write("DATA/NOTES.TXT", "notes");
  write("DATA/SMITH.LNK", listed_report("BACKUP", "", "", ""));
  write("DATA/LONGERNAME.LND", listed_report("", "", "", ""));
  // Device names, which the module refuses as report names.
  for (const char* device : {"DATA/CON.LND", "DATA/nul.lnd", "DATA/LPT1.LND", "DATA/CLOCK$.LND"})
    write(device, listed_report("", "", "", ""));
  fs::create_directories(host("DATA/FOLDER.LND"));

  const std::vector<ReportEntry> list = selector::list_reports();
  EXPECT_EQ(names(list),
            (std::vector<std::string>{"DEFAULTS.LND", "ADAMS.LND", "JONES.LND", "SMITH.LND"}));
  const ReportEntry& defaults = list.front();
  EXPECT_TRUE(defaults.defaults);
  EXPECT_EQ(defaults.file_number, "DEF");  // from the defaults directory
  EXPECT_EQ(defaults.client, "Usual Client");
  const ReportEntry smith = entry_named(list, "SMITH.LND");
  EXPECT_FALSE(smith.defaults);
  EXPECT_EQ(smith.condition, ReportCondition::kReadable);
  EXPECT_EQ(smith.file_number, "2024-001");
  EXPECT_EQ(smith.address, "123 Maple Street");
  EXPECT_EQ(smith.city, "Springfield");
  EXPECT_EQ(smith.client, "Bank");
  EXPECT_FALSE(smith.in_use);
}

TEST_F(ReportList, TheDefaultsReportIsListedBeforeItsFirstSave) {
  const std::vector<ReportEntry> list = selector::list_reports();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "DEFAULTS.LND");
  EXPECT_EQ(list[0].condition, ReportCondition::kNotYetSaved);
  EXPECT_TRUE(list[0].defaults);
}

TEST_F(ReportList, TheLastSaveIsTheFilesTime) {
  write("DATA/SMITH.LND", listed_report("", "", "", ""));
  set_time("DATA/SMITH.LND", 1710497520);  // 2024-03-15 10:12 UTC
  setenv("TZ", "UTC", 1);
  tzset();
  const ReportEntry smith = entry_named(selector::list_reports(), "SMITH.LND");
  unsetenv("TZ");
  tzset();
  EXPECT_EQ(smith.date, ((2024 - 1980) << 9) | (3 << 5) | 15);
  EXPECT_EQ(smith.time, (10 << 11) | (12 << 5));
}

// The values the list shows are the fields A-1-1, A-1-3, A-1-4 and A-1-17.
TEST_F(ReportList, TheShownValuesAreTheFieldsOfTheirCodes) {
  const int row = form::screen_row('A', 0);
  const std::pair<int, const char*> shown[] = {{selector::kFileNumberValue, "A-1-1"},
                                               {selector::kAddressValue, "A-1-3"},
                                               {selector::kCityValue, "A-1-4"},
                                               {selector::kClientValue, "A-1-17"}};
  for (const auto& [index, code] : shown) {
    char text[16];
    form::field_code(row, index, text, sizeof text);
    EXPECT_STREQ(text, code);
  }
}

TEST_F(ReportList, AValueLongerThanItsFieldIsCutAsTheModuleCutsIt) {
  write("DATA/SMITH.LND", listed_report("", std::string(60, 'x'), "", ""));
  EXPECT_EQ(entry_named(selector::list_reports(), "SMITH.LND").address, std::string(37, 'x'));
}

// Every way a file can fail to be a report, the old versions that are still read, and those
// older or newer that are not.
TEST_F(ReportList, EachConditionOfAFile) {
  const std::string good = listed_report("N1", "1 Elm St", "Town", "Client");
  std::string wrong_code = good;
  wrong_code[0] = 'X';
  std::string no_marker = good;
  no_marker[128] = 'x';
  std::vector<std::string> v4(603), v3(344);
  v4[2] = v3[2] = "1 Elm St";
  std::vector<std::string> three_hundred(300);
  three_hundred[2] = "1 Elm St";
  struct Case {
    const char* name;
    std::string bytes;
    ReportCondition condition;
    form::ReadFailure failure;
    const char* address;  // shown, or empty
  } cases[] = {
      {"GOOD.LND", good, ReportCondition::kReadable, form::ReadFailure::none, "1 Elm St"},
      {"BADCHECK.LND", report_test::report_bytes(5, std::vector<std::string>(623), false),
       ReportCondition::kReadable, form::ReadFailure::none, ""},
      {"V4.LND", report_test::report_bytes(4, v4), ReportCondition::kReadable,
       form::ReadFailure::none, "1 Elm St"},
      {"V3.LND", report_test::report_bytes(3, v3), ReportCondition::kReadable,
       form::ReadFailure::none, "1 Elm St"},
      {"V2.LND", report_test::report_bytes(2, v4), ReportCondition::kOldVersion,
       form::ReadFailure::version, ""},
      {"V6.LND", report_test::report_bytes(6, v4), ReportCondition::kNewerVersion,
       form::ReadFailure::version, ""},
      {"V255.LND", report_test::report_bytes(255, v4), ReportCondition::kNewerVersion,
       form::ReadFailure::version, ""},
      {"WRONG.LND", wrong_code, ReportCondition::kDamaged, form::ReadFailure::form_code, ""},
      {"EMPTY.LND", "", ReportCondition::kDamaged, form::ReadFailure::short_header, ""},
      {"SHORT.LND", good.substr(0, 60), ReportCondition::kDamaged, form::ReadFailure::short_header,
       ""},
      {"NOMARK.LND", no_marker, ReportCondition::kDamaged, form::ReadFailure::marker, ""},
      {"CUT.LND", good.substr(0, good.size() - 100), ReportCondition::kDamaged,
       form::ReadFailure::cut_short, ""},
      // Cut after the values shown: still damaged, and nothing of it is shown.
      {"CUTLATE.LND", report_test::report_bytes(5, three_hundred), ReportCondition::kDamaged,
       form::ReadFailure::cut_short, ""},
  };
  for (const Case& c : cases) write(std::string("DATA/") + c.name, c.bytes);
  const std::vector<ReportEntry> list = selector::list_reports();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportEntry e = entry_named(list, c.name);
    EXPECT_EQ(e.condition, c.condition);
    EXPECT_EQ(e.failure, c.failure);
    EXPECT_EQ(e.address, c.address);
    EXPECT_EQ(e.size, static_cast<long>(c.bytes.size()));
    // The module's own verdict on the file is the same.
    const std::string path = "C:\\DATA\\" + std::string(c.name);
    EXPECT_EQ(form::read_report_file(path.c_str()) == 0, c.failure == form::ReadFailure::none);
  }
}

TEST_F(ReportList, ListingChangesNoFileAndLeavesTheFormAlone) {
  write("DATA/SMITH.LND", listed_report("2024-001", "123 Maple Street", "", ""));
  write("DATA/CUT.LND", listed_report("2024-001", "", "", "").substr(0, 200));
  write("DATA/V2.LND", report_test::report_bytes(2, std::vector<std::string>(603)));
  set_time("DATA/CUT.LND", 1000000000);
  const std::vector<std::string> before = files("DATA");
  const auto cut_time = fs::last_write_time(host("DATA/CUT.LND"));
  char* first = form::value_by_code("A-1-1");
  ASSERT_NE(first, nullptr);
  std::strcpy(first, "KEEP");

  selector::list_reports();

  EXPECT_EQ(files("DATA"), before);  // no lock file, no backup, nothing new
  EXPECT_EQ(read("DATA/CUT.LND"), listed_report("2024-001", "", "", "").substr(0, 200));
  EXPECT_EQ(fs::last_write_time(host("DATA/CUT.LND")), cut_time);
  EXPECT_STREQ(first, "KEEP");
  EXPECT_FALSE(form::report_file_state().loaded_header.has_form_code());
}

TEST_F(ReportList, AReportHeldByACopyOfTheModuleIsMarkedInUse) {
  write("DATA/SMITH.LND", listed_report("2024-001", "", "", ""));
  write("DATA/JONES.LND", listed_report("2024-002", "", "", ""));
  write("DATA/ADAMS.LND", listed_report("2024-003", "", "", ""));
  LockHolder smith("C:\\DATA\\SMITH.LND");
  LockHolder defaults("C:\\DEFAULTS\\DEFAULTS.LND");  // started, not saved yet
  // A copy of the module on a data directory where no lock file can be made beside the report
  // (a read-only mount) holds the name of the report's addendum alone.
  LockHolder adams("C:\\ADDENDUM\\ADAMS.LNA");
  ASSERT_TRUE(smith.held() && defaults.held() && adams.held());
  const std::vector<ReportEntry> list = selector::list_reports();
  EXPECT_TRUE(entry_named(list, "SMITH.LND").in_use);
  EXPECT_EQ(entry_named(list, "SMITH.LND").file_number, "2024-001");  // still read
  EXPECT_FALSE(entry_named(list, "JONES.LND").in_use);
  EXPECT_TRUE(entry_named(list, "ADAMS.LND").in_use);
  EXPECT_TRUE(list.front().in_use);
  EXPECT_EQ(list.front().condition, ReportCondition::kNotYetSaved);
  // The holder keeps its lock.
  EXPECT_EQ(platform::dos_lock_name("C:\\DATA\\SMITH.LND"), -1);
}

}  // namespace
}  // namespace selector_test
