// Renumbering, sorting and searching a library file in memory: one read, the work done on the
// bytes, one write by the caller.
#include "library/library_rewrite.h"

#include <utility>

namespace library {

FileBuilder renumbered(const DocumentFile& file) {
  FileBuilder out;
  for (int n = 1; n <= file.count(); ++n) {
    const DocLines lines = file.lines_of(n);
    if (has_text(lines)) out.add(lines);
  }
  return out;
}

namespace {

// Compares the texts at two offsets as the second pass always has: at most width + 1 bytes,
// without regard to case, up to the first zero byte; bytes past the end of the file are 0.
int compare_texts(const Bytes& b, std::int32_t x, std::int32_t y, int width) {
  const auto at = [&b](long i) -> unsigned char {
    return i >= 0 && static_cast<std::size_t>(i) < b.size() ? b[static_cast<std::size_t>(i)] : 0;
  };
  for (long k = 0; k <= width; ++k) {
    const unsigned char cx = at(x + k), cy = at(y + k);
    const int d = capital(cx) - capital(cy);
    if (d != 0) return d;
    if (cx == 0) return 0;
  }
  return 0;
}

}  // namespace

std::vector<SortItem> sort_items(const DocumentFile& file, int width) {
  const Bytes& b = file.bytes();
  const int count = file.count();
  std::vector<SortItem> items(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    items[static_cast<std::size_t>(i)] = {static_cast<std::int32_t>(b.size()),
                                          static_cast<std::int16_t>(i), 0};
  // Scan: the key is the first non-zero byte of each document, the offset points at it.
  int i = 0;
  for (std::size_t at = kDocHeaderSize; at < b.size() && i < count; ++at) {
    SortItem& item = items[static_cast<std::size_t>(i)];
    if (item.key == 0) {
      item.key = capital(b[at]);
      item.offset = static_cast<std::int32_t>(at);
    }
    if (b[at] == kDocEnd) ++i;
  }
  // First pass, by key.
  for (std::size_t x = 0; x + 1 < items.size(); ++x) {
    for (std::size_t y = x + 1; y < items.size(); ++y) {
      if (items[x].key > items[y].key) std::swap(items[x], items[y]);
    }
  }
  // Second pass, by text within each run of equal keys.
  for (std::size_t x = 0; x + 1 < items.size(); ++x) {
    for (std::size_t y = x + 1; y < items.size() && items[y].key == items[x].key; ++y) {
      if (compare_texts(b, items[x].offset, items[y].offset, width) > 0)
        std::swap(items[x], items[y]);
    }
  }
  return items;
}

FileBuilder sorted(const DocumentFile& file, int width) {
  FileBuilder out;
  for (const SortItem& item : sort_items(file, width)) {
    const DocLines lines = file.lines_of(item.index + 1);
    if (has_text(lines)) out.add(lines);
  }
  return out;
}

int find_text(const DocumentFile& file, int after, const std::string& text, int* last) {
  if (last != nullptr) *last = after;
  if (text.empty()) return 0;
  for (int j = after + 1; j <= file.count(); ++j) {
    if (last != nullptr) *last = j;
    for (std::string line : file.lines_of(j)) {
      for (char& c : line) c = static_cast<char>(capital(static_cast<unsigned char>(c)));
      if (line.find(text) != std::string::npos) return j;
    }
  }
  return 0;
}

}  // namespace library
