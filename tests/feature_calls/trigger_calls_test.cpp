// What the field editor and page drawing ask of the recalculation triggers, and what their
// answers do: the values and snapshot the exit triggers see, a chosen next field, a dropped key,
// an entry that goes to the end of the page, and the draw triggers after a page is drawn.
#include <string>
#include <utility>
#include <vector>

#include "fieldedit/editor_fixture.h"
#include "form/page_draw.h"
#include "pagedraw/page_draw_fixture.h"
#include "recorded_features.h"

namespace feature_calls {
namespace {

// The calls of one test, and how its triggers redirect the editor.
struct TriggerLog {
  std::vector<std::pair<int, int>> entry, exit;
  int entry_to_end_at = -1;  // an entry trigger on this field goes to the page's end
  int exit_answer = 0;       // the answer to Enter; 0: the next field unchanged
  std::string value_seen, saved_seen;
};

class Triggers : public fieldedit_test::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    features() = {};
    features().entry_triggers = [this](int f, int k) {
      log_.entry.emplace_back(f, k);
      if (f == log_.entry_to_end_at)
        return form::field_count(form::field_editor_state().current_table);
      return f;
    };
    features().exit_triggers = [this](int next, int k) {
      log_.exit.emplace_back(next, k);
      const form::FieldEditorState& es = form::field_editor_state();
      const int left = form::state().current_field;
      if (log_.exit.size() == 1 && !es.current_table[left].is_end()) {
        log_.value_seen = es.current_values[left];
        log_.saved_seen = form::field_editor_state().saved_texts[0];
      }
      return log_.exit_answer != 0 && k == key::kReturn ? log_.exit_answer : next;
    };
  }
  void TearDown() override {
    features() = {};
    EditorFixture::TearDown();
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

// What the draw triggers see of the screen when they run.
struct TriggerCall {
  int subscreen;
  int letter;
  bool cursor_hidden;
  char first_field_cell;  // what B-3-1's first cell shows while the triggers run
};

class DrawTriggers : public pagedraw_test::PageDrawFixture {
 protected:
  void SetUp() override {
    PageDrawFixture::SetUp();
    features() = {};
  }
  void TearDown() override {
    features() = {};
    PageDrawFixture::TearDown();
  }
};

TEST_F(DrawTriggers, RunOnceAfterTheFieldsWithTheCurrentPage) {
  const int row_b3 = form::screen_row('B', 2);
  std::vector<TriggerCall> calls;
  features().draw_triggers = [&calls](int subscreen, int letter) {
    const auto& screen = platform::screen_memory();
    calls.push_back(
        {subscreen, letter, screen.cursor_hidden(), static_cast<char>(screen.ch(4, 19))});
  };
  stand_on(row_b3);
  form::draw_screen(row_b3);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].subscreen, 2);
  EXPECT_EQ(calls[0].letter, 'B');
  EXPECT_TRUE(calls[0].cursor_hidden);
  EXPECT_EQ(calls[0].first_field_cell, '_');
  // Afterwards the cursor is a block.
  EXPECT_EQ(platform::screen_memory().cursor_start, 0);
  EXPECT_EQ(platform::screen_memory().cursor_end, 7);
}

}  // namespace
}  // namespace feature_calls
