// How long the file selector takes to list a data directory of 1,000 reports (each read
// with the module's reader to its end), and to narrow and sort that list for one typed key.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addendum/work_buffers.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"
#include "selector/report_list.h"
#include "selector/selector_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int kReports = 1000;

// A report with every value filled as an appraiser's would be: a text in each field, cut to
// its width.
std::string filled_report(int n) {
  std::string out(form::kReportHeaderSize, '\0');
  std::memcpy(out.data(), form::kReportFormCode, 4);
  out[form::rh::kVersion] = form::kReportVersion;
  out += static_cast<char>(form::kReportMarker);
  std::uint8_t sum = 0;
  int index = 0;
  for (const form::ValueTable& table : form::value_tables) {
    for (const form::FieldEntry* f = table.fields; !f->is_end(); ++f, ++index) {
      std::string v = index == 2
                          ? std::to_string(n) + " Maple Street"
                          : "Value " + std::to_string(index) + " of report " + std::to_string(n);
      v = v.substr(0, f->width);
      for (char c : v) sum = static_cast<std::uint8_t>(sum + form::check_contribution(c));
      out += v;
      out += '\0';
    }
  }
  out[form::rh::kCheckByte] = static_cast<char>(form::check_byte_of(sum));
  return out;
}

// A workspace of kReports reports mapped as drive C:, for the life of the program.
struct Workspace {
  Workspace() {
    char pattern[] = "/tmp/selector_bench_XXXXXX";
    dir = mkdtemp(pattern);
    fs::create_directories(dir + "/DATA");
    fs::create_directories(dir + "/DEFAULTS");
    for (int i = 0; i < kReports; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "/DATA/R%04d.LND", i);
      std::ofstream(dir + name, std::ios::binary) << filled_report(i);
    }
    platform::fill_default_host_segment(segment);
    std::uint8_t* block = segment + platform::kHostHeaderSize;
    std::strcpy(reinterpret_cast<char*>(block + platform::hb::kDataDrive), "C:");
    std::strcpy(reinterpret_cast<char*>(block + platform::hb::kDataDir), "\\DATA\\");
    std::strcpy(reinterpret_cast<char*>(block + platform::hb::kDefaultsDrive), "C:");
    std::strcpy(reinterpret_cast<char*>(block + platform::hb::kDefaultsDir), "\\DEFAULTS\\");
    platform::host().attach(segment);
    platform::dos_map_drive('C', dir);
    addendum::alloc_work_buffers();
    bytes = 0;
    for (const auto& e : fs::directory_iterator(dir + "/DATA")) bytes += fs::file_size(e);
  }
  ~Workspace() { fs::remove_all(dir); }
  std::string dir;
  std::uint8_t segment[platform::kHostSegmentSize] = {};
  std::uintmax_t bytes = 0;
};

Workspace& workspace() {
  static Workspace w;
  return w;
}

void BM_ListThousandReports(benchmark::State& state) {
  Workspace& w = workspace();
  std::size_t listed = 0;
  for (auto _ : state) {
    std::vector<selector::ReportEntry> list = selector::list_reports();
    listed = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["reports"] = static_cast<double>(listed);
  state.counters["bytes_read"] = static_cast<double>(w.bytes);
}
BENCHMARK(BM_ListThousandReports)->Unit(benchmark::kMillisecond);

// One typed key: the search narrowed (or widened) and the list sorted again.
void BM_SearchKeyOverThousandReports(benchmark::State& state) {
  selector::SelectorState st;
  st.reports = selector::list_reports();
  const char* searches[] = {"1", "12", "123", "123 m", "123 map"};
  std::size_t i = 0;
  for (auto _ : state) {
    st.search = searches[i++ % 5];
    selector::refresh_view(st, selector::highlighted_name(st));
    benchmark::DoNotOptimize(st.shown.data());
  }
}
BENCHMARK(BM_SearchKeyOverThousandReports)->Unit(benchmark::kMicrosecond);

}  // namespace
