// Printing a fully filled report: every field at its full width and a 300-line addendum, made
// into pages (each form page drawn by the module's page drawing) and rendered as a PDF.
// Reports the time per report, its pages and the bytes of the PDF.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "addendum/line_pool.h"
#include "addendum/sections.h"
#include "addendum/work_buffers.h"
#include "delivery/pdf_document.h"
#include "delivery/report_pages.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/host_block.h"

namespace {

constexpr int kAddendumLines = 300;

std::string words_of_width(std::size_t width) {
  static const char* const words[] = {"level",      "corner", "lot",       "with",
                                      "adequate",   "access", "and",       "public",
                                      "utilities;", "no",     "easements", "noted."};
  std::string text;
  for (int i = 0; text.size() < width; ++i) {
    text += words[i % 12];
    text += ' ';
  }
  text.resize(width);
  return text;
}

void fill_report() {
  static std::uint8_t segment[platform::kHostSegmentSize];
  platform::fill_default_host_segment(segment);
  platform::host().attach(segment);
  addendum::alloc_work_buffers();
  form::alloc_values();
  addendum::init_line_pool();
  std::snprintf(form::state().report_name, sizeof form::state().report_name, "SMITH.LND");
  for (int t = 0; t < form::kValueTableCount; ++t)
    for (int f = 0; !form::value_tables[t].fields[f].is_end(); ++f) {
      const unsigned width = form::value_tables[t].fields[f].width;
      std::snprintf(form::table_values(t)[f], width + 1u, "%s", words_of_width(width).c_str());
    }
  // The lines spread over the sections, 78 columns each.
  for (int i = 0; i < kAddendumLines; ++i) {
    const int n = addendum::alloc_line();
    std::snprintf(addendum::line(n).text, addendum::kLineTextSize, "%s",
                  words_of_width(addendum::kLineWidth).c_str());
    addendum::line(n).flags = i % 5 == 4 ? addendum::LINE_PARA_END : 0;
    addendum::append_line(i % addendum::kSectionCount, n);
  }
}

void BM_PrintFilledReport(benchmark::State& state) {
  fill_report();
  delivery::PdfOptions options;
  options.title = "Land Appraisal Report SMITH.LND";
  options.footer_name = "SMITH.LND";
  std::size_t pages = 0, bytes = 0;
  for (auto _ : state) {
    const std::vector<delivery::PrintedPage> printed =
        delivery::report_pages(delivery::PageChoice{});
    std::string error;
    const std::string pdf = delivery::render_pdf(printed, options, &error);
    if (pdf.empty()) state.SkipWithError(error.c_str());
    pages = printed.size();
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PrintFilledReport)->Unit(benchmark::kMillisecond);

}  // namespace
