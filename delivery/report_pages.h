// The pages of a printed report: the pages of the form that hold values, one screen each, then
// the addendum sections that hold text, each on sheets of its own.
#pragma once
#include <vector>

#include "delivery/printed_page.h"

namespace delivery {

// Rows of an addendum page: a heading, the section's title and up to kAddendumLinesPerPage
// lines of its text.
constexpr int kAddendumPageRows = 50;
constexpr int kAddendumFirstTextRow = 5;
constexpr int kAddendumLinesPerPage = kAddendumPageRows - kAddendumFirstTextRow;
constexpr int kAddendumTextColumn = 1;  // as in the section editor

struct PageChoice {
  bool all_pages = false;  // also the pages of the form without a value
};

// One page per value table that holds a value (every value table with all_pages), in the
// order of the screens; the grid pages E to H, and O to Q, show one table and print once.
std::vector<PrintedPage> form_pages(const PageChoice& choice);

// The pages of the addendum sections that have lines to print, in section order.
std::vector<PrintedPage> addendum_pages();

// The whole report: form_pages followed by addendum_pages.
std::vector<PrintedPage> report_pages(const PageChoice& choice);

}  // namespace delivery
