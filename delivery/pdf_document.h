// The PDF of a printed report: one printed page per sheet of A4 or Letter paper, text in DejaVu
// Sans Mono on a grid of the page's columns (80, or more for a wider page), box-drawing characters
// as lines that join from cell to cell, values black, labels and frames grey, the report name and
// page number at the foot.
#pragma once
#include <string>
#include <vector>

#include "delivery/printed_page.h"
#include "platform/paper.h"

namespace delivery {

struct PdfOptions {
  platform::Paper paper = platform::Paper::letter;
  std::string title;        // the document's title
  std::string footer_name;  // shown at the foot of every sheet beside the page number
};

// The PDF file's bytes; empty, with the reason in *error, when it could not be made.
std::string render_pdf(const std::vector<PrintedPage>& pages, const PdfOptions& options,
                       std::string* error);

}  // namespace delivery
