// Alt-X on the grid pages: one comparable, the subject or all six taken from another report into
// the grid column, with or without adjustments, from reports of versions 3, 4 and 5 and from the
// open report's own file; the grid recomputed afterwards, worked out by hand.
#include <string>
#include <vector>

#include "addendum/extract.h"
#include "extract/extract_fixture.h"
#include "form/report_file.h"

namespace extract_test {
namespace {

constexpr int kSubjectFirst = 0;
constexpr int kTotalsFirst = 84, kTotalsLast = 96;

int table_a() { return form::grid_table_a(); }
int table_b() { return form::grid_table_b(); }

// The value comparable row j of a target column gets from a source column.
std::string expected_row(const std::vector<std::string>& source, int table, int first, int j,
                         bool adjustments, const form::FieldEntry& target) {
  if (!adjustments && target.type() == form::FIELD_RTEXT) return "";
  if (first != kSubjectFirst) return source[static_cast<std::size_t>(place(table, first + j))];
  if (form::kRowMap[j] < 0) return "";
  return source[static_cast<std::size_t>(place(table, form::kRowMap[j]))];
}

// Whether a grid value may differ after an extract into (table, first): the target column's
// rows, and the totals that both halves' recomputing writes.
bool may_change(int index, int table, int first) {
  for (int t : {table_a(), table_b()})
    for (int f = kTotalsFirst; f <= kTotalsLast; ++f)
      if (index == place(t, f)) return true;
  return index >= place(table, first) && index < place(table, first + form::kComparableFields);
}

struct CompCase {
  const char* name;
  const char* field;  // where the appraiser stands
  const char* number;
  const char* adjustments;
  bool source_b;  // the source column is in table O-Q
  int source_first;
  bool target_b;
  int target_first;
};

class OneComparable : public ExtractFixture, public ::testing::WithParamInterface<CompCase> {};

TEST_P(OneComparable, TakesTheSourceColumnIntoTheGridColumn) {
  const CompCase& c = GetParam();
  const std::vector<std::string> source = tagged_values("s");
  write_source("JONES.LND", source);
  set_open_values(tagged_values("o"));
  const int start = open(c.field);  // page drawing copies the subject into table O-Q
  form::state().current_field = start;
  const std::vector<std::string> before = open_values();
  answer({"jones", c.number, c.adjustments});
  form::extract_comps();
  EXPECT_EQ(keys.pending(), 0u);

  const int source_table = c.source_b ? table_b() : table_a();
  const int target_table = c.target_b ? table_b() : table_a();
  const bool adjustments = c.adjustments[0] == 'Y' || c.adjustments[0] == 'y';
  const form::FieldEntry* fields = form::value_tables[target_table].fields;
  for (int j = 0; j < form::kComparableFields; ++j) {
    const int f = c.target_first + j;
    EXPECT_EQ(open_value(target_table, f),
              expected_row(source, source_table, c.source_first, j, adjustments, fields[f]))
        << "row " << j;
  }
  const std::vector<std::string> after = open_values();
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (may_change(static_cast<int>(i), target_table, c.target_first)) continue;
    EXPECT_EQ(after[i], before[i]) << "place " << i;
  }
  // The column is on the screen: its sales price shows the new value.
  const form::FieldEntry& price = fields[c.target_first + 3];
  const std::string shown = open_value(target_table, c.target_first + 3);
  EXPECT_EQ(text_at(price.row, price.col, static_cast<int>(shown.size())), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneComparable,
    ::testing::Values(CompCase{"Comp1IntoComp1", "F-1-13", "1", "Y", false, 12, false, 12},
                      // Comparable 5 lies in the second table's second column.
                      CompCase{"Comp5IntoComp1", "F-1-13", "5", "Y", true, 36, false, 12},
                      CompCase{"SubjectIntoComp2", "G-1-37", "S", "Y", false, 0, false, 36},
                      CompCase{"Comp3WithoutAdjustments", "H-1-61", "3", "N", false, 60, false, 60},
                      CompCase{"Comp2IntoComp6", "Q-1-61", "2", "y", false, 36, true, 60},
                      CompCase{"LowerCaseSubjectWithoutAdjustments", "P-1-37", "s", "n", false, 0,
                               true, 36},
                      CompCase{"Comp4IntoComp3", "H-1-61", "4", "Y", true, 12, false, 60}),
    [](const auto& info) { return std::string(info.param.name); });

// All six from the subject's page: the comparable columns of both tables, the subject kept.
TEST_F(ExtractFixture, AllSixFromTheSubjectPage) {
  const std::vector<std::string> source = tagged_values("s");
  write_source("JONES.LND", source);
  const std::vector<std::string> before = tagged_values("o");
  set_open_values(before);
  open("E-1-1");
  answer({"JONES", "Y"});
  form::extract_comps();
  for (int t : {table_a(), table_b()}) {
    for (int f = 12; f < 84; ++f)
      EXPECT_EQ(open_value(t, f), source[static_cast<std::size_t>(place(t, f))]) << t << " " << f;
    for (int f = 0; f < 12; ++f)
      EXPECT_EQ(open_value(t, f), before[static_cast<std::size_t>(place(t, f))]);
  }
  EXPECT_TRUE(BoxKeys::showed(keys.question_rows, "Extract Adjustments (y/n):"));
}

// The subject's page takes all comparables, a comparable's page one; Esc gives up at once.
TEST_F(ExtractFixture, TitlesNameOneComparableOrAll) {
  set_open_values(tagged_values("o"));
  open("E-1-1");
  const std::vector<std::string> before = open_values();  // as drawing the page left them
  keys.add(key::kEsc);
  form::extract_comps();
  EXPECT_EQ(open_values(), before);
  open("F-1-13");
  keys.add(key::kEsc);
  form::extract_comps();
  ASSERT_EQ(keys.title_rows.size(), 2u);
  EXPECT_NE(keys.title_rows[0].find("Extract All Comps From Report"), std::string::npos);
  EXPECT_NE(keys.title_rows[1].find("Extract Comp From Report"), std::string::npos);
  EXPECT_EQ(keys.question_rows[1].substr(13, 12), "Report Name:");
}

// The subject's sales price is wider than a comparable's: a longer text is taken from its first
// character that is not a blank and cut at the comparable's width.
TEST_F(ExtractFixture, ALongerSubjectTextIsTakenFromItsFirstCharacterAndCut) {
  struct Case {
    const char* subject_price;
    const char* taken;
  } cases[] = {
      {"   123456789", "123456789"}, {"ABCDEFGHIJKL", "ABCDEFGHIJ"}, {"1234567", "1234567"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject_price);
    std::vector<std::string> source(form::kFieldCount);
    source[static_cast<std::size_t>(place(table_a(), 2))] = c.subject_price;
    write_source("JONES.LND", source);
    open("F-1-13");
    answer({"JONES", "S", "Y"});
    form::extract_comps();
    EXPECT_EQ(open_value(table_a(), 12 + 3), c.taken);
  }
}

// Comparable 1 of the source with a sales price of 100000 and the adjustments -5000, 10% and
// 12000, taken into comparable 2: the net adjustment 17000, gross 27.00 and net 17.00 percent,
// the indicated value 117000, and 10% brought to its amount; without adjustments the
// indicated value is the sales price.
TEST_F(ExtractFixture, TheGridIsRecomputedAsWorkedOutByHand) {
  std::vector<std::string> source(form::kFieldCount);
  auto at = [&](int f) -> std::string& {
    return source[static_cast<std::size_t>(place(table_a(), f))];
  };
  at(12 + 3) = "100000";
  at(12 + 7) = "-5000";
  at(12 + 9) = "10%";
  at(12 + 11) = "12000";
  write_source("JONES.LND", source);
  struct Case {
    const char* adjustments;
    const char* net;
    const char* gross_pct;
    const char* net_pct;
    const char* indicated;
  } cases[] = {{"Y", "   17000", "27.00", "17.00", "  117000"},
               {"N", "", "", "", "  100000"}};  // a zero total shows the zero text
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adjustments);
    form::clear_all_values();
    open("G-1-37");
    answer({"JONES", "1", c.adjustments});
    form::extract_comps();
    EXPECT_EQ(open_value(table_a(), 89), c.net);
    EXPECT_EQ(open_value(table_a(), 90), c.gross_pct);
    EXPECT_EQ(open_value(table_a(), 91), c.net_pct);
    EXPECT_EQ(open_value(table_a(), 92), c.indicated);
    if (c.adjustments[0] == 'Y') {
      EXPECT_EQ(open_value(table_a(), 36 + 9), "  10000");
    }
    const form::FieldEntry& indicated = form::value_tables[table_a()].fields[92];
    EXPECT_EQ(text_at(indicated.row, indicated.col, indicated.width), c.indicated);
  }
}

// Comparable 5 of the source (the second table's second column) with a sales price of 150000 and
// the adjustments -10% and 4000: net -11000, gross 12.67 and net -7.33 percent, the indicated
// value 139000, and -10% brought to -15000, into a column of either table; the totals are those
// of the target's table and show on its page.
TEST_F(ExtractFixture, EitherTableIsRecomputedAsWorkedOutByHand) {
  std::vector<std::string> source(form::kFieldCount);
  auto at = [&](int f) -> std::string& {
    return source[static_cast<std::size_t>(place(table_b(), f))];
  };
  at(36 + 3) = "150000";
  at(36 + 7) = "-10%";
  at(36 + 9) = "4000";
  write_source("JONES.LND", source);
  struct Case {
    const char* field;  // where the appraiser stands
    bool target_b;
    int first, totals;  // the target column and its net adjustment
  } cases[] = {{"Q-1-61", true, 60, 93}, {"F-1-13", false, 12, 85}, {"O-1-13", true, 12, 85}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    form::clear_all_values();
    open(c.field);
    answer({"JONES", "5", "Y"});
    form::extract_comps();
    const int table = c.target_b ? table_b() : table_a();
    EXPECT_EQ(open_value(table, c.first + 7), " -15000");
    EXPECT_EQ(open_value(table, c.totals), "  -11000");
    EXPECT_EQ(open_value(table, c.totals + 1), "12.67");
    EXPECT_EQ(open_value(table, c.totals + 2), "-7.33");
    EXPECT_EQ(open_value(table, c.totals + 3), "  139000");
    const form::FieldEntry* fields = form::value_tables[table].fields;
    for (int f = c.totals; f <= c.totals + 3; ++f) {
      const std::string shown = open_value(table, f);
      EXPECT_EQ(text_at(fields[f].row, fields[f].col, static_cast<int>(shown.size())), shown)
          << "field " << f;
    }
  }
}

// A version 3 report has no second table: its comparables 4 to 6 come empty.  A version 4
// report has every grid value.
TEST_F(ExtractFixture, OlderVersionsAreReadAsTheLoaderReadsThem) {
  const std::vector<std::string> source = tagged_values("s");
  std::vector<std::string> v3, v4;
  for (int i = 0; i < form::kFieldCount; ++i) {
    const std::string& v = source[static_cast<std::size_t>(i)];
    if (i != 286 && i != 288 && i < 346) v3.push_back(v);
    if (i < 603) v4.push_back(v);
  }
  write_data_file("OLD3.LND", report_bytes(3, v3));
  write_data_file("OLD4.LND", report_bytes(4, v4));
  struct Case {
    const char* name;
    const char* number;
    bool empty;
  } cases[] = {
      {"OLD3", "1", false}, {"OLD3", "5", true}, {"OLD4", "5", false}, {"OLD4", "2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " comparable " + c.number);
    set_open_values(tagged_values("o"));
    open("F-1-13");
    answer({c.name, c.number, "Y"});
    form::extract_comps();
    const int n = c.number[0] - '0';
    const int table = n <= 3 ? table_a() : table_b();
    const int first = 12 + 24 * ((n - 1) % 3);
    for (int j = 0; j < form::kComparableFields; ++j)
      EXPECT_EQ(open_value(table_a(), 12 + j),
                c.empty ? "" : source[static_cast<std::size_t>(place(table, first + j))])
          << j;
  }
}

// The open report's own file is a source like any other: the values it was last saved with.
TEST_F(ExtractFixture, TheOpenReportsOwnFileGivesItsSavedValues) {
  set_open_values(tagged_values("saved"));
  ASSERT_EQ(form::write_report_file("C:\\DATA\\SMITH.LND"), 0);
  const std::vector<std::string> saved = tagged_values("saved");
  set_open_values(tagged_values("o"));
  open("G-1-37");
  answer({"SMITH", "1", "Y"});
  form::extract_comps();
  for (int j = 0; j < form::kComparableFields; ++j)
    EXPECT_EQ(open_value(table_a(), 36 + j),
              saved[static_cast<std::size_t>(place(table_a(), 12 + j))]);
}

}  // namespace
}  // namespace extract_test
