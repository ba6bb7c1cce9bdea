// The search as the user types, the three sort orders, the highlight kept across both, and
// the moves of the highlight with the scrolling list.
#include "selector/selector_state.h"

#include <gtest/gtest.h>

#include "selector/selector_layout.h"

namespace {

using selector::ReportEntry;
using selector::SelectorState;
using selector::SortOrder;

ReportEntry report(const char* name, const char* number, const char* address, const char* city,
                   const char* client, std::uint16_t date, std::uint16_t time = 0) {
  ReportEntry e;
  e.name = name;
  e.file_number = number;
  e.address = address;
  e.city = city;
  e.client = client;
  e.date = date;
  e.time = time;
  return e;
}

SelectorState sample() {
  SelectorState st;
  ReportEntry defaults = report("DEFAULTS.LND", "", "", "", "", 0);
  defaults.defaults = true;
  st.reports = {
      defaults,
      report("SMITH.LND", "2024-001", "123 Maple Street", "Springfield", "First National", 100),
      report("JONES.LND", "2024-002", "45 Oak Avenue", "Shelbyville", "Acme Mortgage", 300),
      report("ADAMS.LND", "2023-117", "", "Capital City", "", 200),
      report("BAKER.LND", "2024-003", "9 maple court", "Ogdenville", "Acme Mortgage", 300, 5),
  };
  return st;
}

std::vector<std::string> shown(const SelectorState& st) {
  std::vector<std::string> out;
  for (int i : st.shown) out.push_back(st.reports[static_cast<std::size_t>(i)].name);
  return out;
}

TEST(SelectorSearch, EachFieldWithoutRegardToCase) {
  const struct {
    const char* search;
    std::vector<std::string> names;
  } cases[] = {
      {"", {"DEFAULTS.LND", "BAKER.LND", "JONES.LND", "ADAMS.LND", "SMITH.LND"}},
      {"MAPLE", {"BAKER.LND", "SMITH.LND"}},  // the address, either case
      {"maple s", {"SMITH.LND"}},             // blanks count
      {"shelby", {"JONES.LND"}},              // the city
      {"acme", {"BAKER.LND", "JONES.LND"}},   // the client
      {"2023", {"ADAMS.LND"}},                // the file number
      {"jon", {"JONES.LND"}},                 // the name
      {"defaults", {"DEFAULTS.LND"}},         // the defaults report like any other
      {".lnd", {"DEFAULTS.LND", "BAKER.LND", "JONES.LND", "ADAMS.LND", "SMITH.LND"}},
      {"elm", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    SelectorState st = sample();
    st.search = c.search;
    selector::refresh_view(st, "");
    EXPECT_EQ(shown(st), c.names);
  }
}

TEST(SelectorSort, EachOrderKeepsTheDefaultsReportFirst) {
  const struct {
    SortOrder order;
    std::vector<std::string> names;
  } cases[] = {
      // The newest first; BAKER was saved later on the same day as JONES.
      {SortOrder::kLastSaved, {"DEFAULTS.LND", "BAKER.LND", "JONES.LND", "ADAMS.LND", "SMITH.LND"}},
      {SortOrder::kName, {"DEFAULTS.LND", "ADAMS.LND", "BAKER.LND", "JONES.LND", "SMITH.LND"}},
      // Without regard to case; a report without an address comes last.
      {SortOrder::kAddress, {"DEFAULTS.LND", "SMITH.LND", "JONES.LND", "BAKER.LND", "ADAMS.LND"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(selector::order_name(c.order));
    SelectorState st = sample();
    st.order = c.order;
    selector::refresh_view(st, "");
    EXPECT_EQ(shown(st), c.names);
  }
  EXPECT_EQ(selector::next_order(SortOrder::kLastSaved), SortOrder::kName);
  EXPECT_EQ(selector::next_order(SortOrder::kName), SortOrder::kAddress);
  EXPECT_EQ(selector::next_order(SortOrder::kAddress), SortOrder::kLastSaved);
  EXPECT_EQ(SelectorState{}.order, SortOrder::kLastSaved);
}

TEST(SelectorView, TheHighlightStaysOnItsReportWhileItIsShown) {
  SelectorState st = sample();
  selector::refresh_view(st, "JONES.LND");
  EXPECT_EQ(selector::highlighted_name(st), "JONES.LND");
  st.order = SortOrder::kName;
  selector::refresh_view(st, selector::highlighted_name(st));
  EXPECT_EQ(selector::highlighted_name(st), "JONES.LND");
  st.search = "acme";
  selector::refresh_view(st, selector::highlighted_name(st));
  EXPECT_EQ(selector::highlighted_name(st), "JONES.LND");
  st.search = "maple";  // JONES is not shown: the first one is highlighted
  selector::refresh_view(st, selector::highlighted_name(st));
  EXPECT_EQ(selector::highlighted_name(st), "BAKER.LND");
  st.search = "elm";
  selector::refresh_view(st, selector::highlighted_name(st));
  EXPECT_EQ(selector::highlighted(st), nullptr);
  EXPECT_EQ(selector::highlighted_name(st), "");
  selector::move_highlight(st, 1);  // nothing to move in
  EXPECT_EQ(selector::highlighted(st), nullptr);
}

TEST(SelectorView, MovesStopAtTheEndsAndTheListScrolls) {
  SelectorState st;
  for (int i = 0; i < 40; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "R%02d.LND", i);
    st.reports.push_back(report(name, "", "", "", "", 0));
  }
  st.order = SortOrder::kName;
  selector::refresh_view(st, "");
  const int rows = selector::layout::kListRows;
  const struct {
    int delta;
    int current, top;
  } moves[] = {
      {-1, 0, 0},                  // nothing above the first
      {rows - 1, rows - 1, 0},     // the last row on the screen
      {1, rows, 1},                // one more scrolls by one
      {rows, 2 * rows, rows + 1},  // a page
      {1000, 39, 40 - rows},       // End
      {-1, 38, 40 - rows},
      {-1000, 0, 0},  // Home
  };
  for (const auto& m : moves) {
    selector::move_highlight(st, m.delta);
    EXPECT_EQ(st.current, m.current) << "after " << m.delta;
    EXPECT_EQ(st.top, m.top) << "after " << m.delta;
  }
  // A search that leaves fewer reports pulls the list back into the screen.
  selector::move_highlight(st, 1000);
  st.search = "R3";
  selector::refresh_view(st, selector::highlighted_name(st));
  EXPECT_EQ(st.top, 0);
  EXPECT_EQ(selector::highlighted_name(st), "R39.LND");
}

}  // namespace
