// What the section editor shows: the addendum window with its border texts,
// the ruler row, the text rows with the block and the margin marks, the count
// of free lines, and scrolling of the text rows.
#include <cstdio>
#include <cstring>

#include "addendum/addendum_writer.h"
#include "addendum/block_commands.h"
#include "addendum/section_editor.h"
#include "addendum/text_buffer.h"
#include "addendum/work_buffers.h"
#include "console/screen.h"

namespace addendum {

namespace {

// The part of a line inside the shown block: columns [from, to], or from > to.
void block_part(int index, const BlockMarks& marks, int* from, int* to) {
  *from = 1;
  *to = 0;
  // Marks that are incomplete, or a line outside the block, leave the range 1..0, which matches no
  // column. With a block from line A column 10 to line C column 3, A gives 10 to the last column,
  // C gives 0 to 3, and a line between them its full width. A block within one line takes both
  // ends from the marks.
  if (!marks.complete() || !line_in_block(index, marks.begin_line, marks.end_line)) return;
  *from = index == marks.begin_line ? marks.begin_col : 0;
  *to = index == marks.end_line ? marks.end_col : static_cast<int>(kLineWidth) - 1;
}

void draw_row(int row, int index, const BlockMarks& marks, bool show_block) {
  // An index past the end of the chain still paints its row, so text that stood there before is
  // wiped and the margin column keeps its plain mark.
  if (!valid_line(index)) {
    for (int c = kTextCol; c < kMarginCol; ++c) console::put_char_at(row, c, ' ', kRowBlankColour);
    console::put_char_at(row, kMarginCol, static_cast<char>(kPlainMargin), kFrameColour);
    return;
  }
  const AddendumLine& l = line(index);
  const int length = line_length(index);
  int from = 1, to = 0;
  if (show_block) block_part(index, marks, &from, &to);
  for (int i = 0; i < static_cast<int>(kLineWidth); ++i) {
    const int col = kTextCol + i;
    // The block colour reaches only cells that hold text. Past the line's length the row is blank,
    // even where the block range runs on to the last column.
    if (i < length) {
      console::put_char_at(row, col, l.text[i],
                           i >= from && i <= to ? kBlockColour : kLineTextColour);
    } else {
      console::put_char_at(row, col, ' ', kRowBlankColour);
    }
  }
  int colour = kMarkColour;
  const unsigned char mark = margin_mark(l.flags, &colour);
  console::put_char_at(row, kMarginCol, static_cast<char>(mark), colour);
}

}  // namespace

// The order of the tests decides which mark wins. A star with a paragraph end gives '*', a star
// alone '+', a paragraph end alone '<'. The ruler flag counts only when neither of those is set,
// and its mark ignores the highlight. A line with none of the three shows the plain margin, where
// the highlight changes just the colour.
unsigned char margin_mark(std::uint8_t flags, int* colour) {
  const int marked = (flags & LINE_HIGHLIGHT) ? kHighlightMarkColour : kMarkColour;
  if (flags & LINE_STAR) {
    *colour = marked;
    return (flags & LINE_PARA_END) ? '*' : '+';
  }
  if (flags & LINE_PARA_END) {
    *colour = marked;
    return '<';
  }
  if (flags & LINE_RULER) {
    *colour = kMarkColour;
    return kNoStop;
  }
  *colour = (flags & LINE_HIGHLIGHT) ? kHighlightMarkColour : kFrameColour;
  return kPlainMargin;
}

console::TextGeometry line_geometry(int row) {
  constexpr auto kWidth = static_cast<std::int16_t>(kLineWidth);
  return console::TextGeometry{
      kWidth, static_cast<std::uint8_t>(row), kTextCol, kWidth, kWidth, 0, kTextCol, 0, kWidth};
}

void open_addendum_window() {
  SectionEditorState& st = section_editor_state();
  const console::WindowRect& w = kAddendumWindow;
  // Cursor and screen contents must be saved before the frame is drawn, because
  // close_addendum_window puts both back from here.
  console::read_cursor(&st.saved_cursor_row, &st.saved_cursor_col);
  console::save_window(w.top, w.left, w.bottom, w.right);
  st.window_open = true;
  console::draw_frame(w);
  console::clear_area(kWindowInsideColour, w.top + 1, w.left + 1, w.bottom - 1, w.right - 1);
  console::put_text(w.top, kWindowTitleCol, kWindowTitle, kBorderTextColour);
  console::put_text(w.bottom, kReturnHintCol, kReturnHint, kBorderTextColour);
  st.row = kFirstTextRow;
}

void close_addendum_window() {
  SectionEditorState& st = section_editor_state();
  // Without an open window there is no saved screen to put back, so an extra close does nothing.
  if (!st.window_open) return;
  const console::WindowRect& w = kAddendumWindow;
  console::restore_window(w.top, w.left, w.bottom, w.right);
  console::set_cursor(st.saved_cursor_row, st.saved_cursor_col);
  st.window_open = false;
}

void redraw_top_border() {
  const console::WindowRect& w = kAddendumWindow;
  // The fill runs from one column inside the left corner to one before the right corner. It wipes
  // the title and the free line count, so both are written again after it.
  for (int c = w.left + 1; c < w.right; ++c) {
    console::put_char_at(w.top, c, static_cast<char>(kBorderChar), kFrameColour);
  }
  console::put_text(w.top, kWindowTitleCol, kWindowTitle, kBorderTextColour);
  show_free_lines();
}

void redraw_borders() {
  const console::WindowRect& w = kAddendumWindow;
  console::draw_frame(w);
  console::put_text(w.top, kWindowTitleCol, kWindowTitle, kBorderTextColour);
  console::put_text(w.bottom, kReturnHintCol, kReturnHint, kBorderTextColour);
  show_free_lines();
}

// Drawing starts at the state's current row with from_line. With from_top it first goes back as
// many lines as there are rows above the current one, so from_line keeps its row. A negative count
// draws down to the last text row.
void redraw_lines(int from_line, const BlockMarks& marks, bool show_block, bool from_top,
                  int count) {
  int row = section_editor_state().row;
  int index = from_line;
  if (from_top) {
    int moved = 0;
    index = step_lines(from_line, -(row - kFirstTextRow), &moved);
    // The row goes up only by the lines really found. If the current row is 5 below the first and
    // just 3 lines precede it, drawing starts 2 rows below the first.
    row -= moved;
  }
  for (int drawn = 0; row <= kLastTextRow && (count < 0 || drawn < count); ++row, ++drawn) {
    draw_row(row, index, marks, show_block);
    // An invalid index is kept, so the remaining rows are all drawn as blank ones.
    if (valid_line(index)) index = line(index).next;
  }
}

void redraw_window() {
  SectionEditorState& st = section_editor_state();
  // The row is clamped first, because the distance to the first text row is the number of lines to
  // step back.
  if (st.row < kFirstTextRow) st.row = kFirstTextRow;
  if (st.row > kLastTextRow) st.row = kLastTextRow;
  // The current line cannot stand lower than the lines above it allow.
  int moved = 0;
  const int top = step_lines(st.line, -(st.row - kFirstTextRow), &moved);
  // For the third line of a section with the row set 8 below the first, moved is 2 and the row
  // becomes the first plus 2. The section then starts at the top of the text area.
  st.row = kFirstTextRow + moved;
  const int keep = st.row;
  // redraw_lines takes its start from the state's row, so the row is set to the top for the call
  // and put back afterwards.
  st.row = kFirstTextRow;
  redraw_lines(top, st.marks, st.block_mode == kBlockShown, false, -1);
  st.row = keep;
}

// Opening and closing below both work on the rows from the current one to the last and differ only
// in the sign of the count. Any other direction works on the rows from the first to the current
// one and passes the caller's sign on. The right limit is the window's edge column itself, whereas
// the left one lies one column inside.
void scroll_text_area(int direction, int lines) {
  const int row = section_editor_state().row;
  const std::uint8_t blank = console::colour_attribute(kRowBlankColour);
  const int left = kAddendumWindow.left + 1, right = kAddendumWindow.right;
  if (direction == kOpenBelow) {
    console::scroll_area(left, row, right, kLastTextRow, -lines, blank);
  } else if (direction == kCloseBelow) {
    console::scroll_area(left, row, right, kLastTextRow, lines, blank);
  } else {
    console::scroll_area(left, kFirstTextRow, right, row, lines, blank);
  }
}

// Finds the ruler in force at a line: the nearest ruler line going backwards, the line itself
// included. The caller's buffer must hold kLineWidth + 1 characters. The step limit ends the walk
// even if the prev links form a loop.
void active_ruler(int index, char* out) {
  for (int steps = 0; valid_line(index) && steps < kPoolLines; ++steps) {
    if (has_flag(index, LINE_RULER)) {
      const int length = line_length(index);
      std::memcpy(out, line(index).text, static_cast<std::size_t>(length));
      // A short ruler line is filled up to the full width, so the result has one character for
      // each text column. The fill count relies on a length of at most kLineWidth.
      std::memset(out + length, kNoStop, kLineWidth - static_cast<std::size_t>(length));
      out[kLineWidth] = '\0';
      return;
    }
    index = line(index).prev;
  }
  // With no ruler line at or before the index, the result has no stops at all.
  std::memset(out, kNoStop, kLineWidth);
  out[kLineWidth] = '\0';
}

void show_ruler(const char* text) {
  // The bounded length lets the text fill all kLineWidth columns without a terminator being read
  // beyond them.
  const int length = static_cast<int>(strnlen(text, kLineWidth));
  for (int i = 0; i < static_cast<int>(kLineWidth); ++i) {
    const char c = i < length ? text[i] : static_cast<char>(kNoStop);
    console::put_char_at(kRulerRow, kTextCol + i, c, kBorderTextColour);
  }
}

// Takes the ruler from the work buffer, whereas show_active_ruler looks it up in the line chain.
void refresh_ruler() {
  if (work_buffer() != nullptr) show_ruler(work_buffer());
}

void show_active_ruler() {
  char ruler[kLineTextSize];
  active_ruler(section_editor_state().line, ruler);
  show_ruler(ruler);
}

void show_free_lines() {
  char text[32];
  // A count below zero is shown as 0. The fixed width of three in the format lets " 99" cover an
  // earlier "100" completely.
  const int free = free_line_count() > 0 ? free_line_count() : 0;
  std::snprintf(text, sizeof text, "Remaining Lines: %3d", free);
  console::put_text(kTopBorderRow, kFreeLinesCol, text, kBorderTextColour);
}

}  // namespace addendum
