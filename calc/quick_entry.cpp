// Quick entries typed into a grid field: "=" the subject's value of the row, "==" the whole
// subject column, "=n" and "==n" the row or column of comparable n, and a key letter the text
// of its quick entry from the settings.
#include <cstdio>
#include <cstring>

#include "addendum/text_buffer.h"
#include "calc/field_helpers.h"
#include "calc/grid.h"
#include "calc/grid_layout.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "form/grid_columns.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "platform/host_block.h"

namespace calc {

namespace {

// A quick entry's text, and what the command takes of a field's text (at most 31 characters).
constexpr std::size_t kQuickTextSize = 32;

// The field of row r of comparable n (1-6).
FieldCode comparable_row(int n, int r) {
  return grid_field(table_of_comparable(n), kGridFirstField[column_of_comparable(n)] + r);
}

// Text without leading blanks, at most kQuickTextSize - 1 characters.
void strip_leading(const char* text, char* out) {
  std::snprintf(out, kQuickTextSize, "%s", console::skip_spaces(text));
}

// A subject text for a destination: without leading blanks, and formatted again as the
// destination's number when it is a number field and the text reads as one.
void subject_text_for(const form::FieldEntry& destination, int subject, char* out) {
  strip_leading(field_text(grid_field(GridTable::A, subject)), out);
  if (destination.type() != form::FIELD_NUMBER) return;
  const double x = console::text_to_grouped_number(out, static_cast<int>(kQuickTextSize - 1));
  if (!console::number_flags().number_valid) return;
  const int width = destination.width < kQuickTextSize ? destination.width : kQuickTextSize - 1;
  console::number_to_text(x, out, width, destination.format, destination.kind);
}

// A text into a field of the current column, in capitals under capitals_mode, drawn again.
void fill_field(FieldCode f, const char* text) {
  char copy[kQuickTextSize];
  std::snprintf(copy, sizeof copy, "%s", text);
  apply_capitals_mode(copy);
  put_field_text(f, copy);
  redraw_unless_hidden(f);
}

void recalc_current_half(GridTable table) {
  if (table == GridTable::A)
    recalc_half_a(kForced, 1);
  else
    recalc_half_b(kForced, 1);
}

// "==": the subject into the current column, empty where the subject has no row.
void copy_subject_here(GridTable table, int first) {
  for (int r = 0; r < kComparableRows; ++r) {
    const FieldCode f = grid_field(table, first + r);
    char text[kQuickTextSize] = "";
    if (kRowMap[r] >= 0) subject_text_for(field_entry(f), kRowMap[r], text);
    fill_field(f, text);
  }
  recalc_current_half(table);
}

// "==n": comparable n's column into the current column, row by row.
void copy_comparable_here(GridTable table, int first, int n) {
  for (int r = 0; r < kComparableRows; ++r) {
    const FieldCode f = grid_field(table, first + r);
    char text[kQuickTextSize];
    std::snprintf(text, sizeof text, "%s", field_text(comparable_row(n, r)));
    fill_field(f, text);
  }
  recalc_current_half(table);
}

// The text of the quick entry whose key letter is `letter` (a lower-case letter counts as its
// capital); false when no entry has it.
bool quick_entry_text(char letter, char* out) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (!platform::host().attached()) return false;
  for (std::size_t i = 0; i < platform::hb::kQuickEntryCount; ++i) {
    const char* entry =
        platform::host().text(platform::hb::kQuickEntries + i * platform::hb::kQuickEntrySize);
    if (entry[0] == '\0' || entry[0] != letter) continue;
    const int length = static_cast<int>(strnlen(entry + 1, platform::hb::kQuickEntrySize - 1));
    std::snprintf(out, kQuickTextSize, "%.*s", length, entry + 1);
    return true;
  }
  return false;
}

}  // namespace

void quick_entry(const form::FieldEntry& entry, char* value, const form::TextGeometry& geometry) {
  const form::ModuleState& st = form::state();
  const int page = st.current_page;
  if (!is_table_a_page(page) && !is_table_b_page(page)) return;
  const GridTable table = table_of_page(page);
  const int field = st.current_field;
  char t[kQuickTextSize];
  strip_leading(value, t);
  const int r =
      ((field - kGridFirstField[2]) % kComparableRows + kComparableRows) % kComparableRows;
  const bool subject_page = page == 'E';
  const int column = st.grid_column;
  const int first = column >= kSubjectColumn && column <= kLastColumn ? kGridFirstField[column] : 0;
  const bool in_comparable = !subject_page && column >= 2;

  char received[kQuickTextSize];
  bool receives = false;
  const std::size_t length = std::strlen(t);
  if (length == 1 && t[0] == '=') {
    if (subject_page || kRowMap[r] < 0) return;
    subject_text_for(entry, kRowMap[r], received);
    receives = true;
  } else if (length == 1) {
    if (entry.type() != form::FIELD_TEXT || !quick_entry_text(t[0], received)) return;
    receives = true;
  } else if (length == 2 && t[0] == '=' && t[1] == '=') {
    if (in_comparable) copy_subject_here(table, first);
    return;
  } else if (length == 2 && t[0] == '=' && t[1] >= '1' && t[1] <= '6') {
    if (subject_page) return;
    std::snprintf(received, sizeof received, "%s", field_text(comparable_row(t[1] - '0', r)));
    receives = true;
  } else if (length == 3 && t[0] == '=' && t[1] == '=' && t[2] >= '1' && t[2] <= '6') {
    if (in_comparable) copy_comparable_here(table, first, t[2] - '0');
    return;
  }
  if (!receives) return;
  apply_capitals_mode(received);
  put_field_text(grid_field(table, field), received);
  // The editor shows the new value: the field drawn empty and its text laid out again.
  form::draw_text_blank(geometry);
  addendum::screen_convert(geometry);
  addendum::init_text(value);
}

}  // namespace calc
