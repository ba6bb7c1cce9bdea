// The search, the sort orders and the moves of the highlight.
#include "selector/selector_state.h"

#include <algorithm>
#include <iterator>

#include "selector/selector_layout.h"

namespace selector {
namespace {

// The name of each sort order, in the order of SortOrder, which is also the
// turn F2 takes them in.
constexpr const char* kOrderNames[] = {"last saved", "name", "address"};
// Ties the table to the last enumerator: next_order wraps at the table's size, so an order without
// a name would never come up.
static_assert(std::size(kOrderNames) == static_cast<std::size_t>(SortOrder::kAddress) + 1);

// Only a to z change; digits, signs and accented bytes compare as they are.
char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The search must come already folded, since only the text's side is folded here.
bool holds(const std::string& text, const std::string& folded_search) {
  if (folded_search.size() > text.size()) return false;
  auto it = std::search(text.begin(), text.end(), folded_search.begin(), folded_search.end(),
                        [](char a, char b) { return fold(a) == b; });
  return it != text.end();
}

// -1, 0 or 1 for two texts compared without regard to case.
int compare_folded(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned so that bytes above 127 sort after the letters and not before them.
    const unsigned char x = static_cast<unsigned char>(fold(a[i]));
    const unsigned char y = static_cast<unsigned char>(fold(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // Equal as far as the shorter goes, the shorter comes first: "12 Oak" before "12 OAK ST".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Whether a comes before b in the order (the defaults report before all).
bool before(const ReportEntry& a, const ReportEntry& b, SortOrder order) {
  if (a.defaults != b.defaults) return a.defaults;
  switch (order) {
    case SortOrder::kLastSaved:
      if (a.saved() != b.saved()) return a.saved() > b.saved();  // the newest first
      break;
    case SortOrder::kAddress:
      // Reports without an address go after those with one.
      if (a.address.empty() != b.address.empty()) return !a.address.empty();
      if (int c = compare_folded(a.address, b.address); c != 0) return c < 0;
      break;
    case SortOrder::kName:
      break;
  }
  // Settles ties of every order, such as two saves at the same time. Unlike the addresses, names
  // are compared with regard to case.
  return a.name < b.name;
}

void clamp(SelectorState& st) {
  const int rows = layout::kListRows;
  const int count = static_cast<int>(st.shown.size());
  st.current = std::clamp(st.current, 0, std::max(0, count - 1));
  if (st.current < st.top) st.top = st.current;
  // Scrolls just far enough: from top 0, a highlight at 20 gives top 4, and places 4 to 20 fill
  // the 17 rows.
  if (st.current >= st.top + rows) st.top = st.current - rows + 1;
  // Keeps the last page full: 40 reports allow a top of at most 23. An empty list ends with both
  // places at 0.
  st.top = std::clamp(st.top, 0, std::max(0, count - rows));
}

}  // namespace

SortOrder next_order(SortOrder order) {
  return static_cast<SortOrder>((static_cast<std::size_t>(order) + 1) % std::size(kOrderNames));
}

const char* order_name(SortOrder order) {
  const auto at = static_cast<std::size_t>(order);
  return at < std::size(kOrderNames) ? kOrderNames[at] : kOrderNames[0];
}

bool matches_search(const ReportEntry& entry, const std::string& search) {
  // Needed because `holds` finds an empty search only in a text that is not empty.
  if (search.empty()) return true;
  std::string folded = search;
  for (char& c : folded) c = fold(c);
  return holds(entry.name, folded) || holds(entry.file_number, folded) ||
         holds(entry.address, folded) || holds(entry.city, folded) || holds(entry.client, folded);
}

void refresh_view(SelectorState& st, const std::string& keep) {
  st.shown.clear();
  for (int i = 0; i < static_cast<int>(st.reports.size()); ++i) {
    if (matches_search(st.reports[static_cast<std::size_t>(i)], st.search)) st.shown.push_back(i);
  }
  // Only the indexes are sorted; `reports` keeps its order, and equal reports stay as listed.
  std::stable_sort(st.shown.begin(), st.shown.end(), [&](int a, int b) {
    return before(st.reports[static_cast<std::size_t>(a)], st.reports[static_cast<std::size_t>(b)],
                  st.order);
  });
  // `current` belonged to the old `shown`, so the highlight is found again by its exact name, with
  // the first row as the fallback.
  st.current = 0;
  for (int i = 0; i < static_cast<int>(st.shown.size()); ++i) {
    if (st.reports[static_cast<std::size_t>(st.shown[static_cast<std::size_t>(i)])].name == keep) {
      st.current = i;
    }
  }
  clamp(st);
}

ReportEntry* highlighted(SelectorState& st) {
  if (st.current < 0 || st.current >= static_cast<int>(st.shown.size())) return nullptr;
  // The pointer leads into `reports` and holds only until that vector is changed.
  return &st.reports[static_cast<std::size_t>(st.shown[static_cast<std::size_t>(st.current)])];
}

const ReportEntry* highlighted(const SelectorState& st) {
  // The cast does no harm because the other overload only reads the state.
  return highlighted(const_cast<SelectorState&>(st));
}

std::string highlighted_name(const SelectorState& st) {
  const ReportEntry* entry = highlighted(st);
  return entry != nullptr ? entry->name : std::string();
}

void move_highlight(SelectorState& st, int delta) {
  // May overshoot either end for a moment; clamp brings it back, so a whole page can be passed as
  // `delta`.
  st.current += delta;
  clamp(st);
}

}  // namespace selector
