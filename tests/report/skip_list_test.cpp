// Skip lists built from the report's and the addendum's upgrade tables.
#include "addendum/skip_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "form/report_file.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Builds skip lists from upgrade tables and checks them as plain position and count pairs. A pair
// names a run of values, in current-layout positions, that an older file lacks. build makes a
// list, copies it and frees it, while the take tests walk the positions as a reader of such a file
// would.
Pairs pairs_of(addendum::SkipPair* list) {
  Pairs out;
  for (addendum::SkipPair* p = list; p != nullptr; p = p->next)
    out.emplace_back(p->position, p->count);
  return out;
}

// The pairs are copied out before the list is freed; free_skip_list must also null the caller's
// pointer.
Pairs build(int version, int current, const addendum::UpgradeRow* table) {
  addendum::SkipPair* list = addendum::build_skip_list(version, current, table);
  Pairs out = pairs_of(list);
  addendum::free_skip_list(&list);
  EXPECT_EQ(list, nullptr);
  return out;
}

// A row gives a version, a position in that version's layout and a count; the zero row ends the
// table. The value inserted at 0 shifts the second row from 6 to 7.
const addendum::UpgradeRow kAddendumTable[] = {{1, 0, 1}, {1, 6, 2}, {0, 0, 0}};

struct SkipCase {
  const char* name;
  const addendum::UpgradeRow* table;
  int version, current;
  Pairs expected;
};

// Versions without rows, and versions at or above the current one, give an empty list.
TEST(SkipList, PairsInCurrentLayout) {
  const SkipCase cases[] = {
      {"report v3", form::report_upgrade_table, 3, 5, {{286, 1}, {288, 1}, {346, 257}, {603, 20}}},
      {"report v4", form::report_upgrade_table, 4, 5, {{603, 20}}},
      {"report v5 is current", form::report_upgrade_table, 5, 5, {}},
      {"report v1", form::report_upgrade_table, 1, 5, {}},
      {"report v2", form::report_upgrade_table, 2, 5, {}},
      {"report v6", form::report_upgrade_table, 6, 5, {}},
      {"report v0", form::report_upgrade_table, 0, 5, {}},
      {"report v255", form::report_upgrade_table, 255, 5, {}},
      {"addendum v1", kAddendumTable, 1, 2, {{0, 1}, {7, 2}}},
      {"addendum v2 is current", kAddendumTable, 2, 2, {}},
  };
  for (const SkipCase& c : cases)
    EXPECT_EQ(build(c.version, c.current, c.table), c.expected) << c.name;
}

// The run of 20 at 603 drops out because its row belongs to version 4, which is no longer below
// the current version.
TEST(SkipList, RowsOfLaterVersionsOnlyWhenBelowCurrent) {
  // Read as if version 4 were current, a version 3 file lacks only its own rows.
  EXPECT_EQ(build(3, 4, form::report_upgrade_table), (Pairs{{286, 1}, {288, 1}, {346, 257}}));
}

TEST(SkipList, PairsAreSortedWhateverTheTableOrder) {
  const addendum::UpgradeRow table[] = {{1, 10, 2}, {1, 3, 1}, {0, 0, 0}};
  // Row 0 moves past row 1's insertion in front of it.
  EXPECT_EQ(build(1, 2, table), (Pairs{{3, 1}, {11, 2}}));
}

// Positions must be asked for in rising order, since the list is used up from its front. The
// counts 1, 1, 257 and 20 add up to 279; the run from 346 ends at 602, right before the one at
// 603.
TEST(SkipList, TakeConsumesCountsInOrder) {
  addendum::SkipPair* list = addendum::build_skip_list(3, 5, form::report_upgrade_table);
  std::vector<int> missing;
  for (int pos = 0; pos < 623; ++pos)
    if (addendum::skip_list_take(&list, pos)) missing.push_back(pos);
  EXPECT_EQ(list, nullptr);
  ASSERT_EQ(missing.size(), 279u);
  EXPECT_EQ(missing[0], 286);
  EXPECT_EQ(missing[1], 288);
  EXPECT_EQ(missing[2], 346);
  EXPECT_EQ(missing[258], 602);
  EXPECT_EQ(missing[259], 603);
  EXPECT_EQ(missing.back(), 622);
}

// A null list is what a file in the current layout gets, so both calls must accept it.
TEST(SkipList, TakeOnEmptyListReadsEverything) {
  addendum::SkipPair* list = nullptr;
  EXPECT_FALSE(addendum::skip_list_take(&list, 0));
  addendum::free_skip_list(&list);
  EXPECT_EQ(list, nullptr);
}

}  // namespace
