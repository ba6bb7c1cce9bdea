// Capturing a drawn form page from screen memory, with each colour index standing for the role
// of what was drawn in it.
#include "delivery/form_page_capture.h"

#include <cstring>

#include "console/colours.h"
#include "delivery/field_values.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/screen_tables.h"
#include "platform/host_block.h"

namespace delivery {

namespace {

constexpr int kColourCount = 16;

// Puts colour index i in attribute byte i for as long as it lives, so that every drawn cell
// tells which colour index it was drawn with; the host's own table comes back afterwards.
class ColourIndexesAsAttributes {
 public:
  ColourIndexesAsAttributes() {
    std::uint8_t* table = platform::host().block() + platform::hb::kColourTable;
    std::memcpy(saved_, table, sizeof saved_);
    for (int i = 0; i < kColourCount; ++i) table[i] = static_cast<std::uint8_t>(i);
  }
  ~ColourIndexesAsAttributes() {
    std::memcpy(platform::host().block() + platform::hb::kColourTable, saved_, sizeof saved_);
  }
  ColourIndexesAsAttributes(const ColourIndexesAsAttributes&) = delete;
  ColourIndexesAsAttributes& operator=(const ColourIndexesAsAttributes&) = delete;

 private:
  std::uint8_t saved_[kColourCount];
};

Ink ink_of(const PrintedRow& row, int col, std::uint8_t ch, int colour) {
  if (ch == 0 || ch == ' ') return Ink::blank;
  switch (colour) {
    case colour::kText:
    case colour::kMessage:  // text drawn past a line's end while typing
      return Ink::value;
    case colour::kEmpty:
      // The hyphen of a broken word follows the word's last letter; the line markers of an
      // empty field stand alone in the column before the line.
      if (ch == '-' && col > 0 && row[col - 1].ink == Ink::value) return Ink::value;
      return Ink::blank;
    case colour::kBackground:
      return Ink::blank;
    default:
      return Ink::label;
  }
}

// A field drawn in one colour over its underscores: a computed field always, a one-line field
// whose figure stands out (an adjustment beyond its guideline).
bool is_one_line_figure(int type) {
  return type == form::FIELD_NUMBER || type == form::FIELD_ADJUST || type == form::FIELD_RTEXT;
}

// A computed field draws underscores and its value in one colour: the value prints, the
// underscores behind it do not.  Nor do the underscores after the figure of a one-line field
// drawn in a colour of its own.
void read_field_cells(PrintedPage& page, int screen_row) {
  const int table = form::value_table_of_row(screen_row);
  const form::FieldEntry* fields = form::screen_table[screen_row].fields;
  for (int i = 0; fields != nullptr && !fields[i].is_end(); ++i) {
    const form::FieldEntry& f = fields[i];
    const bool computed = form::is_computed(f.type());
    if ((!computed && !is_one_line_figure(f.type())) || f.row >= page.rows.size()) continue;
    const std::size_t length = strnlen(field_value(table, i), f.width);
    for (std::size_t c = 0; c < f.width && f.col + c < kPageColumns; ++c) {
      PrintedCell& cell = page.rows[f.row][f.col + c];
      if (computed) {
        cell.ink = c < length && cell.ch != ' ' && cell.ch != 0 ? Ink::value : Ink::blank;
      } else if (c >= length && cell.ch == '_') {
        cell.ink = Ink::blank;
      }
    }
  }
}

}  // namespace

PrintedPage read_form_page(const platform::ScreenMemory& screen, int row) {
  PrintedPage page;
  page.rows.resize(platform::kScreenRows);
  for (int r = 0; r < platform::kScreenRows; ++r) {
    PrintedRow& out = page.rows[r];
    for (int c = 0; c < platform::kScreenCols; ++c) {
      const std::uint8_t ch = screen.ch(r, c);
      out[c] = PrintedCell{ch, ink_of(out, c, ch, screen.attr(r, c) & 0x0F)};
    }
  }
  if (row >= 0 && row < form::kScreenCount) read_field_cells(page, row);
  return page;
}

PrintedPage capture_form_page(int row) {
  if (row < 0 || row >= form::kScreenCount) return {};
  form::ModuleState& st = form::state();
  st.current_screen = row;
  st.current_page = form::screen_table[row].letter;
  st.current_subscreen = form::subscreen_of(row);
  ColourIndexesAsAttributes identity;
  form::draw_screen(row);
  return read_form_page(platform::screen_memory(), row);
}

}  // namespace delivery
