// Fixture for the file selector's tests: the drive fixture's host segment,
// screen, keys and scratch drive C:, with the data, defaults and addendum
// directories of a workspace and the work buffers; and helpers that write
// reports and addendum files and look at what the directories hold.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/host_block.h"
#include "report/report_fixture.h"
#include "support/drive_fixture.h"
#include "support/form_state.h"
#include "support/lock_holder.h"
#include "support/scratch_drive.h"

namespace selector_test {

namespace fs = std::filesystem;

// A version 5 report (or another version's layout, given by its value count) with these
// values at their places among all values, the others empty.
inline std::string report_with(const std::map<int, std::string>& values, int version = 5,
                               int count = 623) {
  std::vector<std::string> all(static_cast<std::size_t>(count));
  for (const auto& [index, text] : values) all[static_cast<std::size_t>(index)] = text;
  return report_test::report_bytes(version, all);
}

// The four values the list shows.
inline std::string listed_report(const std::string& file_number, const std::string& address,
                                 const std::string& city, const std::string& client) {
  return report_with({{0, file_number}, {2, address}, {3, city}, {16, client}});
}

using test_support::LockHolder;

class SelectorFixture : public test_support::DriveFixture {
 protected:
  void SetUp() override {
    DriveFixture::SetUp();
    for (const char* d : {"DATA", "DEFAULTS", "ADDENDUM"}) fs::create_directories(dir_ / d);
    set_pair(platform::hb::kDataDrive, "C:", "\\DATA\\");
    set_pair(platform::hb::kDefaultsDrive, "C:", "\\DEFAULTS\\");
    set_pair(platform::hb::kAddendumDrive, "C:", "\\ADDENDUM\\");
    test_support::start_form_state(test_support::FormParts::kReportOnly);
  }

  // Host paths inside the workspace ("DATA/SMITH.LND").
  std::string host(const std::string& name) const { return (dir_ / name).string(); }
  void write(const std::string& name, const std::string& bytes) const {
    test_support::write_host_file(host(name), bytes);
  }
  std::string read(const std::string& name) const {
    return test_support::read_host_file(host(name));
  }
  // The names in a directory of the workspace, sorted.
  std::vector<std::string> files(const std::string& dir) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(host(dir))) {
      out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // Gives a file the modification time `seconds` after the epoch.
  void set_time(const std::string& name, long long seconds) const {
    const timespec times[2] = {{static_cast<time_t>(seconds), 0},
                               {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, host(name).c_str(), times, 0), 0);
  }
};

}  // namespace selector_test
