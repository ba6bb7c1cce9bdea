// The run's hold on its report as another program sees it: a report is in use while a run
// holds its name or its addendum's, also when the data directory lets no lock file be made
// beside the report (a read-only mount), so that the run holds its addendum alone.
#include "app/report_lock.h"

#include <filesystem>
#include <string>

#include "app_fixture.h"
#include "form/module_state.h"
#include "platform/dos_files.h"
#include "support/lock_holder.h"

namespace app_test {
namespace {

class ReportLockTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    use_report_places();
    set_host_text(platform::hb::kDefaultsDrive, "C:");
    set_host_text(platform::hb::kDefaultsDir, "\\DEFAULTS\\");
    std::filesystem::create_directories(c() + "/DEFAULTS");
  }
};

TEST_F(ReportLockTest, AReportIsInUseWhileAnotherProgramHoldsItsNameOrItsAddendums) {
  const struct {
    const char* report;
    const char* path;
    const char* held;  // the name another program holds; null: none
    bool in_use;
  } cases[] = {
      {"SMITH.LND", "C:\\DATA\\SMITH.LND", nullptr, false},
      {"SMITH.LND", "C:\\DATA\\SMITH.LND", "C:\\DATA\\SMITH.LND", true},
      {"SMITH.LND", "C:\\DATA\\SMITH.LND", "C:\\ADDENDUM\\SMITH.LNA", true},
      {"SMITH.LND", "C:\\DATA\\SMITH.LND", "C:\\ADDENDUM\\JONES.LNA", false},
      {"SMITH.LND", "C:\\DATA\\SMITH.LND", "C:\\DATA\\SMITH.LNA", false},
      // The defaults report keeps its addendum in its own directory.
      {"DEFAULTS.LND", "C:\\DEFAULTS\\DEFAULTS.LND", "C:\\DEFAULTS\\DEFAULTS.LNA", true},
      {"DEFAULTS.LND", "C:\\DEFAULTS\\DEFAULTS.LND", "C:\\ADDENDUM\\DEFAULTS.LNA", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.report) + " held " + (c.held ? c.held : "-"));
    std::unique_ptr<test_support::LockHolder> holder;
    if (c.held != nullptr) {
      holder = std::make_unique<test_support::LockHolder>(c.held);
      ASSERT_TRUE(holder->held());
    }
    EXPECT_EQ(app::report_in_use(c.path, c.report), c.in_use);
  }
}

TEST_F(ReportLockTest, ARunThatCannotLockBesideItsReportIsSeenByItsAddendum) {
  // No lock file can be made beside the report, as on a read-only data directory: the run
  // opens the report without that lock and holds its addendum's name alone.
  std::filesystem::create_directories(c() + "/DATA/.SMITH.LND.lock");
  std::snprintf(form::state().report_name, sizeof form::state().report_name, "SMITH.LND");
  ASSERT_TRUE(app::lock_report_files("C:\\DATA\\SMITH.LND"));
  EXPECT_EQ(app::report_locks().report, -1);
  EXPECT_GE(app::report_locks().addendum, 0);
  EXPECT_FALSE(platform::dos_name_in_use("C:\\DATA\\SMITH.LND"));
  EXPECT_TRUE(app::report_in_use("C:\\DATA\\SMITH.LND", "SMITH.LND"));
  // The second copy's own check says the same.
  EXPECT_FALSE(app::HeldName().take("C:\\ADDENDUM\\SMITH.LNA"));
  app::unlock_report_files();
  EXPECT_FALSE(app::report_in_use("C:\\DATA\\SMITH.LND", "SMITH.LND"));
}

}  // namespace
}  // namespace app_test
