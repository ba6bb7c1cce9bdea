// The library's whole-file work on a full library: 512 documents of ten 70-character lines
// (about 360 KB).  Each run reads the file from disk, does the work and, for sorting and
// renumbering, writes the new file through its temporary file in the old one's place.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "library/document_file.h"
#include "library/library_rewrite.h"
#include "platform/dos_files.h"

namespace {

constexpr char kPath[] = "C:\\A-1-3.LND";

// A full library; with same_first_letter every document begins with the same letter, the
// worst case of the second sorting pass.
void write_library(bool same_first_letter) {
  static std::string dir;
  if (dir.empty()) {
    char templ[] = "/tmp/library_bench_XXXXXX";
    if (mkdtemp(templ) == nullptr) std::abort();
    dir = templ;
    platform::dos_map_drive('C', dir);
    platform::dos_set_current_drive('C');
  }
  library::FileBuilder out;
  unsigned seed = 12345;
  const auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int d = 0; d < library::kMaxDocuments; ++d) {
    library::DocLines lines;
    for (int l = 0; l < library::kMaxDocLines; ++l) {
      std::string line;
      while (line.size() < 70) {
        line += static_cast<char>(
            (line.empty() && l == 0 && same_first_letter) ? 'S' : 'a' + next() % 26);
        if (next() % 6 == 0 && line.size() < 69) line += ' ';
      }
      lines.push_back(line.substr(0, 70));
    }
    if (d == library::kMaxDocuments - 1) lines[9].replace(10, 6, "needle");
    out.add(lines);
  }
  if (library::replace_library_file(kPath, out.bytes()) != 0) std::abort();
}

void BM_SortLibrary(benchmark::State& state) {
  write_library(state.range(0) != 0);
  for (auto _ : state) {
    const library::DocumentFile file = library::DocumentFile::load(kPath);
    const library::FileBuilder sorted = library::sorted(file, 70);
    if (library::replace_library_file(kPath, sorted.bytes()) != 0) state.SkipWithError("write");
  }
}
BENCHMARK(BM_SortLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RenumberLibrary(benchmark::State& state) {
  write_library(false);
  for (auto _ : state) {
    const library::DocumentFile file = library::DocumentFile::load(kPath);
    const library::FileBuilder renumbered = library::renumbered(file);
    if (library::replace_library_file(kPath, renumbered.bytes()) != 0) state.SkipWithError("write");
  }
}
BENCHMARK(BM_RenumberLibrary)->Unit(benchmark::kMillisecond);

void BM_FindInTheLastDocument(benchmark::State& state) {
  write_library(false);
  for (auto _ : state) {
    const library::DocumentFile file = library::DocumentFile::load(kPath);
    int last = 0;
    const int found = library::find_text(file, 0, "NEEDLE", &last);
    if (found != library::kMaxDocuments) state.SkipWithError("not found in the last document");
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindInTheLastDocument)->Unit(benchmark::kMillisecond);

}  // namespace
