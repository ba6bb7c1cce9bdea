// A source that cannot be read whole as a report of this form is refused by every extract with
// "Error...Incompatible or Bad Report!", and the open report keeps every value, its addendum and
// the screen exactly as they were: nothing of a damaged source is ever copied.
#include <functional>
#include <string>
#include <vector>

#include "addendum/extract.h"
#include "extract/extract_fixture.h"

namespace extract_test {
namespace {

struct Damage {
  const char* name;
  std::function<std::string(std::string)> damage;  // the good file's bytes to the damaged ones
};

std::string cut(std::string bytes, std::size_t n) { return bytes.substr(0, bytes.size() - n); }
std::string with_byte(std::string bytes, std::size_t at, char c) {
  bytes[at] = c;
  return bytes;
}

const Damage kDamages[] = {
    {"CutShort", [](std::string b) { return cut(b, 50); }},
    {"LastZeroByteMissing", [](std::string b) { return cut(b, 1); }},
    {"HeaderOnly", [](std::string b) { return b.substr(0, 128); }},
    {"ShorterThanTheHeader", [](std::string b) { return b.substr(0, 60); }},
    {"NoMarker", [](std::string b) { return with_byte(b, 128, 'x'); }},
    {"AnotherForm", [](std::string b) { return with_byte(b, 2, 'X'); }},
    {"Version2", [](std::string b) { return with_byte(b, 6, 2); }},
    {"Version6", [](std::string b) { return with_byte(b, 6, 6); }},
    {"Empty", [](std::string) { return std::string(); }},
    {"NotAReport", [](std::string) { return std::string("Dear Sir, ...\r\n"); }},
};

struct Entry {
  const char* name;
  const char* field;                 // where Alt-X is pressed
  std::vector<const char*> answers;  // typed into the box, each with Enter
  std::function<void()> run;
};

const Entry kEntries[] = {
    {"Comparable", "F-1-13", {"JONES", "1", "Y"}, [] { form::extract_comps(); }},
    {"AllComparables", "E-1-1", {"JONES", "N"}, [] { form::extract_comps(); }},
    {"Section", "A-1-3", {"JONES"}, [] { form::extract_section(); }},
    {"AddendumSection",
     "A-1-3",
     {"JONES", "R"},
     [] {
       const int section = addendum::section_of_code("A-1-8");
       form::extract_addendum_section(section, addendum::section_first(section), 0);
     }},
};

class Refused : public ExtractFixture,
                public ::testing::WithParamInterface<std::tuple<Damage, Entry>> {};

TEST_P(Refused, TheOpenReportStaysAsItWas) {
  const Damage& d = std::get<0>(GetParam());
  const Entry& e = std::get<1>(GetParam());
  write_data_file("JONES.LND", d.damage(report_bytes(5, tagged_values("s"))));
  set_open_values(tagged_values("o"));
  open(e.field);
  const std::vector<std::string> before = open_values();
  std::vector<std::string> sections;
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    char* text = addendum::line(addendum::section_first(s)).text;
    std::snprintf(text, addendum::kLineTextSize, "own text %d", s);
    sections.emplace_back(text);
  }
  const std::string screen = screen_bytes();
  for (const char* a : e.answers) answer({a});
  keys.add('x');  // the key the message waits for
  e.run();
  EXPECT_EQ(keys.pending(), 0u);
  EXPECT_TRUE(BoxKeys::showed(keys.question_rows, "Error...Incompatible or Bad Report!"));
  EXPECT_EQ(keys.question_rows.back().substr(22, 35), "Error...Incompatible or Bad Report!");
  EXPECT_EQ(open_values(), before);
  for (int s = 0; s < addendum::kSectionCount; ++s)
    EXPECT_EQ(addendum::line(addendum::section_first(s)).text,
              sections[static_cast<std::size_t>(s)]);
  EXPECT_EQ(screen_bytes(), screen);
}

INSTANTIATE_TEST_SUITE_P(Sources, Refused,
                         ::testing::Combine(::testing::ValuesIn(kDamages),
                                            ::testing::ValuesIn(kEntries)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace extract_test
