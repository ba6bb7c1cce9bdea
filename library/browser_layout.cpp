// Placing and shaping the browser box after the field being edited.
#include "library/browser_layout.h"

#include <algorithm>

#include "library/doc_sizes.h"
#include "library/documents.h"

namespace library {

namespace {

constexpr int kScreenWidth = 80;
constexpr int kAboveFrom = 12;     // a field on a lower row gets the box above it
constexpr int kLastBoxRow = 23;    // the lowest row a box below the field reaches
constexpr int kWideGeometry = 65;  // the widths of a geometry too wide for the screen
constexpr int kWidestBox = 79;
constexpr int kLongLine = 65;    // one-line fields wider than this wrap onto two rows
constexpr int kWidestLine = 70;  // in the multi-field layout
// The scrap file: entries of two 48-column rows (96 characters) and a blank row.
constexpr int kScrapBoxWidth = 62, kScrapLines = 3, kScrapCapacity = 96, kScrapRow = 48;
// The city field: one row per address under four headings.
constexpr int kAddressBoxWidth = 68, kAddressHeaderRows = 4;

form::TextGeometry shape(int capacity, int first, int split, int pair, int continuation) {
  form::TextGeometry g{};
  g.capacity = static_cast<std::int16_t>(capacity);
  g.first_width = static_cast<std::int16_t>(first);
  g.split = static_cast<std::int16_t>(split);
  g.pair_width = static_cast<std::int16_t>(pair);
  g.continuation_width = static_cast<std::int16_t>(continuation);
  return g;
}

// The multi-field layout: the width and the rows that n consecutive fields need.
void size_multi_field(const BrowserField& field, int n, int* width, int* lines) {
  int widest = 0, rows = 0;
  for (int k = 0; k < n; ++k) {
    const form::FieldEntry& f = field.fields[field.index + k];
    if (f.is_end()) break;
    if (f.layout != 0) {
      const form::TextGeometry& g = field.geometries[f.layout];
      widest = std::max(widest, g.continuation_width + 5);
      if (widest > kWidestLine) {
        widest = kWidestLine;
        rows += f.width / kWideGeometry + 1;
      } else {
        rows += g.continuation_width > 0 ? f.width / g.continuation_width : 1;
      }
    } else if (f.width > kWidestLine) {
      rows += 2;
      widest = std::max(widest, f.width / 2 + 5);
    } else {
      rows += 1;
      widest = std::max<int>(widest, f.width);
    }
  }
  *width = widest + 9;
  *lines = rows + 1;
}

}  // namespace

bool multi_field_geometry(const form::FieldEntry& field, const form::TextGeometry* geometries,
                          form::TextGeometry* out) {
  if (field.layout != 0) {
    const form::TextGeometry& g = geometries[field.layout];
    if (g.continuation_width + 5 > kWidestLine)
      *out = shape(g.capacity, kWideGeometry, kWideGeometry, kWideGeometry, kWideGeometry);
    else
      *out = shape(g.capacity, g.first_width, g.split, g.pair_width, g.continuation_width);
    return true;
  }
  if (field.width > kWidestLine) {
    const int w = field.width;
    *out = shape(w, w, w / 2, w, w / 2);
    return true;
  }
  return false;
}

BrowserBox shape_browser(bool scraps, const BrowserField& field) {
  BrowserBox b;
  const form::FieldEntry& f = field.fields[field.index];
  const int n = doc_lines_for_field(field.page, field.subscreen, field.index);
  const int w = f.width;
  if (scraps) {
    b.width = kScrapBoxWidth;
    b.lines_per_entry = kScrapLines;
    b.layout = EntryLayout::kGeometry;
    b.geometry = shape(kScrapCapacity, kScrapRow, kScrapRow, kScrapRow, kScrapRow);
  } else if (is_address_field(field.page, field.subscreen, field.index)) {
    b.width = kAddressBoxWidth;
    b.header_rows = kAddressHeaderRows;
    b.layout = EntryLayout::kAddress;
  } else if (n > 1) {
    size_multi_field(field, n, &b.width, &b.lines_per_entry);
    b.multi_lines = n;
    b.layout = EntryLayout::kMultiField;
  } else if (f.layout != 0) {
    const form::TextGeometry& g = field.geometries[f.layout];
    b.width = std::max<int>(g.split, g.continuation_width) + 14;
    b.lines_per_entry = g.continuation_width > 0 ? w / g.continuation_width + 1 : 1;
    b.geometry = g;
    if (b.width > kWidestBox) {
      b.geometry.first_width = b.geometry.split = b.geometry.pair_width =
          b.geometry.continuation_width = kWideGeometry;
      b.lines_per_entry = w / kWideGeometry + 1;
      b.width = kWidestBox;
    }
    b.layout = EntryLayout::kGeometry;
  } else if (w > kLongLine) {
    b.width = w / 2 + 14;
    b.lines_per_entry = w / (w / 2) + 1;
    b.geometry = shape(w, w, w / 2, w, w / 2);
    b.layout = EntryLayout::kGeometry;
  } else {
    b.width = w + 9;
  }
  b.width = std::max(b.width, kMinBrowserWidth);

  const int r = f.row;
  const bool above = r > kAboveFrom;
  b.top = above ? 0 : r + 1;
  b.height = above ? r - 2 : kLastBoxRow - b.top;
  b.left = (kScreenWidth - b.width) / 2;
  // The entries, a blank row below them, the prompt row and the bottom border fit inside.
  const int room = std::max(b.height - b.header_rows - 3, 1);
  b.lines_per_entry = std::clamp(b.lines_per_entry, 1, room);
  b.entries_per_page = std::max(room / b.lines_per_entry, 1);
  const int used = b.lines_per_entry * b.entries_per_page + b.header_rows + 3;
  if (above && b.height > used) b.top = b.height - used;
  b.height = used;
  b.header_rows += (b.height - b.entries_per_page * b.lines_per_entry - b.header_rows) / 2;
  if (b.layout == EntryLayout::kGeometry) {
    b.geometry.column = b.geometry.continuation_column =
        static_cast<std::uint8_t>(b.left + kEntryIndent);
    const int most = (b.lines_per_entry - 1) * b.geometry.continuation_width + b.geometry.split;
    b.geometry.capacity = static_cast<std::int16_t>(std::min<int>(b.geometry.capacity, most));
  }
  return b;
}

}  // namespace library
