// Saving on request (F2 at the end-of-page prompt and on the menu page, F3 in
// the exit warning): a write that fails asks "Error writing ...  A=Abort/R=Retry"
// on row 23 and gives that row back as it was once answered.
#include <functional>

#include "form/menu_page.h"
#include "form/report_commands.h"
#include "form/report_file.h"
#include "nav_fixture.h"
#include "platform/dos_faults.h"

namespace nav_test {
namespace {

struct SaveRequestCase {
  const char* name;
  std::vector<int> keys_before;  // up to the save request
  std::vector<int> keys_after;   // after the answers to the retry prompt
  std::function<void()> run;
  friend void PrintTo(const SaveRequestCase& c, std::ostream* os) { *os << c.name; }
};

class SaveRequestRetryTest : public NavFixture,
                             public ::testing::WithParamInterface<SaveRequestCase> {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    form::state().current_page = 'A';
    form::state().current_field = 3;
    form::state().edit_last = 22;
  }
};

TEST_P(SaveRequestRetryTest, AFailedWriteAsksAndTheRowComesBack) {
  const SaveRequestCase& c = GetParam();
  console::put_text(23, 0, "row twenty-three as the page drew it", 3);  // the prompt's page
  platform::dos_faults().fail_create = true;
  RowWatchingKeys answers(23);
  platform::set_keyboard(&answers);
  for (int k : c.keys_before) answers.add(static_cast<KeyCode>(k));
  answers.add({'r', 'A'});  // retry once, then give up
  for (int k : c.keys_after) answers.add(static_cast<KeyCode>(k));
  c.run();
  platform::set_keyboard(&keys);

  const std::size_t asked = c.keys_before.size();
  ASSERT_GE(answers.seen.size(), asked + 2);
  for (std::size_t i = asked; i < asked + 2; ++i) {
    EXPECT_EQ(answers.seen[i].substr(4, 28), "Error writing C:\\SMITH.LND: ") << i;
    EXPECT_NE(answers.seen[i].find("A=Abort/R=Retry "), std::string::npos) << i;
  }
  EXPECT_FALSE(answers.key_waiting());
  EXPECT_FALSE(report_saved());
  // Row 23 as it was when the first key was read, once the prompt is answered.
  const std::string after = c.keys_after.empty() ? screen_row_text(23) : answers.seen.back();
  EXPECT_EQ(after, answers.seen.front());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SaveRequestRetryTest,
    ::testing::Values(SaveRequestCase{"F2AtTheEndOfPagePrompt",
                                      {key::kF2},
                                      {'Y'},  // the prompt asks again
                                      [] {
                                        KeyCode k = key::kReturn;
                                        EXPECT_EQ(form::end_of_page_prompt(k), -1);
                                      }},
                      SaveRequestCase{
                          "F2OnTheMenuPage", {key::kF2}, {key::kF3}, [] { form::menu_page(); }},
                      SaveRequestCase{"F3InTheExitWarningOfTheMenuPage",
                                      {key::kEsc, key::kF3},
                                      {},
                                      [] { form::menu_page(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nav_test
