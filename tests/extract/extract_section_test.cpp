// Alt-X off the grid: every sub-screen of the page letter taken from another report field by
// field through the exit triggers (drawing only on the screen on view), the draw triggers after
// it, and the addendum sections of the copied comment fields when the appraiser wants them.
#include <filesystem>
#include <string>
#include <vector>

#include "addendum/extract.h"
#include "calc/calc_state.h"
#include "extract/extract_fixture.h"
#include "form/page_draw.h"

namespace extract_test {
namespace {

// What the triggers saw, call by call.
struct Call {
  int page, sub, field;
  bool redraw;
  std::string value, saved;
};
std::vector<Call>* g_exits = nullptr;
std::vector<Call>* g_draws = nullptr;

Call seen(int field) {
  const form::ModuleState& st = form::state();
  const int row = form::screen_row(static_cast<char>(st.current_page), st.current_subscreen);
  const char* value = field >= 0 ? form::value_at(row, field) : nullptr;
  return {st.current_page,        st.current_subscreen, field,
          calc::redraw_enabled(), value ? value : "",   form::field_editor_state().saved_texts[0]};
}
int log_exit(int next, int) {
  g_exits->push_back(seen(form::state().current_field));
  return next;
}
void log_draw(int sub, int letter) {
  Call c = seen(-1);
  c.field = sub * 1000 + letter;  // the arguments the draw triggers were given
  g_draws->push_back(c);
}

constexpr calc::FieldTrigger kExitRows[] = {{"B-1-1", "B-1-255", &log_exit},
                                            {"B-2-1", "B-2-255", &log_exit},
                                            {"B-3-1", "B-3-255", &log_exit},
                                            calc::FieldTrigger(nullptr)};
constexpr calc::PageTrigger kDrawRows[] = {{"B-2", &log_draw}, calc::PageTrigger(nullptr)};

class Section : public ExtractFixture {
 protected:
  void SetUp() override {
    ExtractFixture::SetUp();
    g_exits = &exits_;
    g_draws = &draws_;
  }
  void TearDown() override {
    g_exits = nullptr;
    g_draws = nullptr;
    ExtractFixture::TearDown();
  }
  std::vector<Call> exits_, draws_;
};

// Standing on B-2: all three B sub-screens take the source's values; each field is left through
// the exit triggers as the editor leaves it (its old text in the snapshot, the group head for a
// box), drawing only while B-2 is worked on; the draw triggers of B-2 run once afterwards.
TEST_F(Section, EverySubScreenOfTheLetterThroughTheTriggers) {
  calc::calc_state().tables.exit = kExitRows;
  calc::calc_state().tables.draw = kDrawRows;
  const std::vector<std::string> source = tagged_values("s");
  write_source("JONES.LND", source);
  set_open_values(tagged_values("o"));
  const int start = open("B-2-5");
  form::state().current_field = start;
  draws_.clear();
  answer({"JONES", "N"});  // N: no addendum section with B-3-1
  form::extract_section();
  EXPECT_EQ(keys.pending(), 0u);

  std::size_t call = 0;
  for (int sub = 0; sub < 3; ++sub) {
    const int row = form::screen_row('B', sub);
    const int table = form::value_table_of_row(row);
    const form::FieldEntry* fields = form::screen_table[row].fields;
    for (int f = 0; !fields[f].is_end(); ++f, ++call) {
      SCOPED_TRACE("B-" + std::to_string(sub + 1) + "-" + std::to_string(f + 1));
      EXPECT_EQ(open_value(table, f), source[static_cast<std::size_t>(place(table, f))]);
      ASSERT_LT(call, exits_.size());
      const Call& c = exits_[call];
      int head = f;
      while (head > 0 && fields[head].type() == form::FIELD_BOX) --head;
      EXPECT_EQ(c.page, 'B');
      EXPECT_EQ(c.sub, sub);
      EXPECT_EQ(c.field, head);
      EXPECT_EQ(c.redraw, sub == 1);
      if (head == f) {
        EXPECT_EQ(c.value, source[static_cast<std::size_t>(place(table, f))]);
        EXPECT_EQ(c.saved, tagged_values("o")[static_cast<std::size_t>(place(table, f))]);
      }
    }
  }
  EXPECT_EQ(call, exits_.size());
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].field, 0);  // sub-screen 0, letter 0
  EXPECT_TRUE(draws_[0].redraw);
  EXPECT_EQ(draws_[0].sub, 1);
  const form::ModuleState& st = form::state();
  EXPECT_EQ(st.current_page, 'B');
  EXPECT_EQ(st.current_subscreen, 1);
  EXPECT_EQ(st.current_field, start);
  EXPECT_EQ(form::field_editor_state().saved_texts[0],
            source[static_cast<std::size_t>(
                place(form::value_table_of_row(form::screen_row('B', 1)), start))]);

  // The screen is B-2 with its new values in their resting look, as drawing it again shows it.
  const std::string after = screen_bytes();
  draws_.clear();
  form::draw_screen(form::screen_row('B', 1));
  EXPECT_EQ(screen_bytes(), after);
}

struct AddendumCase {
  const char* name;
  std::vector<KeyCode> answer;  // at "Extract Addendum with Section (Y/N):"
  const char* typed;            // the report name typed
  const char* beside;    // a directory of C: where the source's addendum file also lies, or null
  const char* expected;  // the first line of section A-1-8 afterwards
};

class SectionAddendum : public Section, public ::testing::WithParamInterface<AddendumCase> {};

// Page A's legal description has an addendum section: Y takes the source's section (from the
// file beside the source report when there is one, else, for a report of the data directory,
// from the addendum directory), N and Esc keep the open report's.  A report elsewhere has no
// addendum in the addendum directory: the file there of the same name belongs to the data
// directory's report, and nothing of it is taken.
TEST_P(SectionAddendum, TheSectionComesAlongOnlyWhenWanted) {
  const AddendumCase& c = GetParam();
  const int section = addendum::section_of_code("A-1-8");
  ASSERT_GE(section, 0);
  write_source("JONES.LND", tagged_values("s"));
  std::filesystem::create_directory(dir_ / "OTHER");
  std::filesystem::copy_file(dir_ / "DATA" / "JONES.LND", dir_ / "OTHER" / "JONES.LND");
  set_section(section, {"Lot 4 of block 7,", "Maple Addition"});
  ASSERT_EQ(addendum::save_addendum("JONES.LND"), 0);
  if (c.beside != nullptr) {
    std::filesystem::copy_file(dir_ / "ADDENDUM" / "JONES.LNA", dir_ / c.beside / "JONES.LNA");
    set_section(section, {"In the addendum directory"});
    ASSERT_EQ(addendum::save_addendum("JONES.LND"), 0);
  }
  const int other = addendum::section_of_code("B-3-1");
  set_section(other, {"Neighbourhood text"});
  set_section(section, {"Own legal description"});
  open("A-1-3");
  answer({c.typed});
  for (KeyCode k : c.answer) keys.add(k);
  form::extract_section();
  EXPECT_EQ(keys.pending(), 0u);
  ASSERT_FALSE(section_lines(section).empty());
  EXPECT_EQ(section_lines(section)[0], c.expected);
  EXPECT_EQ(section_lines(other), std::vector<std::string>{"Neighbourhood text"});
  EXPECT_TRUE(BoxKeys::showed(keys.question_rows, "Extract Addendum with Section (Y/N):"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionAddendum,
    ::testing::Values(
        AddendumCase{"Yes", {'Y', key::kReturn}, "JONES", nullptr, "Lot 4 of block 7,"},
        AddendumCase{"LowerCaseYes", {'y', key::kReturn}, "JONES", nullptr, "Lot 4 of block 7,"},
        AddendumCase{
            "BesideTheReportFirst", {'Y', key::kReturn}, "JONES", "DATA", "Lot 4 of block 7,"},
        AddendumCase{"DataDirectoryTypedInFull",
                     {'Y', key::kReturn},
                     "c:\\data\\jones",
                     nullptr,
                     "Lot 4 of block 7,"},
        AddendumCase{"ElsewhereBesideIt",
                     {'Y', key::kReturn},
                     "C:\\OTHER\\JONES",
                     "OTHER",
                     "Lot 4 of block 7,"},
        AddendumCase{
            "ElsewhereNothingBesideIt", {'Y', key::kReturn}, "C:\\OTHER\\JONES", nullptr, ""},
        AddendumCase{"No", {'N', key::kReturn}, "JONES", nullptr, "Own legal description"},
        AddendumCase{"EscIsNo", {key::kEsc}, "JONES", nullptr, "Own legal description"},
        AddendumCase{"AskedAgain",
                     {'Q', key::kReturn, 'x', 'Y', key::kReturn},
                     "JONES",
                     nullptr,
                     "Lot 4 of block 7,"}),
    [](const auto& info) { return std::string(info.param.name); });

// Page R has six sub-screens: all are taken, the first is the one on view.
TEST_F(Section, AllSixAdditionalCommentScreens) {
  const std::vector<std::string> source = tagged_values("s");
  write_source("JONES.LND", source);
  set_open_values(tagged_values("o"));
  open("R-1-1");
  answer({"JONES", "N"});
  form::extract_section();
  for (int sub = 0; sub < 6; ++sub) {
    const int table = form::value_table_of_row(form::screen_row('R', sub));
    for (int f = 0; !form::value_tables[table].fields[f].is_end(); ++f)
      EXPECT_EQ(open_value(table, f), source[static_cast<std::size_t>(place(table, f))]);
  }
  // Page A is another letter: untouched.
  const int a = form::value_table_of_row(form::screen_row('A', 0));
  EXPECT_EQ(open_value(a, 0), tagged_values("o")[static_cast<std::size_t>(place(a, 0))]);
}

// With the form's own triggers, what follows from the copied values is worked out: page A's
// address and sale price are carried into the grid's subject column, as typing them would.
TEST_F(Section, TheFormsTriggersCarryTheCopiedValuesOn) {
  std::vector<std::string> source(form::kFieldCount);
  const int a = form::value_table_of_row(form::screen_row('A', 0));
  source[static_cast<std::size_t>(place(a, 2))] = "123 Maple Street";  // A-1-3
  source[static_cast<std::size_t>(place(a, 10))] = "85000";            // A-1-11
  write_source("JONES.LND", source);
  open("A-1-1");
  answer({"JONES", "N"});
  form::extract_section();
  const int grid = form::grid_table_a();
  EXPECT_EQ(open_value(grid, 0), "123 Maple Str");  // the subject's address is 13 wide
  std::string price = open_value(grid, 2);
  price.erase(0, price.find_first_not_of(' '));
  EXPECT_EQ(price, "85000");
}

// A version 4 report has no custom page: its values come empty.
TEST_F(Section, AVersion4ReportGivesTheCustomPageEmpty) {
  const std::vector<std::string> source = tagged_values("s");
  write_data_file("OLD4.LND",
                  report_bytes(4, std::vector<std::string>(source.begin(), source.begin() + 603)));
  set_open_values(tagged_values("o"));
  open("U-1-1");
  answer({"OLD4"});
  form::extract_section();
  const int u = form::value_table_of_row(form::screen_row('U', 0));
  for (int f = 0; !form::value_tables[u].fields[f].is_end(); ++f) EXPECT_EQ(open_value(u, f), "");
}

}  // namespace
}  // namespace extract_test
