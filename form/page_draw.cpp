// A whole screen of the form drawn from its tables: clearing, frame, extras, header line,
// labels, fields, and the grid heading put back to its resting colour afterwards.
#include "form/page_draw.h"

#include <cstdio>
#include <cstring>

#include "addendum/text_buffer.h"
#include "console/colours.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "form/recalc.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"

namespace form {

namespace {

// The first field of grid columns 1 to 4 is where the editor starts on a grid screen.
void set_up_grid_column(int row, int column) {
  state().grid_column = column;
  set_highlighted_label(row, kGridHeadingLabel[column]);
  state().resume_field = kGridFirstField[column];
}

void draw_header() {
  const std::string name = shown_report_name();
  console::put_text(0, 80 - static_cast<int>(name.size()), name.c_str(), colour::kHighlight);
}

// Boxes and one-character fields.  A group head holding a text (a type 3 head with more
// than one character) shows it followed by underscores up to the group's last box, whose
// entries are then not drawn.
int draw_box_field(const FieldEntry* fields, const char* value, int index) {
  const FieldEntry& f = fields[index];
  const int type = f.type();
  const int span =
      (type == FIELD_GROUP || type == FIELD_GROUP_TEXT) ? group_size(fields, index) : 0;
  if (value == nullptr || value[0] == '\0') {
    console::put_text(f.row, f.col, "_", colour::kEmpty);
    return 0;
  }
  console::put_text(f.row, f.col, value, colour::kText);
  const int length = static_cast<int>(std::strlen(value));
  if (length <= 1 || span == 0) return 0;
  const int last_col = fields[index + span - 1].col;
  console::set_position(f.row, f.col + length);
  console::put_underline(last_col - f.col - length + 1);
  return span - 1;
}

// Computed fields: underscores and the value, both in the field's own colour.
void draw_computed_field(const FieldEntry& f, const char* value) {
  console::set_position(f.row, f.col);
  console::fill_chars(f.width, '_', f.colour());
  if (value != nullptr) console::put_text(f.row, f.col, value, f.colour());
}

void draw_text_field(const FieldEntry& f, const char* value, const TextGeometry* geometries) {
  const TextGeometry geometry = field_geometry(f, geometries);
  draw_text_blank(geometry);
  if (value != nullptr) {
    addendum::screen_convert(geometry);
    addendum::init_text(value);
  }
}

}  // namespace

void draw_screen(int row) {
  if (row < 0 || row >= kScreenCount) return;
  const ScreenEntry& screen = screen_table[row];
  console::clear_screen(colour::kBackground);
  if (screen.frame != nullptr) console::draw_frame(*screen.frame);
  state().grid_column = 0;
  draw_screen_extras(row);
  draw_page(screen.labels, screen.fields, screen.geometries, row_values(row),
            highlighted_label(row));
  restore_heading(row);
}

int draw_screen_extras(int row) {
  if (row < 0 || row >= kScreenCount) return 1;
  const ScreenEntry& screen = screen_table[row];
  if (screen.inner_frame != nullptr) console::draw_frame(*screen.inner_frame);
  if (screen.dividers != nullptr)
    for (const DividerRecord* d = screen.dividers; d->kind != kEndMarker; ++d)
      console::draw_divider(*d);
  if (screen.grid_column >= 1 && screen.grid_column <= 4)
    set_up_grid_column(row, screen.grid_column);
  return 1;
}

void restore_heading(int row) {
  if (row < 0 || row >= kScreenCount) return;
  set_highlighted_label(row, -1);
}

int draw_field(const FieldEntry* fields, char* const* values, int index,
               const TextGeometry* geometries) {
  const FieldEntry& f = fields[index];
  const char* value = values != nullptr ? values[index] : nullptr;
  switch (f.type()) {
    case FIELD_CHAR:
    case FIELD_GROUP:
    case FIELD_GROUP_TEXT:
    case FIELD_BOX:
    case FIELD_GROUP_PLAIN:
      return draw_box_field(fields, value, index);
    case FIELD_CALC_NUMBER:
    case FIELD_CALC:
      draw_computed_field(f, value);
      return 0;
    case FIELD_HIDDEN:
      return 0;
    default:
      if (is_text_like(f.type())) {
        draw_text_field(f, value, geometries);
      } else {
        platform::tty_puts("Error - draw_page/ftype bad.");
      }
      return 0;
  }
}

void draw_page(const LabelEntry* labels, const FieldEntry* fields, const TextGeometry* geometries,
               char* const* values, int highlighted) {
  console::set_cursor_shape(15, 0);
  state().edit_last = fields != nullptr ? editable_end(fields) : 0;
  draw_header();
  if (labels != nullptr)
    for (int i = 0; labels[i].colour != kEndMarker; ++i) {
      const LabelEntry& l = labels[i];
      console::put_text(l.row, l.col, l.text, i == highlighted ? colour::kHighlight : l.colour);
    }
  if (fields != nullptr) {
    const bool grid = state().grid_column != 0;
    for (int i = 0; !fields[i].is_end(); ++i) {
      const FieldEntry& f = fields[i];
      if (!grid && f.label != nullptr && f.label[0] != '\0')
        console::put_text(f.label_row, f.label_col, f.label, colour::kLabel);
      i += draw_field(fields, values, i, geometries);
    }
  }
  console::set_cursor_shape(15, 0);
  calc::run_draw_triggers(state().current_subscreen, state().current_page);
  console::set_cursor_shape(0, 7);
}

void draw_text_blank(const TextGeometry& g) {
  const bool grid = state().grid_column != 0;
  int row = g.row;
  console::set_position(row, g.column);
  console::put_underline(g.split < g.first_width ? g.split : g.first_width);
  ++row;
  // Each continuation line starts at the continuation column; off the grid its marker
  // stands in the column before it.
  auto start_line = [&](char marker) {
    if (grid) {
      console::set_position(row, g.continuation_column);
    } else {
      console::set_position(row, g.continuation_column - 1);
      console::put_char(marker, colour::kEmpty);
    }
  };
  if (g.split < g.first_width) {
    start_line('+');
    console::put_underline(g.first_width - g.split);
    ++row;
  }
  int remaining = g.capacity - g.first_width;
  if (remaining <= 0) return;
  // A geometry without a continuation width has nowhere to put the rest.
  if (g.continuation_width <= 0) return;
  for (char marker = '-';; marker = marker == '-' ? '+' : '-') {
    if (row >= platform::kScreenRows) return;
    start_line(marker);
    if (g.continuation_width >= remaining) break;
    console::put_underline(g.continuation_width);
    remaining -= g.continuation_width;
    ++row;
  }
  console::put_underline(remaining);
}

std::string shown_report_name() {
  const char* name = state().report_name;
  const std::size_t length = strnlen(name, sizeof state().report_name);
  const char* dot = static_cast<const char*>(std::memchr(name, '.', length));
  return std::string(name, dot != nullptr ? static_cast<std::size_t>(dot - name) : length);
}

int edit_last() { return state().edit_last; }

}  // namespace form
