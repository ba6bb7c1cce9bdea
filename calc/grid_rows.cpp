// What the grid does for single rows: the caption of the price-per-unit and user-labelled rows
// while one of their fields is entered, and the sign that "Superior" or "Inferior" gives an
// empty adjustment.
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "calc/calc_state.h"
#include "calc/field_helpers.h"
#include "calc/grid.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "form/module_state.h"
#include "platform/key_codes.h"

namespace calc {

namespace {

constexpr FieldCode kUnitName = code("D-1-1");
constexpr FieldCode kUserRowCaption[4] = {code("D-1-2"), code("D-1-3"), code("D-1-4"),
                                          code("D-1-5")};
constexpr int kCaptionRow = 23;
constexpr int kScreenColumns = 80;
constexpr std::size_t kCaptionSize = 80;

// The user row (0-3) of a grid field, -1 when it is in none.
int user_row_of(int field) {
  if (field >= kSubjectFirstUserRow && field < kSubjectFields) return field - kSubjectFirstUserRow;
  if (field < kGridFirstField[2] || field > kGridLastField[kLastColumn]) return -1;
  const int row = (field - kGridFirstField[2]) % kComparableRows;
  return row >= kFirstUserRow ? (row - kFirstUserRow) / 2 : -1;
}

bool is_price_per_unit(int field) {
  if (field == kSubjectPricePerUnit) return true;
  return field >= kGridFirstField[2] && field <= kGridLastField[kLastColumn] &&
         (field - kGridFirstField[2]) % kComparableRows == kPricePerUnitRow;
}

// The caption drawn last is blanked before another field is entered, so that no part of it
// stays beside a shorter caption.
void erase_caption() {
  CalcState& cs = calc_state();
  if (cs.caption_length == 0) return;
  char blanks[kCaptionSize];
  std::snprintf(blanks, sizeof blanks, "%*s", cs.caption_length, "");
  put_text_shown(kCaptionRow, cs.caption_col, blanks, colour::kBackground);
  cs.caption_length = 0;
}

int auto_sign(int next, GridTable table) {
  if (next != form::state().current_field + 1) return next;
  const char* description = field_text(grid_field(table, form::state().current_field));
  const FieldCode adjustment = grid_field(table, next);
  if (field_text(adjustment)[0] != '\0') return next;
  const char* sign = strcasecmp(description, "Superior") == 0   ? "-"
                     : strcasecmp(description, "Inferior") == 0 ? "+"
                                                                : nullptr;
  if (sign == nullptr) return next;
  put_field_text(adjustment, sign);
  console::push_key(key::ctrl('f'));  // the text editor's word right: the cursor behind the sign
  return next;
}

}  // namespace

int show_row_caption(int field, int) {
  erase_caption();
  char caption[kCaptionSize];
  const int user_row = user_row_of(field);
  if (is_price_per_unit(field))
    std::snprintf(caption, sizeof caption, "*** Price/%-9s ***", field_text(kUnitName));
  else if (user_row >= 0)
    std::snprintf(caption, sizeof caption, "*** %-14s ***", field_text(kUserRowCaption[user_row]));
  else
    return field;
  const int length = static_cast<int>(std::strlen(caption));
  CalcState& cs = calc_state();
  cs.caption_col = (kScreenColumns - length) / 2;
  cs.caption_length = length;
  put_text_shown(kCaptionRow, cs.caption_col, caption, colour::kHighlight);
  return field;
}

int auto_sign_a(int next, int) { return auto_sign(next, GridTable::A); }
int auto_sign_b(int next, int) { return auto_sign(next, GridTable::B); }

}  // namespace calc
