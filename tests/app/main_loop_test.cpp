// The main loop between scripted navigation and menu page: which calls it
// makes, the resume state it leaves, and the key that ends it.
#include "app/main_loop.h"

#include <deque>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "form/module_state.h"

namespace app_test {
namespace {

struct NavigateCall {
  int start;
  bool whole_form;
  bool menu_flag;
  bool operator==(const NavigateCall&) const = default;
};

// What the scripted navigation returns, in order; each entry may also move
// the current position as navigation would.
struct Step {
  KeyCode result;
  int page = 0;  // 0 leaves current_page as it is
  int subscreen = 0;
  int field = -1;
};

std::deque<Step> navigate_script;
std::deque<KeyCode> menu_script;
std::vector<NavigateCall> navigate_calls;
int menu_calls = 0;

KeyCode scripted_navigate(int start, bool whole_form, bool menu_flag) {
  navigate_calls.push_back({start, whole_form, menu_flag});
  if (navigate_script.empty()) {
    ADD_FAILURE() << "navigation called once too often";
    return key::kF3;
  }
  Step s = navigate_script.front();
  navigate_script.pop_front();
  if (s.page != 0) {
    form::state().current_page = s.page;
    form::state().current_subscreen = s.subscreen;
    form::state().current_field = s.field;
  }
  return s.result;
}

KeyCode scripted_menu_page() {
  ++menu_calls;
  if (menu_script.empty()) {
    ADD_FAILURE() << "menu page called once too often";
    return key::kF3;
  }
  KeyCode k = menu_script.front();
  menu_script.pop_front();
  return k;
}

constexpr app::FormPages kScripted{&scripted_navigate, &scripted_menu_page};

class MainLoopTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    navigate_script.clear();
    menu_script.clear();
    navigate_calls.clear();
    menu_calls = 0;
  }
  void TearDown() override {
    EXPECT_TRUE(navigate_script.empty());
    EXPECT_TRUE(menu_script.empty());
    AppFixture::TearDown();
  }
};

TEST_F(MainLoopTest, KeysThatEndTheLoopAtOnce) {
  for (KeyCode k : {key::kF3, key::kEsc, key::kAltP, key::kAltM}) {
    navigate_script = {{k}};
    navigate_calls.clear();
    app::LoopState loop;
    loop.start = 'A';
    EXPECT_EQ(app::run_main_loop(loop, kScripted), k);
    EXPECT_EQ(navigate_calls, (std::vector<NavigateCall>{{'A', false, false}}));
    EXPECT_FALSE(form::state().report_open);
  }
}

TEST_F(MainLoopTest, MenuVisitFromTheFirstSetReturnsToWhereTheAppraiserLeft) {
  // F1 on C sub-screen 2 field 5; the menu picks K; K ends with F4; back on C.
  navigate_script = {{key::kF1, 'C', 1, 4}, {key::kF4, 'K', 0, 0}, {key::kF3}};
  menu_script = {'K'};
  app::LoopState loop;
  loop.start = 'A';
  EXPECT_EQ(app::run_main_loop(loop, kScripted), key::kF3);
  EXPECT_EQ(navigate_calls, (std::vector<NavigateCall>{
                                {'A', false, false}, {'K', true, true}, {'C', false, false}}));
  EXPECT_EQ(menu_calls, 1);
  EXPECT_TRUE(form::state().resume_flag);
  EXPECT_EQ(form::state().resume_field, -1);
  EXPECT_EQ(form::state().return_field, 4);
  EXPECT_EQ(form::state().resume_subscreen, 0);  // reset by the next pass of the loop
}

TEST_F(MainLoopTest, ShiftF1MakesMenuNavigationWholeForm) {
  navigate_script = {{key::kShiftF1, 'B', 0, 2}, {key::kF1, 'D', 0, 0}};
  menu_script = {'D', key::kAltP};
  app::LoopState loop;
  loop.start = 'A';
  EXPECT_EQ(app::run_main_loop(loop, kScripted), key::kAltP);
  // Alt-D or F1 back from navigation show the menu page again.
  EXPECT_EQ(navigate_calls, (std::vector<NavigateCall>{{'A', false, false}, {'D', true, true}}));
  EXPECT_EQ(menu_calls, 2);
  EXPECT_FALSE(form::state().report_open);
  EXPECT_EQ(form::state().return_field, 2);
}

TEST_F(MainLoopTest, FromTheSecondSetAFirstSetLetterLeavesTheMenuWithF4) {
  // A report saved on a page of the second set opens at the menu page.
  menu_script = {'R', 'E'};
  navigate_script = {{key::kPgDn, 'R', 5, 0}, {key::kF3}};
  app::LoopState loop;
  loop.start = key::kReturn;
  loop.to_menu = true;
  EXPECT_EQ(app::run_main_loop(loop, kScripted), key::kF3);
  EXPECT_EQ(navigate_calls, (std::vector<NavigateCall>{{'R', true, true}, {'E', false, false}}));
  EXPECT_FALSE(loop.to_menu);
  EXPECT_EQ(loop.start, 'E');
  EXPECT_EQ(form::state().return_field, 0);
}

TEST_F(MainLoopTest, F1OnTheSecondSetGoesStraightToTheMenuNextTime) {
  navigate_script = {{key::kF1, 'L', 0, 3}, {key::kF3}};
  menu_script = {key::kF4, 'G'};
  app::LoopState loop;
  loop.start = 'J';
  EXPECT_EQ(app::run_main_loop(loop, kScripted), key::kF3);
  // After F4 the loop opens the menu again without navigating (to_menu);
  // G then resumes navigation at G.
  EXPECT_EQ(navigate_calls, (std::vector<NavigateCall>{{'J', false, false}, {'G', false, false}}));
  EXPECT_EQ(menu_calls, 2);
}

}  // namespace
}  // namespace app_test
