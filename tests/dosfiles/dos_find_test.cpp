// Find first / find next: wildcard patterns on 8.3 names, the attribute
// filter, and the details reported for a match.
#include <sys/time.h>

#include <ctime>
#include <vector>

#include "dosfiles/dos_fixture.h"
#include "platform/dos_files.h"

using namespace platform;

namespace {

class DosFind : public DosDrives {
 protected:
  // Three of the names do not fit 8.3: "Long file name.txt", "toolongname.lnd" and "X.LONG". No
  // search may return them. H.LND and S.LND each carry one special bit and SUBDIR.LND is a
  // directory, so every attribute in the filter has exactly one entry to let in.
  void SetUp() override {
    DosDrives::SetUp();
    for (const char* name : {"SMITH.LND", "SMITH.LNA", "JONES.LND", "AB.DAT", "ABCDE.DOC", "README",
                             "lower.lnd", "Long file name.txt", "toolongname.lnd", "X.LONG"}) {
      write_host(c() + "/" + name, "12345");
    }
    write_host(c() + "/H.LND", "");
    dos_set_attributes("C:\\H.LND", kAttrHidden);
    write_host(c() + "/S.LND", "");
    dos_set_attributes("C:\\S.LND", kAttrSystem);
    make_dir(c() + "/SUBDIR.LND");
    write_host(c() + "/.SIDE.LND.dosattr", "\x02");  // an attribute sidecar is never listed
  }

  // Collects names in the order the search gives them, and the tests compare that order, so a
  // listing has to come out sorted by name.
  static std::vector<std::string> find_all(const char* pattern, int attributes) {
    std::vector<std::string> names;
    DosFindData data;
    for (int rc = dos_find_first(pattern, attributes, &data); rc == 0; rc = dos_find_next(&data)) {
      names.push_back(data.name);
      // Ends a search that would never finish, so that it shows up as a wrong list and not as a
      // hanging test.
      if (names.size() > 100) break;
    }
    return names;
  }
};

struct FindCase {
  const char* pattern;
  int attributes;
  std::vector<std::string> names;
};

TEST_F(DosFind, PatternsAndAttributeFilter) {
  const FindCase cases[] = {
      {"C:\\*.LND", 0, {"JONES.LND", "LOWER.LND", "SMITH.LND"}},
      {"C:\\*.lnd", kAttrHidden, {"H.LND", "JONES.LND", "LOWER.LND", "SMITH.LND"}},
      {"C:\\*.LND", kAttrSystem, {"JONES.LND", "LOWER.LND", "S.LND", "SMITH.LND"}},
      {"C:\\*.LND", kAttrDirectory, {"JONES.LND", "LOWER.LND", "SMITH.LND", "SUBDIR.LND"}},
      {"C:\\SMITH.*", 0, {"SMITH.LNA", "SMITH.LND"}},
      {"C:\\????.D*", 0, {"AB.DAT"}},
      {"C:\\S?ITH.LN?", 0, {"SMITH.LNA", "SMITH.LND"}},
      {"C:\\*", 0, {"README"}},
      {"C:\\*.", 0, {"README"}},
      {"C:\\*.*",
       0,
       {"AB.DAT", "ABCDE.DOC", "JONES.LND", "LOWER.LND", "README", "SMITH.LNA", "SMITH.LND"}},
      {"C:\\JONES.LND", 0, {"JONES.LND"}},
      {"C:\\*.XYZ", 0, {}},
      {"*.LNA", 0, {"SMITH.LNA"}},
  };
  for (const FindCase& t : cases) {
    SCOPED_TRACE(t.pattern);
    EXPECT_EQ(find_all(t.pattern, t.attributes), t.names);
  }
}

// A first search without a match reports file not found, but a search that had a match and has run
// out reports no more files. A missing directory and a drive that is not mapped have codes of
// their own.
TEST_F(DosFind, FailuresSayWhy) {
  DosFindData data;
  EXPECT_EQ(dos_find_first("C:\\*.XYZ", 0, &data), -1);
  EXPECT_EQ(dos_last_error(), kDosErrFileNotFound);
  EXPECT_EQ(dos_find_first("C:\\NODIR\\*.*", 0, &data), -1);
  EXPECT_EQ(dos_last_error(), kDosErrPathNotFound);
  EXPECT_EQ(dos_find_first("E:\\*.*", 0, &data), -1);
  EXPECT_EQ(dos_last_error(), kDosErrInvalidDrive);
  ASSERT_EQ(dos_find_first("C:\\JONES.LND", 0, &data), 0);
  EXPECT_EQ(dos_find_next(&data), -1);
  EXPECT_EQ(dos_last_error(), kDosErrNoMoreFiles);
}

TEST_F(DosFind, ReportsSizeAttributesDateAndTime) {
  struct tm tm {};
  tm.tm_year = 2020 - 1900;
  tm.tm_mon = 4;
  tm.tm_mday = 17;
  tm.tm_hour = 10;
  tm.tm_min = 20;
  tm.tm_sec = 30;
  // Lets mktime work out whether summer time applies, so the local hour stays 10 in any time zone.
  tm.tm_isdst = -1;
  struct timeval times[2] = {{mktime(&tm), 0}, {mktime(&tm), 0}};
  ASSERT_EQ(utimes((c() + "/JONES.LND").c_str(), times), 0);
  // The bits are set after the file time, so the checks below also need this call to leave the
  // modification time alone.
  dos_set_attributes("C:\\JONES.LND", kAttrReadOnly | kAttrArchive);

  DosFindData data;
  ASSERT_EQ(dos_find_first("C:\\JONES.*", 0, &data), 0);
  EXPECT_STREQ(data.name, "JONES.LND");
  EXPECT_EQ(data.size, 5);
  EXPECT_EQ(data.attributes, kAttrReadOnly | kAttrArchive);
  // A DOS date packs the years since 1980, the month and the day: 40 * 512 + 5 * 32 + 17 = 20657.
  // tm_mon counts from 0, so its 4 is month 5 here.
  EXPECT_EQ(data.date, (40 << 9) | (5 << 5) | 17);
  // A DOS time counts seconds in steps of two, so 30 is stored as 15: 10 * 2048 + 20 * 32 + 15 =
  // 21135.
  EXPECT_EQ(data.time, (10 << 11) | (20 << 5) | 15);
  dos_set_attributes("C:\\JONES.LND", 0);
}

// The link's target exists beside the drive directory, so the entry is left out because it leads
// outside the drive and not because the link is broken.
TEST_F(DosFind, ALinkOutOfTheDriveIsNotListed) {
  write_host(base_ + "/OUT.LND", "");
  ASSERT_EQ(symlink((base_ + "/OUT.LND").c_str(), (c() + "/OUT.LND").c_str()), 0);
  EXPECT_EQ(find_all("C:\\O*.LND", 0), std::vector<std::string>{});
}

}  // namespace
