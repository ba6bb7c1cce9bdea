// Rendering printed pages into a PDF with cairo.
#include "delivery/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "delivery/box_chars.h"
#include "delivery/print_font.h"
#include "platform/cp437.h"

namespace delivery {

namespace {

struct PaperSize {
  double width, height;  // points
};
constexpr PaperSize kLetterSize{612.0, 792.0};
constexpr PaperSize kA4Size{595.276, 841.89};

constexpr double kMargin = 36.0;       // half an inch all round
constexpr double kFooterSpace = 24.0;  // below the page's rows
constexpr double kFooterFontSize = 7.5;
constexpr double kMostRowToCell = 2.4;  // tallest row for a cell's width (a screen's cells are 1:2)
constexpr double kFrameLineWidth = 0.6;
// Half the distance between the two strokes of a double line, in cell widths.
constexpr double kDoubleLineGap = 0.2;

struct Rgb {
  double r, g, b;
};
constexpr Rgb kValueInk{0.0, 0.0, 0.0};
constexpr Rgb kLabelInk{0.30, 0.30, 0.30};
constexpr Rgb kFrameInk{0.42, 0.42, 0.42};
constexpr Rgb kFooterInk{0.45, 0.45, 0.45};

// Shades and blocks, drawn as filled rectangles: the part of the cell and how dark.
struct Block {
  std::uint8_t ch;
  double left, top, right, bottom;  // fractions of the cell
  double alpha;
};
constexpr Block kBlocks[] = {
    {0xB0, 0, 0, 1, 1, 0.25},  {0xB1, 0, 0, 1, 1, 0.5},   {0xB2, 0, 0, 1, 1, 0.75},
    {0xDB, 0, 0, 1, 1, 1.0},   {0xDC, 0, 0.5, 1, 1, 1.0}, {0xDD, 0, 0, 0.5, 1, 1.0},
    {0xDE, 0.5, 0, 1, 1, 1.0}, {0xDF, 0, 0, 1, 0.5, 1.0},
};

const Block* block_of(std::uint8_t ch) {
  for (const Block& b : kBlocks)
    if (b.ch == ch) return &b;
  return nullptr;
}

bool is_drawn_shape(std::uint8_t ch) { return is_box_char(ch) || block_of(ch) != nullptr; }

void set_ink(cairo_t* cr, const Rgb& ink, double alpha = 1.0) {
  cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, alpha);
}

// Where a page's grid of cells lies on the sheet.
struct Grid {
  double left, top, cell_width, row_height, ascent, descent;

  double x(int col) const { return left + col * cell_width; }
  double y(int row) const { return top + row * row_height; }
  double baseline(int row) const { return y(row) + (row_height - ascent - descent) / 2 + ascent; }
};

Grid grid_for(cairo_t* cr, const PaperSize& paper, const PrintedPage& page) {
  const std::size_t rows = page.rows.size();
  Grid g{};
  g.left = kMargin;
  g.top = kMargin;
  g.cell_width = (paper.width - 2 * kMargin) / page.width();
  const double room = paper.height - 2 * kMargin - kFooterSpace;
  g.row_height = std::min(g.cell_width * kMostRowToCell, room / std::max<std::size_t>(rows, 1));
  // A monospaced font sized so that one advance is one cell.
  cairo_set_font_size(cr, 1.0);
  cairo_font_extents_t unit;
  cairo_font_extents(cr, &unit);
  const double size = unit.max_x_advance > 0 ? g.cell_width / unit.max_x_advance : 10.0;
  cairo_set_font_size(cr, size);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  g.ascent = fe.ascent;
  g.descent = fe.descent;
  return g;
}

// A box-drawing character as strokes from the middle of its cell to the middle of each edge
// that has an arm, so that the lines of neighbouring cells meet.
void draw_box_char(cairo_t* cr, const Grid& g, int row, int col, std::uint8_t ch, const Rgb& ink) {
  const Arms a = box_arms(ch);
  const double x0 = g.x(col), x1 = g.x(col + 1), y0 = g.y(row), y1 = g.y(row + 1);
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const double gap = g.cell_width * kDoubleLineGap;
  set_ink(cr, ink);
  cairo_set_line_width(cr, kFrameLineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  // A single arm is one stroke from the middle to the edge, a double arm two strokes beside it.
  auto arm = [&](std::uint8_t style, double ex, double ey) {
    if (style == 0) return;
    const bool upright = ex == cx;
    const double doubled[2] = {-gap, gap};
    const double single[1] = {0.0};
    const double* offsets = style == 2 ? doubled : single;
    for (int i = 0; i < (style == 2 ? 2 : 1); ++i) {
      const double d = offsets[i];
      cairo_move_to(cr, cx + (upright ? d : 0), cy + (upright ? 0 : d));
      cairo_line_to(cr, upright ? cx + d : ex, upright ? ey : cy + d);
    }
  };
  arm(a.up, cx, y0);
  arm(a.down, cx, y1);
  arm(a.left, x0, cy);
  arm(a.right, x1, cy);
  cairo_stroke(cr);
}

void draw_block(cairo_t* cr, const Grid& g, int row, int col, const Block& b, const Rgb& ink) {
  const double w = g.cell_width, h = g.row_height;
  set_ink(cr, ink, b.alpha);
  cairo_rectangle(cr, g.x(col) + b.left * w, g.y(row) + b.top * h, (b.right - b.left) * w,
                  (b.bottom - b.top) * h);
  cairo_fill(cr);
}

bool is_text_cell(const PrintedCell& cell, Ink ink) {
  return cell.ink == ink && cell.ch != ' ' && cell.ch != 0 && !is_drawn_shape(cell.ch);
}

// One row: runs of text of one ink (single blanks inside a run kept) placed at their first
// cell, and the drawn shapes.
void draw_row(cairo_t* cr, const Grid& g, const PrintedRow& row, int r, int columns) {
  for (int c = 0; c < columns;) {
    const PrintedCell& cell = row[c];
    if (cell.ink == Ink::blank || cell.ch == ' ' || cell.ch == 0) {
      ++c;
      continue;
    }
    const Rgb& ink = cell.ink == Ink::value ? kValueInk : kLabelInk;
    if (is_box_char(cell.ch)) {
      draw_box_char(cr, g, r, c, cell.ch, cell.ink == Ink::value ? kValueInk : kFrameInk);
      ++c;
      continue;
    }
    if (const Block* b = block_of(cell.ch)) {
      draw_block(cr, g, r, c, *b, ink);
      ++c;
      continue;
    }
    const int start = c;
    std::string text;
    while (c < columns) {
      if (is_text_cell(row[c], cell.ink)) {
        text += platform::cp437_to_utf8(row[c].ch);
        ++c;
      } else if (c + 1 < columns && printed_char(row[c]) == ' ' &&
                 is_text_cell(row[c + 1], cell.ink)) {
        text += ' ';
        ++c;
      } else {
        break;
      }
    }
    set_ink(cr, ink);
    cairo_move_to(cr, g.x(start), g.baseline(r));
    cairo_show_text(cr, text.c_str());
  }
}

void draw_footer(cairo_t* cr, const PaperSize& paper, const std::string& name, std::size_t number,
                 std::size_t count) {
  cairo_save(cr);
  cairo_set_font_size(cr, kFooterFontSize);
  set_ink(cr, kFooterInk);
  const double y = paper.height - kMargin + kFooterFontSize;
  cairo_move_to(cr, kMargin, y);
  cairo_show_text(cr, name.c_str());
  const std::string page = "Page " + std::to_string(number) + " of " + std::to_string(count);
  cairo_text_extents_t te;
  cairo_text_extents(cr, page.c_str(), &te);
  cairo_move_to(cr, paper.width - kMargin - te.x_advance, y);
  cairo_show_text(cr, page.c_str());
  cairo_restore(cr);
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string render_pdf(const std::vector<PrintedPage>& pages, const PdfOptions& options,
                       std::string* error) {
  const PaperSize paper = options.paper == platform::Paper::a4 ? kA4Size : kLetterSize;
  cairo_font_face_t* font = print_font(error);
  if (font == nullptr) return {};
  std::string bytes;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(append_bytes, &bytes, paper.width, paper.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, options.title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "landprint");
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_face(cr, font);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const Grid g = grid_for(cr, paper, pages[i]);
    for (std::size_t r = 0; r < pages[i].rows.size(); ++r)
      draw_row(cr, g, pages[i].rows[r], static_cast<int>(r), pages[i].width());
    draw_footer(cr, paper, options.footer_name, i + 1, pages.size());
    cairo_show_page(cr);
  }
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = drawn;
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error != nullptr) *error = cairo_status_to_string(status);
    return {};
  }
  return bytes;
}

}  // namespace delivery
