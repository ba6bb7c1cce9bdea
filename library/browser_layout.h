// The shape of the browser: its box above or below the field being edited, and how each
// document is laid out in it, chosen after that field.
#pragma once
#include "form/screen_types.h"

namespace library {

enum class EntryLayout { kPlain, kGeometry, kAddress, kMultiField };

// The field the browser is shaped after: its table, geometries and index, and where it lies
// in the form (page letter, sub-screen from 0).
struct BrowserField {
  const form::FieldEntry* fields = nullptr;
  const form::TextGeometry* geometries = nullptr;
  int index = 0;
  int page = 0;
  int subscreen = 0;
};

struct BrowserBox {
  int left = 0, top = 0;
  int width = 0, height = 0;  // the bottom row is top + height, the right column left + width
  int header_rows = 2;        // rows from the top of the box to the first entry
  int lines_per_entry = 1;
  int entries_per_page = 1;
  int multi_lines = 1;  // the fields a document of the multi-field layout spans
  EntryLayout layout = EntryLayout::kPlain;
  form::TextGeometry geometry{};  // the entry's geometry in the geometry layout (row unset)
};

constexpr int kMinBrowserWidth = 40;
constexpr int kEntryIndent = 6;  // documents start this many columns right of the box's left

BrowserBox shape_browser(bool scraps, const BrowserField& field);

// The geometry a line of a multi-field document is drawn with: the line's field's own shape
// (narrowed to 65 columns when wider than the box allows) or the two-line shape of a long
// one-line field; false when the line is plain text.
bool multi_field_geometry(const form::FieldEntry& field, const form::TextGeometry* geometries,
                          form::TextGeometry* out);

}  // namespace library
