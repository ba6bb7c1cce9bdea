// The file selector's state: the listed reports, the search text, the sort
// order, the reports shown and the highlighted one, the first row on the
// screen and the message of the moment; with the search and the sort.
#pragma once
#include <string>
#include <vector>

#include "selector/report_list.h"

namespace selector {

// The orders of the list, in the turn F2 takes them.
enum class SortOrder { kLastSaved, kName, kAddress };

// The longest search text.
constexpr std::size_t kMaxSearchLength = 30;

struct SelectorState {
  std::vector<ReportEntry> reports;  // as listed
  std::string search;
  SortOrder order = SortOrder::kLastSaved;
  std::vector<int> shown;  // indexes into reports, in the order shown
  int current = 0;         // place in `shown` of the highlighted report
  int top = 0;             // place in `shown` of the first row on the screen
  std::string message;     // shown on the message row until the next key

  void reset() { *this = SelectorState{}; }
};

// F2's next order: last saved, name, address, and round again.
SortOrder next_order(SortOrder order);
const char* order_name(SortOrder order);

// The report holds the search text (without regard to case) in its name,
// file number, property address, city or client.  An empty search matches.
bool matches_search(const ReportEntry& entry, const std::string& search);

// Builds `shown` from the search and the order: the defaults report first,
// then the others in the order.  The report named `keep` stays highlighted
// when it is shown; otherwise the first one is.  The list scrolls so that
// the highlight is on the screen.
void refresh_view(SelectorState& st, const std::string& keep);

// The highlighted report, or null when none is shown.
ReportEntry* highlighted(SelectorState& st);
const ReportEntry* highlighted(const SelectorState& st);
std::string highlighted_name(const SelectorState& st);

// Moves the highlight by `delta` rows, stopping at the first and the last
// report, and scrolls so that it stays among the rows on the screen.
void move_highlight(SelectorState& st, int delta);

}  // namespace selector
