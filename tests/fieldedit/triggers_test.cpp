// The recalculation triggers' say in where the field editor goes: the values and snapshot
// they see, a chosen next field, a dropped key, an entry that goes to the end of the page.
#include <string>
#include <utility>
#include <vector>

#include "fieldedit/editor_fixture.h"

namespace fieldedit_test {
namespace {

// Triggers installed for one test: they note their calls and may redirect the editor.
struct TriggerLog {
  std::vector<std::pair<int, int>> entry, exit;
  int entry_to_end_at = -1;  // an entry trigger on this field goes to the page's end
  int exit_answer = 0;       // the answer to Enter; 0: the next field unchanged
  std::string value_seen, saved_seen;
};
TriggerLog* g_log = nullptr;

class Triggers : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    g_log = &log_;
    form::set_trigger_runners(&on_entry, &on_exit);
  }
  void TearDown() override {
    g_log = nullptr;
    EditorFixture::TearDown();
  }
  static int on_entry(int f, int k) {
    g_log->entry.emplace_back(f, k);
    if (f == g_log->entry_to_end_at)
      return form::field_count(form::field_editor_state().current_table);
    return f;
  }
  static int on_exit(int next, int k) {
    g_log->exit.emplace_back(next, k);
    const form::FieldEntry& left =
        form::field_editor_state().current_table[form::state().current_field];
    if (g_log->exit.size() == 1 && !left.is_end()) {
      g_log->value_seen = left.value;
      g_log->saved_seen = form::field_editor_state().saved_texts[0];
    }
    return g_log->exit_answer != 0 && k == key::kReturn ? g_log->exit_answer : next;
  }
  TriggerLog log_;
};

TEST_F(Triggers, ExitTriggersSeeTheNewValueAndTheOldOneInTheSnapshot) {
  set_value("A-1-1", "old");
  script.add({key::ctrl('y'), 'n', 'e', 'w', key::kReturn, key::kF1});
  edit_at("A-1-1");
  ASSERT_FALSE(log_.exit.empty());
  EXPECT_EQ(log_.exit[0], std::make_pair(1, static_cast<int>(key::kReturn)));
  EXPECT_EQ(log_.value_seen.substr(0, 3), "new");
  EXPECT_EQ(log_.saved_seen, "old");
  EXPECT_EQ(log_.entry[1], std::make_pair(1, static_cast<int>(key::kReturn)));
}

TEST_F(Triggers, ExitTriggerChoosesTheNextField) {
  log_.exit_answer = 10;
  script.add({key::kReturn, key::kF1});
  edit_at("A-1-1");
  EXPECT_EQ(current_code(), "A-1-11");
}

TEST_F(Triggers, ExitTriggerThatDropsTheKeyLeavesAsMovedUp) {
  log_.exit_answer = -2;
  script.add(key::kReturn);
  EXPECT_EQ(edit_at("A-1-1"), form::kMovedUp);
  EXPECT_EQ(script.pending(), 0u);
}

TEST_F(Triggers, EntryTriggerAtTheEndLeavesThroughThePrompt) {
  log_.entry_to_end_at = 1;
  script.add({key::kReturn, 'N', key::kF1});  // N: back to the first field of the range
  EXPECT_EQ(edit_at("A-1-1"), key::kF1);
  ASSERT_EQ(script.seen.size(), 3u);
  EXPECT_EQ(script.seen[1].row24.substr(0, 21), "Are these OK <Y/N>? Y");
  EXPECT_EQ(script.seen[2].current_field, 0);
}

}  // namespace
}  // namespace fieldedit_test
