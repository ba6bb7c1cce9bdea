// Running the trigger tables: which rows match (exit rows by current_field, entry rows by the
// field about to be entered, draw rows by the current page), the order in which the next field
// is handed on, the window of answers, the scratch arena emptied before each handler, and the
// form's own rows for leaving F-1-19.
#include <string>
#include <vector>

#include "calc/column_tracking.h"
#include "calc/grid.h"
#include "calc_fixture.h"
#include "form/grid_columns.h"
#include "form/scratch_arena.h"
#include "form/screen_tables.h"

namespace calc_test {
namespace {

struct Call {
  std::string handler;
  int next;
  int key;
};
std::vector<Call> calls;
int answer_of_second = 0;  // what the second handler answers
std::size_t free_seen = 0;

int first(int next, int key) {
  calls.push_back({"first", next, key});
  form::get_buf(100);  // scratch the next handler must not see
  return next + 1;
}
int second(int next, int key) {
  calls.push_back({"second", next, key});
  free_seen = form::buf_free();
  return answer_of_second;
}
int third(int next, int key) {
  calls.push_back({"third", next, key});
  return next;
}
std::vector<std::string> handlers_called() {
  std::vector<std::string> names;
  for (const Call& c : calls) names.push_back(c.handler);
  return names;
}

void on_draw(int sub, int letter) { calls.push_back({"draw", sub, letter}); }
void other_draw(int sub, int letter) { calls.push_back({"other", sub, letter}); }

// Page D: fields 0-4.  Rows over 1-3 and 2, and one on page D's field 0 only.
const calc::FieldTrigger rows[] = {{"D-1-2", "D-1-4", first},
                                   {"D-1-3", second},
                                   {"D-1-1", third},
                                   {"D-1-2", "D-1-5", third},
                                   calc::FieldTrigger(nullptr)};
const calc::PageTrigger page_rows[] = {
    {"B-3", on_draw}, {"B-2", other_draw}, {"A-1", other_draw}, calc::PageTrigger(nullptr)};

class Dispatch : public CalcFixture {
 protected:
  void SetUp() override {
    CalcFixture::SetUp();
    calls.clear();
    answer_of_second = 0;
    calc::calc_state().tables = {rows, rows, page_rows};
    auto& st = form::state();
    st.current_page = 'D';
    st.current_subscreen = 0;
    st.edit_last = 5;
  }
};

TEST_F(Dispatch, ExitRowsOfTheFieldLeftRunInOrderHandingOnTheNextField) {
  form::state().current_field = 2;  // D-1-3
  answer_of_second = 4;
  EXPECT_EQ(calc::run_exit_triggers(3, key::kReturn), 4);
  ASSERT_EQ(handlers_called(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(calls[0].next, 3);
  EXPECT_EQ(calls[1].next, 4);  // what first answered
  EXPECT_EQ(calls[2].next, 4);
  EXPECT_EQ(calls[2].key, key::kReturn);
  // The scratch arena was emptied between first and second.
  EXPECT_EQ(free_seen, form::kArenaSize);
}

// Answers outside -2 ... edit_last are ignored: the next field stays what the handler before
// answered.  -2 (leave and drop the key) and edit_last itself are taken.
TEST_F(Dispatch, AnswersOutsideTheWindowAreIgnored) {
  struct Case {
    int answer, edit_last, expected;
  };
  for (const Case& c : {Case{120, 96, 4}, Case{-3, 5, 4}, Case{-2, 5, -2}, Case{5, 5, 5},
                        Case{6, 5, 4}, Case{-1, 5, -1}}) {
    calls.clear();
    form::state().current_field = 2;
    form::state().edit_last = c.edit_last;
    answer_of_second = c.answer;
    EXPECT_EQ(calc::run_exit_triggers(3, key::kReturn), c.expected) << c.answer;
  }
}

TEST_F(Dispatch, EntryRowsMatchTheFieldAboutToBeEnteredNotTheOneLeft) {
  form::state().current_field = 0;  // D-1-1: third's row would match an exit
  answer_of_second = 2;
  EXPECT_EQ(calc::run_entry_triggers(2, key::kReturn), 2);
  ASSERT_EQ(handlers_called(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(calls[0].next, 2);
}

TEST_F(Dispatch, RowsOfAnotherPageOrSubScreenDoNotRun) {
  form::state().current_page = 'E';
  form::state().current_field = 2;
  EXPECT_EQ(calc::run_exit_triggers(3, key::kReturn), 3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Dispatch, DrawRowsMatchTheCurrentPageNotTheArguments) {
  form::state().current_page = 'B';
  form::state().current_subscreen = 2;
  calc::run_draw_triggers(0, 'A');
  ASSERT_EQ(handlers_called(), std::vector<std::string>{"draw"});
  EXPECT_EQ(calls[0].next, 0);  // the sub-screen argument, passed on
  EXPECT_EQ(calls[0].key, 'A');
}

// The form's tables: leaving F-1-19 runs auto_sign_a, recalc_column_a, track_column_a and
// keep_column_range in that order; Tab and Enter from F-1-20 run the same rows.
TEST(FormTriggerRows, LeavingAFieldRunsItsRowsInTableOrder) {
  struct Case {
    const char* code;
    std::vector<calc::FieldHandler> handlers;
  };
  const Case cases[] = {
      {"F-1-19",
       {calc::auto_sign_a, calc::recalc_column_a, calc::track_column_a, calc::keep_column_range}},
      {"F-1-20", {calc::recalc_column_a, calc::track_column_a, calc::keep_column_range}},
      {"F-1-13", {calc::track_column_a, calc::keep_column_range, calc::leave_column_start}},
      {"F-1-36",
       {calc::recalc_column_a, calc::track_column_a, calc::keep_column_range,
        calc::leave_column_end}},
      {"O-1-24", {calc::recalc_column_b, calc::track_column_b, calc::keep_column_range}},
  };
  for (const Case& c : cases) {
    const int page = c.code[0];
    const int index = std::stoi(std::string(c.code + 4)) - 1;
    std::vector<calc::FieldHandler> found;
    for (const calc::FieldTrigger* row = calc::exit_triggers; !row->is_end(); ++row)
      if (row->letter == page && row->sub == 0 && row->first <= index && index <= row->last)
        found.push_back(row->handler);
    EXPECT_EQ(found, c.handlers) << c.code;
  }
}

}  // namespace
}  // namespace calc_test
