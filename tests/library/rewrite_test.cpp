// Sorting, renumbering and searching a library file in memory: the orders the exchange sorts
// give, empty documents dropped, and the search from a document on.
#include <gtest/gtest.h>

#include "library/library_rewrite.h"
#include "library_fixture.h"

namespace library_test {
namespace {

library::DocumentFile file_of(const std::vector<Doc>& docs) {
  const std::string b = library_bytes(docs);
  return library::DocumentFile::from_bytes(library::Bytes(b.begin(), b.end()));
}

std::string bytes_of(const library::FileBuilder& built) {
  return std::string(built.bytes().begin(), built.bytes().end());
}

struct SortCase {
  const char* name;
  std::vector<Doc> docs;
  int width;
  std::vector<Doc> sorted;
};

class Sort : public ::testing::TestWithParam<SortCase> {};

TEST_P(Sort, GivesTheOrderOfTheExchangeSorts) {
  const SortCase& c = GetParam();
  EXPECT_EQ(bytes_of(library::sorted(file_of(c.docs), c.width)), library_bytes(c.sorted));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Sort,
    ::testing::Values(
        SortCase{"TheExample",
                 {{"beta"}, {"Alpha"}, {"alpine"}, {"", "", "", ""}, {"Beach"}},
                 30,
                 {{"Alpha"}, {"alpine"}, {"Beach"}, {"beta"}}},
        // The key is the first character of the first line that holds text.
        SortCase{"FirstNonEmptyLine", {{"", "zebra"}, {"apple"}}, 30, {{"apple"}, {"", "zebra"}}},
        SortCase{"CaseIsNotRegarded",
                 {{"MIDDLE"}, {"middle age"}, {"Mid"}},
                 30,
                 {{"Mid"}, {"MIDDLE"}, {"middle age"}}},
        // Texts that compare equal stay in the order the exchanges leave them: the selection
        // of the first pass moves "b2" behind "b1" here.
        SortCase{"EqualKeysFromTheFirstPass",
                 {{"b1"}, {"a"}, {"b2"}, {"a"}},
                 0,
                 {{"a"}, {"a"}, {"b2"}, {"b1"}}},
        // Only width + 1 characters are compared: beyond them the texts count as equal.
        SortCase{"ComparedOverTheFieldWidth", {{"abcz"}, {"abca"}}, 2, {{"abcz"}, {"abca"}}},
        SortCase{"ComparedBeyondWithAWiderField", {{"abcz"}, {"abca"}}, 3, {{"abca"}, {"abcz"}}},
        SortCase{"OnlyEmptyDocuments", {{""}, {}}, 30, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Renumber, DropsEmptyDocumentsAndKeepsTheOrder) {
  const auto built =
      library::renumbered(file_of({{"one"}, {"", "", "", ""}, {"three", "x"}, {}, {"", "five"}}));
  EXPECT_EQ(built.count(), 3);
  EXPECT_EQ(bytes_of(built), library_bytes({{"one"}, {"three", "x"}, {"", "five"}}));
}

TEST(Find, LooksForTheTextInCapitalsFromTheDocumentAfter) {
  const auto f = file_of({{"Corner lot"}, {"road", "Acreage tract"}, {"no"}, {"ACRE"}});
  int last = 0;
  EXPECT_EQ(library::find_text(f, 0, "ACRE", &last), 2);
  EXPECT_EQ(last, 2);
  EXPECT_EQ(library::find_text(f, 2, "ACRE", &last), 4);
  EXPECT_EQ(library::find_text(f, 4, "ACRE", &last), 0);
  EXPECT_EQ(library::find_text(f, 0, "LOT", &last), 1);
  EXPECT_EQ(library::find_text(f, 0, "", &last), 0);
}

}  // namespace
}  // namespace library_test
