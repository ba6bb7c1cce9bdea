// The main loop over the module's own navigation and menu page, with a
// scripted field editor: which pages are shown and with which menu flag.
#include "app/main_loop.h"
#include "nav_fixture.h"

namespace nav_test {
namespace {

using MainLoopPagesTest = NavFixture;

TEST_F(MainLoopPagesTest, F1OpensTheMenuPageAndRPagesThroughItsSixScreens) {
  editor_returns({key::kF1});  // on A
  keys.add('r');               // the menu page
  editor_returns({key::kPgDn, key::kPgDn, key::kPgDn, key::kPgDn, key::kPgDn, key::kPgDn});
  keys.add(key::kF3);  // the menu page again
  app::LoopState loop;
  loop.start = 'A';
  EXPECT_EQ(app::run_main_loop(loop, kScriptedPages), key::kF3);
  ASSERT_EQ(visits_.size(), 7u);
  EXPECT_EQ(visits_[0].screen, 0);
  EXPECT_FALSE(visits_[0].menu_flag);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(visits_[i].screen, row_of('R', i));
    EXPECT_TRUE(visits_[i].menu_flag);
  }
  EXPECT_TRUE(form::state().save_on_exit);
}

TEST_F(MainLoopPagesTest, F4FromAPageOfTheMenuReturnsToWhereTheFormWasLeft) {
  editor_returns({key::kReturn, key::kF1});  // A, then F1 on B-1
  keys.add('K');
  editor_returns({key::kF4});  // on K
  editor_returns({key::kF3});  // back on B-1
  app::LoopState loop;
  loop.start = 'A';
  EXPECT_EQ(app::run_main_loop(loop, kScriptedPages), key::kF3);
  ASSERT_EQ(visits_.size(), 4u);
  EXPECT_EQ(visits_[1].screen, row_of('B', 1));
  EXPECT_EQ(visits_[2].screen, row_of('K'));
  EXPECT_EQ(visits_[3].screen, row_of('B', 1));
  EXPECT_FALSE(visits_[3].menu_flag);
}

TEST_F(MainLoopPagesTest, LeavingTheFirstSetOpensTheMenuPageAndALetterGoesBack) {
  editor_returns({key::kPgDn});  // on J: into the second set
  keys.add('c');
  editor_returns({key::kF3});  // on C
  app::LoopState loop;
  loop.start = 'J';
  EXPECT_EQ(app::run_main_loop(loop, kScriptedPages), key::kF3);
  ASSERT_EQ(visits_.size(), 2u);
  EXPECT_EQ(visits_[1].screen, row_of('C'));
  EXPECT_FALSE(visits_[1].menu_flag);  // navigation over the first set again
}

TEST_F(MainLoopPagesTest, EscOnTheMenuPageAndYLeavesWithoutSaving) {
  editor_returns({key::kF1});
  keys.add({key::kEsc, 'Y'});
  app::LoopState loop;
  loop.start = 'A';
  EXPECT_EQ(app::run_main_loop(loop, kScriptedPages), key::kF3);
  EXPECT_FALSE(form::state().save_on_exit);
}

}  // namespace
}  // namespace nav_test
