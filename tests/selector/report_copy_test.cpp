// Copying a report and its addendum to a new name: the bytes of both, a report without an
// addendum, the names that are refused, the defaults report, and failures that leave
// nothing behind.
#include "selector/report_copy.h"

#include "platform/dos_faults.h"
#include "platform/dos_files.h"
#include "selector_fixture.h"

namespace selector_test {
namespace {

using ReportCopy = SelectorFixture;

// Some addendum bytes: the copy does not read them, it copies them.
const std::string kAddendum = std::string("\x02", 1) + std::string(900, 'a') + "end";

class Workspace : public ReportCopy {
 protected:
  void SetUp() override {
    ReportCopy::SetUp();
    report_ = listed_report("2024-001", "123 Maple Street", "Springfield", "Bank");
    write("DATA/SMITH.LND", report_);
    write("ADDENDUM/SMITH.LNA", kAddendum);
  }
  // Every file of the three directories with its bytes.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> out;
    for (const char* d : {"DATA", "ADDENDUM", "DEFAULTS"}) {
      for (const std::string& f : files(d)) {
        const std::string name = std::string(d) + "/" + f;
        out[name] = fs::is_directory(host(name)) ? "(a directory)" : read(name);
      }
    }
    return out;
  }
  std::string report_;
};

TEST_F(Workspace, TheReportAndItsAddendumAreCopiedByteForByte) {
  EXPECT_EQ(selector::copy_report("SMITH.LND", "JONES.LND"), "");
  EXPECT_EQ(read("DATA/JONES.LND"), report_);
  EXPECT_EQ(read("ADDENDUM/JONES.LNA"), kAddendum);
  EXPECT_EQ(read("DATA/SMITH.LND"), report_);  // the source as it was
  EXPECT_EQ(read("ADDENDUM/SMITH.LNA"), kAddendum);
  // Nothing else: no copy under its first name, no lock file.
  EXPECT_EQ(files("DATA"), (std::vector<std::string>{"JONES.LND", "SMITH.LND"}));
  EXPECT_EQ(files("ADDENDUM"), (std::vector<std::string>{"JONES.LNA", "SMITH.LNA"}));
}

TEST_F(Workspace, AReportWithoutAnAddendumGetsNone) {
  fs::remove(host("ADDENDUM/SMITH.LNA"));
  EXPECT_EQ(selector::copy_report("SMITH.LND", "JONES.LND"), "");
  EXPECT_EQ(read("DATA/JONES.LND"), report_);
  EXPECT_TRUE(files("ADDENDUM").empty());
}

TEST_F(Workspace, AnExistingNameIsRefusedAndLeftAlone) {
  const struct {
    const char* file;  // what is there already
    const char* message;
  } cases[] = {
      {"DATA/JONES.LND", "JONES.LND already exists"},
      // An addendum left by an earlier report of that name would come with the copy.
      {"ADDENDUM/JONES.LNA", "The addendum JONES.LNA already exists"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    write(c.file, "earlier");
    const auto before = snapshot();
    EXPECT_EQ(selector::copy_report("SMITH.LND", "JONES.LND"), c.message);
    EXPECT_EQ(snapshot(), before);
    fs::remove(host(c.file));
  }
  EXPECT_EQ(selector::copy_report("SMITH.LND", "SMITH.LND"), "SMITH.LND already exists");
}

TEST_F(Workspace, ANameHeldByACopyOfTheModuleIsRefused) {
  {
    LockHolder holder("C:\\DATA\\JONES.LND");
    ASSERT_TRUE(holder.held());
    EXPECT_EQ(selector::copy_report("SMITH.LND", "JONES.LND"),
              "JONES.LND: Report in use by another program");
  }
  EXPECT_FALSE(fs::exists(host("DATA/JONES.LND")));
  EXPECT_FALSE(fs::exists(host("ADDENDUM/JONES.LNA")));
}

TEST_F(Workspace, AFailedCopyLeavesNothingBehind) {
  const struct {
    const char* what;
    long fail_write_at;
    bool fail_commit;
    const char* planted_dir;  // a directory where a copy is first written
    // A file that another program makes under the new report's name while the addendum is
    // copied: the report cannot take its name, and that file stays.
    const char* made_meanwhile;
    const char* message;
  } cases[] = {
      {"the report's first write", 0, false, nullptr, nullptr, "Error writing C:\\DATA\\JONES.$C$"},
      {"the report cut short", 100, false, nullptr, nullptr, "Error writing C:\\DATA\\JONES.$C$"},
      {"the addendum cut short", 800, false, nullptr, nullptr,
       "Error writing C:\\ADDENDUM\\JONES.$X$"},
      {"the report not flushed", -1, true, nullptr, nullptr, "Error writing C:\\DATA\\JONES.$C$"},
      {"the report taking its name", -1, false, nullptr, "DATA/JONES.LND",
       "Error writing C:\\DATA\\JONES.LND"},
      {"no room for the report", -1, false, "DATA/JONES.$C$", nullptr,
       "Error writing C:\\DATA\\JONES.$C$"},
      {"no room for the addendum", -1, false, "ADDENDUM/JONES.$X$", nullptr,
       "Error writing C:\\ADDENDUM\\JONES.$X$"},
  };
  ASSERT_LT(report_.size(), 800u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.planted_dir != nullptr) fs::create_directories(host(c.planted_dir));
    auto expected = snapshot();
    platform::DosFaults& faults = platform::dos_faults();
    faults.fail_write_at = c.fail_write_at;
    faults.fail_commit = c.fail_commit;
    if (c.made_meanwhile != nullptr) {
      expected[c.made_meanwhile] = "another program's";
      faults.on_create = [&](const char* path) {
        if (std::string(path).ends_with(".$X$")) write(c.made_meanwhile, "another program's");
      };
    }
    EXPECT_EQ(selector::copy_report("SMITH.LND", "JONES.LND"), c.message);
    faults.reset();
    EXPECT_EQ(snapshot(), expected);
    if (c.planted_dir != nullptr) fs::remove(host(c.planted_dir));
    if (c.made_meanwhile != nullptr) fs::remove(host(c.made_meanwhile));
  }
  // The name is free again afterwards.
  EXPECT_EQ(selector::copy_report("SMITH.LND", "JONES.LND"), "");
}

TEST_F(Workspace, TheDefaultsReportKeepsItsAddendumInItsOwnDirectory) {
  EXPECT_EQ(selector::copy_report("SMITH.LND", "DEFAULTS.LND"), "");
  EXPECT_EQ(read("DEFAULTS/DEFAULTS.LND"), report_);
  EXPECT_EQ(read("DEFAULTS/DEFAULTS.LNA"), kAddendum);
  EXPECT_FALSE(fs::exists(host("DATA/DEFAULTS.LND")));

  EXPECT_EQ(selector::copy_report("DEFAULTS.LND", "JONES.LND"), "");
  EXPECT_EQ(read("DATA/JONES.LND"), report_);
  EXPECT_EQ(read("ADDENDUM/JONES.LNA"), kAddendum);
}

}  // namespace
}  // namespace selector_test
