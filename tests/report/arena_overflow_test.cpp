// Running out of get_buf scratch space with a report open: the report and its
// addendum are written before the program ends with exit code 8.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/exit.h"
#include "form/module_state.h"
#include "form/scratch_arena.h"
#include "form/value_store.h"
#include "platform/dos_faults.h"
#include "platform/host_block.h"
#include "platform/keyboard_device.h"
#include "report_fixture.h"

namespace report_test {
namespace {

class ArenaOverflow : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    set_pair(platform::hb::kDataDrive, "C:", "\\");
    std::strcpy(form::state().report_name, "SMITH.LND");
    write_file("SMITH.LND", "old");
  }
  void overflow() {
    form::get_buf(form::kArenaSize);
    app::ProgramExit exit = expect_exit([] { form::get_buf(1); });
    EXPECT_EQ(exit.code, 8);
  }
};

TEST_F(ArenaOverflow, OpenReportIsSavedBeforeTheProgramEnds) {
  std::strcpy(form::table_values(0)[0], "F-100");
  form::state().report_open = true;
  overflow();
  std::string saved = read_file("SMITH.LND");
  ASSERT_GT(saved.size(), 130u);
  EXPECT_EQ(saved.substr(0, 4), "LFR:");
  EXPECT_EQ(saved.substr(129, 6), std::string("F-100\0", 6));
}

// A save that runs out of scratch space again on its way ends the program without saving again.
TEST_F(ArenaOverflow, ASaveThatOverflowsAgainDoesNotSaveTwice) {
  form::state().report_open = true;
  int creates = 0;
  platform::dos_faults().on_create = [&creates](const char*) {
    if (++creates == 1) form::get_buf(1);  // the arena is still full
  };
  keys.add(13);  // the inner exit waits for RETURN too
  overflow();
  platform::dos_faults().reset();
  EXPECT_EQ(creates, 1);
  EXPECT_EQ(read_file("SMITH.LND"), "old");  // the first save never got further
}

// A save on the way out that stops at a key the test does not give (at the retry prompt) leaves
// no trace: the next exit that saves still saves.
TEST_F(ArenaOverflow, ASaveStoppedOnItsWayStillLetsTheNextOneSave) {
  std::strcpy(form::table_values(0)[0], "F-100");
  form::state().report_open = true;
  platform::dos_faults().fail_create = true;
  EXPECT_THROW(app::exit_saving_report(8, "stopped"), platform::KeyScriptExhausted);
  platform::dos_faults().reset();
  EXPECT_EQ(read_file("SMITH.LND"), "old");
  overflow();
  const std::string saved = read_file("SMITH.LND");
  ASSERT_GT(saved.size(), 135u) << "the second exit did not save";
  EXPECT_EQ(saved.substr(129, 6), std::string("F-100\0", 6));
}

TEST_F(ArenaOverflow, NoReportOpenWritesNothing) {
  form::state().report_open = false;
  overflow();
  EXPECT_EQ(read_file("SMITH.LND"), "old");
}

}  // namespace
}  // namespace report_test
