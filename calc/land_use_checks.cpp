// The checks of page B-1: the land-use total kept and held to at most 100, the predominant
// price and age held between their low and high values, and the range headers lit while the
// cursor is in them.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "calc/field_helpers.h"
#include "calc/neighbourhood_checks.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "form/module_state.h"
#include "form/screen_tables.h"

namespace calc {

namespace {

constexpr FieldCode kFirstLandUse = code("B-1-19");  // "Single Family" ... "Vacant"
constexpr FieldCode kLastLandUse = code("B-1-24");

constexpr int kMessageRow = 24;
constexpr char kLandUseOver[] = "Total Land Use Over 100%";
constexpr int kLandUseCol = 44, kLandUseBlanks = 24;
constexpr int kRangeCol = 43, kRangeBlanks = 30;

// The price and the age range: low, high and predominant, each under its header label.
struct Range {
  FieldCode low;
  int header_label;
  const char* message;
};
constexpr Range kRanges[2] = {
    {code("B-1-37"), 30, "Predominant Value Out of Range"},  // "PRICE"
    {code("B-1-40"), 31, "Predominant Age Out of Range"},    // "AGE"
};
constexpr int kRangeFields = 3;
// The zero text of a range is formatted into 40 places.
constexpr int kZeroTextScratch = 40;

void put_blanks_shown(int row, int col, int n, int colour) {
  char blanks[kNumberScratchSize];
  std::snprintf(blanks, sizeof blanks, "%*s", n, "");
  put_text_shown(row, col, blanks, colour);
}

bool in_range(int field, const Range& r) {
  return field >= r.low.index && field < r.low.index + kRangeFields;
}

const Range* range_of(int field) {
  for (const Range& r : kRanges)
    if (in_range(field, r)) return &r;
  return nullptr;
}

FieldCode range_field(const Range& r, int i) { return {r.low.letter, r.low.sub, r.low.index + i}; }

// A range whose three texts all read as numbers (or as the zero text); false when any is empty
// or is some other text, which switches the check off.
bool read_range(const Range& r, double (&value)[kRangeFields]) {
  const form::FieldEntry& low = field_entry(r.low);
  char zero[kZeroTextScratch];
  console::clear_number_style();
  console::number_to_text(0, zero, std::min<int>(low.width, kZeroTextScratch - 1), low.format,
                          low.kind);
  const char* zero_text = console::skip_spaces(zero);
  for (int i = 0; i < kRangeFields; ++i)
    if (*console::skip_spaces(field_text(range_field(r, i))) == '\0') return false;
  for (int i = 0; i < kRangeFields; ++i) {
    const FieldCode f = range_field(r, i);
    value[i] = field_value(f);
    const bool valid = console::number_flags().number_valid;
    console::clear_number_style();
    if (!valid && std::strcmp(console::skip_spaces(field_text(f)), zero_text) != 0) return false;
  }
  return true;
}

}  // namespace

int total_land_use(int next, int key) {
  if (!is_forced(key) && !field_changed(current_field_code())) return next;
  double total = 0;
  for (int i = kFirstLandUse.index; i <= kLastLandUse.index; ++i)
    total += field_value({kFirstLandUse.letter, kFirstLandUse.sub, i});
  console::clear_number_style();
  put_field_number(kLandUseTotal, total);
  redraw_field(kLandUseTotal);
  return next;
}

int check_land_use_total(int next, int) {
  const double total = field_value(kLandUseTotal);
  console::clear_number_style();
  if (total <= kWholeLand) {
    put_blanks_shown(kMessageRow, kLandUseCol, kLandUseBlanks, colour::kBackground);
    return next;
  }
  put_text_shown(kMessageRow, kLandUseCol, kLandUseOver, colour::kMessage);
  if (next >= kFirstLandUse.index && next <= kLastLandUse.index) return next;
  console::beep();
  return form::state().current_field;
}

int check_predominant(int next, int) {
  const int current = form::state().current_field;
  const Range* r = range_of(current);
  if (r == nullptr) return next;
  double value[kRangeFields];
  if (!read_range(*r, value)) return next;
  const double low = value[0], high = value[1], predominant = value[2];
  if (predominant < low || predominant > high) {
    if (in_range(next, *r)) return next;
    console::beep();
    put_text_shown(kMessageRow, kRangeCol, r->message, colour::kMessage);
    return current;
  }
  put_blanks_shown(kMessageRow, kRangeCol, kRangeBlanks, colour::kBackground);
  return next;
}

int highlight_range_headers(int field, int) {
  const int left = form::state().current_field;
  if (range_of(field) == nullptr && range_of(left) == nullptr) return field;
  const form::LabelEntry* labels =
      form::screen_table[form::screen_row(kFirstLandUse.letter, kFirstLandUse.sub)].labels;
  for (const Range& r : kRanges) {
    const form::LabelEntry& header = labels[r.header_label];
    put_text_shown(header.row, header.col, header.text,
                   in_range(field, r) ? colour::kHighlight : header.colour);
  }
  return field;
}

}  // namespace calc
