// Start-up's choice of where the form opens: a new report or "create" at
// page A, a report saved on the first page set where it was left (also when a drawing program
// hands it back with DRAW or APEX), one saved on the second set at the menu page.
#include "app/startup.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "addendum/work_buffers.h"
#include "app_fixture.h"
#include "form/module_state.h"
#include "form/screen_tables.h"

namespace app_test {
namespace {

struct Call {
  char kind;  // 'n' navigate, 'm' menu page
  int start;
};
std::vector<Call> calls;
int stop_page = 'A';  // where the scripted navigation leaves the appraiser

KeyCode record_navigate(int start, bool, bool) {
  calls.push_back({'n', start});
  form::state().current_page = stop_page;
  form::state().current_subscreen = stop_page == 'B' ? 2 : 0;
  form::state().current_field = 3;
  return key::kF3;
}
KeyCode record_menu_page() {
  calls.push_back({'m', 0});
  return key::kF3;
}

class StartupTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    set_pair(platform::hb::kDataDrive, "C:", "\\DATA\\");
  }
  // One run of the module on a report that leaves it on `page`; the exit it ends with.
  app::ProgramExit run_on(const char* report, int page, const char* mode = nullptr) {
    calls.clear();
    stop_page = page;
    std::string a0 = "landform", a1 = report, a2 = mode ? mode : "";
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    return exit_of([&] {
      app::run_module(mode ? 3 : 2, argv, {&record_navigate, &record_menu_page});
    });
  }
  // One run of the module on SMITH.LND that leaves it on `page`.
  std::vector<Call> run(int page, const char* mode = nullptr) {
    EXPECT_EQ(run_on("SMITH.LND", page, mode).code, 0);
    return calls;
  }
};

TEST_F(StartupTest, WhereTheFormOpens) {
  std::vector<Call> first = run('B');  // a new report
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].kind, 'n');
  EXPECT_EQ(first[0].start, 'A');
  EXPECT_EQ(form::state().resume_page, -1);

  std::vector<Call> resumed = run('K');  // saved on B sub-screen 3, field 4
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_EQ(resumed[0].kind, 'n');
  EXPECT_EQ(resumed[0].start, 'B');
  EXPECT_TRUE(form::state().resume_flag);

  std::vector<Call> menu = run('A');  // saved on K
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(menu[0].kind, 'm');

  run('C');
  std::vector<Call> created = run('C', "CREATE");  // saved on C, but "create"
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].kind, 'n');
  EXPECT_EQ(created[0].start, 'A');

  // The drawing programs hand back with a mode word: the report opens where it was left.
  std::vector<Call> after_draw = run('D', "DRAW");  // saved on C
  ASSERT_EQ(after_draw.size(), 1u);
  EXPECT_EQ(after_draw[0].kind, 'n');
  EXPECT_EQ(after_draw[0].start, 'C');
  std::vector<Call> after_apex = run('D', "APEX");  // saved on D
  ASSERT_EQ(after_apex.size(), 1u);
  EXPECT_EQ(after_apex[0].start, 'D');
}

// A name that cannot be a file of the data directory ends the module before
// any file is opened, with the rule it breaks; a long one is cut as DOS cuts it.
TEST_F(StartupTest, ReportNamesAreCheckedBeforeAnythingIsOpened) {
  write_file(c() + "/LAND.FRM", "\"Lot Size\",12,NUMBER,2\n");
  form::reset_custom_page();
  for (const char* name : {"a*b?.LND", "sub/x.LND", "C:\\DATA\\y.LND", "../../x.LND", ".LND",
                           "M\xC3\xBCller.LND", "con.lnd"}) {
    SCOPED_TRACE(name);
    keys.add(key::kReturn);
    app::ProgramExit exit = run_on(name, 'A');
    EXPECT_EQ(exit.code, 1);
    EXPECT_EQ(exit.message.rfind("Report name refused: ", 0), 0u) << exit.message;
    EXPECT_EQ(text_at(23, 0, 21), "Report name refused: ");
    EXPECT_TRUE(calls.empty());
    EXPECT_STREQ(form::custom_label_text[0], "");  // not even the custom page was read
  }
  EXPECT_TRUE(std::filesystem::is_empty(c() + "/DATA"));

  EXPECT_EQ(run_on("smithjones.land", 'B').code, 0);
  EXPECT_STREQ(form::custom_label_text[0], "Lot Size");
  form::reset_custom_page();
  EXPECT_STREQ(form::state().report_name, "SMITHJON.LAN");
  EXPECT_TRUE(exists(c() + "/DATA/SMITHJON.LAN"));
}

}  // namespace
}  // namespace app_test
