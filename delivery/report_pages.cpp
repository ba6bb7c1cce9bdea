// Choosing and building the pages of a printed report.
#include "delivery/report_pages.h"

#include <cstring>
#include <string>

#include "addendum/line_pool.h"
#include "addendum/sections.h"
#include "delivery/field_values.h"
#include "delivery/form_page_capture.h"
#include "delivery/grid_print_layout.h"
#include "form/page_draw.h"
#include "form/screen_tables.h"

namespace delivery {

namespace {

constexpr char kReportTitle[] = "Land Appraisal Report";
constexpr int kReportTitleColumn = 29;
constexpr char kAddendumTitle[] = "ADDENDUM";
constexpr int kAddendumTitleRow = 1;
constexpr int kSectionTitleRow = 3;
constexpr std::size_t kTitleNameOffset = 3;  // past the menu key and the has-text mark

// Builds an addendum sheet with its headings and no text yet. The report name ends at the right
// edge: 12 characters start at column 68 and fill up to 79. The 8 letters of ADDENDUM start at (80
// - 8) / 2 = 36.
PrintedPage addendum_page(const std::string& section_title, bool continued) {
  PrintedPage page;
  page.rows.resize(kAddendumPageRows);
  const std::string name = form::shown_report_name();
  page.put(0, kReportTitleColumn, kReportTitle, Ink::label);
  page.put(0, kPageColumns - static_cast<int>(name.size()), name, Ink::label);
  page.put(kAddendumTitleRow, (kPageColumns - static_cast<int>(std::strlen(kAddendumTitle))) / 2,
           kAddendumTitle, Ink::label);
  page.put(kSectionTitleRow, kAddendumTextColumn,
           continued ? section_title + " (continued)" : section_title, Ink::label);
  return page;
}

// The lines of a section that print: every line but the ruler lines, up to the last line
// with text.
std::vector<std::string> print_lines(int section) {
  std::vector<std::string> lines;
  const int count = addendum::count_print_lines(section);
  // Ruler lines use up a step but do not count towards the lines wanted. The limit of kPoolLines
  // steps ends the walk even if the links form a loop.
  for (int cur = addendum::section_first(section), steps = 0;
       addendum::valid_line(cur) && static_cast<int>(lines.size()) < count &&
       steps < addendum::kPoolLines;
       cur = addendum::line(cur).next, ++steps) {
    const addendum::AddendumLine& l = addendum::line(cur);
    if (l.flags & addendum::LINE_RULER) continue;
    // The length stops at kLineWidth, so a line that fills its whole width needs no null within
    // it.
    lines.emplace_back(l.text, strnlen(l.text, addendum::kLineWidth));
  }
  return lines;
}

}  // namespace

// Walks the screen rows and lets the first row of each value table stand for it; rows without a
// table are passed over.
std::vector<PrintedPage> form_pages(const PageChoice& choice) {
  std::vector<PrintedPage> pages;
  bool printed[form::kValueTableCount] = {};
  for (int row = 0; row < form::kScreenCount; ++row) {
    const int table = form::value_table_of_row(row);
    if (table < 0 || printed[table]) continue;
    // Marked before the value test, so a table without values is also settled at its first row and
    // not looked at again.
    printed[table] = true;
    if (!choice.all_pages && !table_holds_value(table)) continue;
    PrintedPage page = capture_form_page(row);
    // Works on the captured page in place, so it has to follow the capture.
    lay_out_grid_for_print(page, row);
    pages.push_back(std::move(page));
  }
  return pages;
}

std::vector<PrintedPage> addendum_pages() {
  std::vector<PrintedPage> pages;
  // Without a line pool there are no chains to walk, and the report consists of its form pages
  // alone.
  if (addendum::pool_state().lines == nullptr) return pages;
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    const std::vector<std::string> lines = print_lines(s);
    const std::string title = addendum::section_table[s].title + kTitleNameOffset;
    for (std::size_t first = 0; first < lines.size(); first += kAddendumLinesPerPage) {
      PrintedPage page = addendum_page(title, first > 0);
      for (std::size_t i = first; i < lines.size() && i < first + kAddendumLinesPerPage; ++i)
        page.put(kAddendumFirstTextRow + static_cast<int>(i - first), kAddendumTextColumn, lines[i],
                 Ink::value);
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

std::vector<PrintedPage> report_pages(const PageChoice& choice) {
  std::vector<PrintedPage> pages = form_pages(choice);
  std::vector<PrintedPage> addendum = addendum_pages();
  pages.insert(pages.end(), std::make_move_iterator(addendum.begin()),
               std::make_move_iterator(addendum.end()));
  return pages;
}

}  // namespace delivery
