// What the field editor and page drawing ask of the recalculation triggers, and what their
// answers do: the values and snapshot the exit triggers see, a chosen next field, a dropped key,
// an entry that goes to the end of the page, and the draw triggers after a page is drawn.  The
// real dispatch walks trigger tables of the test's own.
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_state.h"
#include "fieldedit/editor_fixture.h"
#include "form/page_draw.h"
#include "platform/screen_memory.h"

namespace fieldedit_test {
namespace {

// The calls of one test, and how its triggers redirect the editor.
struct TriggerLog {
  std::vector<std::pair<int, int>> entry, exit;
  int entry_to_end_at = -1;  // an entry trigger on this field goes to the page's end
  int exit_answer = 0;       // the answer to Enter; 0: the next field unchanged
  std::string value_seen, saved_seen;
};
TriggerLog* g_log = nullptr;

int on_entry(int f, int k) {
  g_log->entry.emplace_back(f, k);
  if (f == g_log->entry_to_end_at)
    return form::field_count(form::field_editor_state().current_table);
  return f;
}

int on_exit(int next, int k) {
  g_log->exit.emplace_back(next, k);
  const form::FieldEditorState& es = form::field_editor_state();
  const int left = form::state().current_field;
  if (g_log->exit.size() == 1 && !es.current_table[left].is_end()) {
    g_log->value_seen = es.current_values[left];
    g_log->saved_seen = es.saved_texts[0];
  }
  return g_log->exit_answer != 0 && k == key::kReturn ? g_log->exit_answer : next;
}

// Every field of pages A and D.
constexpr calc::FieldTrigger kEntryRows[] = {
    {"A-1-1", "A-1-22", &on_entry}, {"D-1-1", "D-1-5", &on_entry}, calc::FieldTrigger(nullptr)};
constexpr calc::FieldTrigger kExitRows[] = {
    {"A-1-1", "A-1-22", &on_exit}, {"D-1-1", "D-1-5", &on_exit}, calc::FieldTrigger(nullptr)};

class Triggers : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    g_log = &log_;
    calc::calc_state().tables.entry = kEntryRows;
    calc::calc_state().tables.exit = kExitRows;
  }
  void TearDown() override {
    g_log = nullptr;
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

// On page D the end marker is the editable end, so an entry trigger may choose it (an answer
// past edit_last is not taken).
TEST_F(Triggers, EntryTriggerAtTheEndLeavesThroughThePrompt) {
  log_.entry_to_end_at = 1;
  script.add({key::kReturn, 'N', key::kF1});  // N: back to the first field of the range
  EXPECT_EQ(edit_at("D-1-1"), key::kF1);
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
std::vector<TriggerCall> draw_calls;

void record_draw(int subscreen, int letter) {
  const auto& screen = platform::screen_memory();
  draw_calls.push_back(
      {subscreen, letter, screen.cursor_hidden(), static_cast<char>(screen.ch(4, 19))});
}

constexpr calc::PageTrigger kDrawRows[] = {{"B-3", record_draw}, calc::PageTrigger(nullptr)};
constexpr calc::PageTrigger kNoDrawRows[] = {calc::PageTrigger(nullptr)};

using DrawTriggers = EditorFixture;

TEST_F(DrawTriggers, RunOnceAfterTheFieldsWithTheCurrentPage) {
  draw_calls.clear();
  calc::calc_state().tables.draw = kDrawRows;
  open("B-3-1");
  ASSERT_EQ(draw_calls.size(), 1u);
  EXPECT_EQ(draw_calls[0].subscreen, 2);
  EXPECT_EQ(draw_calls[0].letter, 'B');
  EXPECT_TRUE(draw_calls[0].cursor_hidden);
  EXPECT_EQ(draw_calls[0].first_field_cell, '_');
  // Afterwards the cursor is a block.
  EXPECT_EQ(platform::screen_memory().cursor_start, 0);
  EXPECT_EQ(platform::screen_memory().cursor_end, 7);
  // Without a row for the page nothing runs.
  calc::calc_state().tables.draw = kNoDrawRows;
  open("B-3-1");
  EXPECT_EQ(draw_calls.size(), 1u);
}

}  // namespace
}  // namespace fieldedit_test
