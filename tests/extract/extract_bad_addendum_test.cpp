// A source report whose addendum file is there but does not read whole is refused wherever its
// sections are wanted, with "Error...Incompatible or Bad Addendum!": the open report keeps every
// value, every line of its addendum and the screen exactly as they were, also when fields of the
// page had been copied before the question; without the sections the fields come all the same.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "addendum/extract.h"
#include "extract/extract_fixture.h"

namespace extract_test {
namespace {

using Texts = std::vector<std::string>;

struct Damage {
  const char* name;
  std::function<std::string(std::string)> damage;  // the good file's bytes to the damaged ones
};

const Damage kDamages[] = {
    {"CutShortAt40Bytes", [](std::string b) { return b.substr(0, 40); }},
    {"LastByteMissing", [](std::string b) { return b.substr(0, b.size() - 1); }},
    {"RecordNoLineCanHold",
     [](std::string b) {
       b[1] = static_cast<char>(200);  // the length byte of the first record
       return b;
     }},
    {"BytesAfterTheLastSection", [](std::string b) { return b + "x"; }},
    {"NoVersionByte", [](std::string) { return std::string(); }},
    {"LongerThanAnyAddendum",
     [](std::string b) { return b + std::string(addendum::kMaxAddendumFileBytes, '\0'); }},
};

// Where Alt-X is pressed, the answers typed into the box (each with Enter) and the extract.
struct Entry {
  const char* name;
  const char* field;
  std::vector<const char*> answers;
  std::function<void()> run;
};

void in_section_editor(int col) {
  const int section = addendum::section_of_code("R-1-1");
  form::extract_addendum_section(section, addendum::section_first(section), col);
}

const Entry kEntries[] = {
    // Page A: A-1-1 to A-1-7 are copied before the question at A-1-8.
    {"PageA", "A-1-3", {"JONES", "Y"}, [] { form::extract_section(); }},
    // Page B on view at B-1: all of B-1 and B-2 are copied and drawn before B-3-1 asks.
    {"PageB", "B-1-1", {"JONES", "Y"}, [] { form::extract_section(); }},
    {"PageR", "R-1-1", {"JONES", "Y"}, [] { form::extract_section(); }},
    {"Replace", "R-1-1", {"JONES", "R"}, [] { in_section_editor(0); }},
    {"Append", "R-1-1", {"JONES", "A"}, [] { in_section_editor(0); }},
    {"Insert", "R-1-1", {"JONES", "I"}, [] { in_section_editor(4); }},
};

class BadAddendum : public ExtractFixture {
 protected:
  void SetUp() override {
    ExtractFixture::SetUp();
    write_source("JONES.LND", tagged_values("s"));
    // The source's addendum: two lines of its own in every section.
    for (int s = 0; s < addendum::kSectionCount; ++s)
      set_section(s, {"source line one of " + std::to_string(s), "source line two"});
    ASSERT_EQ(addendum::save_addendum("JONES.LND"), 0);
    // The open report's own addendum: eight lines in every section.
    for (int s = 0; s < addendum::kSectionCount; ++s) {
      Texts own;
      for (int i = 0; i < 8; ++i) own.push_back("own line " + std::to_string(i));
      set_section(s, own);
    }
  }
  static std::vector<Texts> all_sections() {
    std::vector<Texts> out;
    for (int s = 0; s < addendum::kSectionCount; ++s) out.push_back(section_lines(s));
    return out;
  }
  std::filesystem::path source_addendum() const { return dir_ / "ADDENDUM" / "JONES.LNA"; }
  void damage_source_addendum(const Damage& d) const {
    const std::string good = test_support::read_host_file(source_addendum().string());
    ASSERT_GT(good.size(), 40u);
    test_support::write_host_file(source_addendum().string(), d.damage(good));
  }
};

class AddendumRefused : public BadAddendum,
                        public ::testing::WithParamInterface<std::tuple<Damage, Entry>> {};

TEST_P(AddendumRefused, TheOpenReportAndItsAddendumStayAsTheyWere) {
  const Damage& d = std::get<0>(GetParam());
  const Entry& e = std::get<1>(GetParam());
  damage_source_addendum(d);
  open(e.field);
  const std::vector<std::string> values = open_values();
  const std::vector<std::vector<std::string>> sections = all_sections();
  const std::string screen = screen_bytes();
  for (const char* a : e.answers) answer({a});
  keys.add('x');  // the key the message waits for
  e.run();
  EXPECT_EQ(keys.pending(), 0u);
  EXPECT_EQ(keys.question_rows.back().substr(22, 37), "Error...Incompatible or Bad Addendum!");
  EXPECT_EQ(open_values(), values);
  EXPECT_EQ(all_sections(), sections);
  EXPECT_EQ(screen_bytes(), screen);
}

INSTANTIATE_TEST_SUITE_P(Sources, AddendumRefused,
                         ::testing::Combine(::testing::ValuesIn(kDamages),
                                            ::testing::ValuesIn(kEntries)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// Answered N, the damaged addendum is never needed: page A's fields are the source's, and no
// section changes.
TEST_F(BadAddendum, WithoutTheSectionsTheFieldsComeAllTheSame) {
  damage_source_addendum(kDamages[0]);
  open("A-1-3");
  const std::vector<std::vector<std::string>> sections = all_sections();
  answer({"JONES", "N"});
  form::extract_section();
  EXPECT_EQ(keys.pending(), 0u);
  EXPECT_FALSE(BoxKeys::showed(keys.question_rows, "Bad Addendum"));
  const std::vector<std::string> source = tagged_values("s");
  const int table = form::value_table_of_row(form::screen_row('A', 0));
  for (int f = 0; f < form::field_count(form::value_tables[table].fields); ++f)
    EXPECT_EQ(open_value(table, f), source[static_cast<std::size_t>(place(table, f))]) << f;
  EXPECT_EQ(all_sections(), sections);
}

// A sound addendum of the same report is taken as before: the section of R-1-1 becomes the
// source's, the other sections stay.
TEST_F(BadAddendum, ASoundAddendumIsTaken) {
  open("R-1-1");
  std::vector<std::vector<std::string>> expected = all_sections();
  const int section = addendum::section_of_code("R-1-1");
  expected[static_cast<std::size_t>(section)] = {"source line one of " + std::to_string(section),
                                                 "source line two"};
  answer({"JONES", "Y"});
  form::extract_section();
  EXPECT_EQ(keys.pending(), 0u);
  EXPECT_EQ(all_sections(), expected);
}

}  // namespace
}  // namespace extract_test
