// The section editor: one addendum section edited in the lower half of the
// screen as a chain of 78-column lines, with paragraphs, tab rulers, margin
// marks, documents and the ^K block commands; and the window it runs in.
#pragma once
#include <cstdint>

#include "addendum/line_chain.h"
#include "console/colours.h"
#include "console/screen_geometry.h"

namespace addendum {

// The addendum window and what stands on it.
constexpr console::WindowRect kAddendumWindow{12, 0, 24, 79};
constexpr int kTopBorderRow = 12;
constexpr int kRulerRow = 13;
constexpr int kFirstTextRow = 14, kLastTextRow = 23;
constexpr int kTextRows = kLastTextRow - kFirstTextRow + 1;
constexpr int kBottomBorderRow = 24;
constexpr int kTextCol = 1, kMarginCol = 79;
constexpr int kWindowTitleCol = 34, kReturnHintCol = 26, kFreeLinesCol = 54;
constexpr int kBlockIndicatorCol = 2;
constexpr char kWindowTitle[] = " ADDENDUM ";
constexpr char kReturnHint[] = " <F3>,<ESC> RETURN TO FORM ";

constexpr unsigned char kNoStop = kRulerNoStop;  // a ruler column without a tab stop
constexpr unsigned char kPlainMargin = 179;      // the margin of a line without marks
constexpr unsigned char kBorderChar = 196;       // the window's horizontal frame

// Colour indexes of the window, by what it draws in them.
constexpr int kWindowInsideColour = colour::kEmpty;
constexpr int kBorderTextColour = colour::kCaption;
constexpr int kLineTextColour = colour::kText;
constexpr int kBlockColour = colour::kMessage;
constexpr int kRowBlankColour = colour::kBackground;
constexpr int kFrameColour = colour::kFrame;
constexpr int kMarkColour = colour::kCaption, kHighlightMarkColour = colour::kNote;

// Block modes: none, begin marked, begin and end marked (shown).
constexpr int kBlockNone = 0, kBlockBegun = 1, kBlockShown = 2;

struct SectionEditorState {
  int section = -1;
  int line = kNoLine;  // the current line
  int col = 0;         // the text column of the cursor
  int row = kFirstTextRow;
  int block_mode = kBlockNone;
  BlockMarks marks;
  bool window_open = false;
  int saved_cursor_row = 0, saved_cursor_col = 0;

  void reset() { *this = SectionEditorState{}; }
};
SectionEditorState& section_editor_state();
void reset_section_editor();

// Opens a section in the addendum window and edits it.  From a field (from_menu false) the work
// buffer holds the field's text: it moves into an empty section, and afterwards comes back when
// it fits, or the field gets "See Attached Addendum.".  `buffer` is the work buffer.
void open_section(char* buffer, int section, bool from_menu);

// Edits the section in the open addendum window from (start line, start
// column) until F3, or Esc outside block mode.  `buffer` is the work buffer.
void edit_section(char* buffer, int section, int start_line, int start_col);

// Saves what the window covers and the cursor, draws the frame, its titles and
// an empty inside; close_addendum_window gives both back.
void open_addendum_window();
void close_addendum_window();

// The edit geometry of the line on a text row.
console::TextGeometry line_geometry(int row);

// Draws lines from the current row downwards (count -1: to the last text row;
// from_top: from the line shown on the first text row), the block part in
// colour 9 when shown.
void redraw_lines(int from_line, const BlockMarks& marks, bool show_block, bool from_top,
                  int count);
// Scrolls part of the text area by `lines` rows, the rows coming in blank in
// colour 11: the rows from the current row down to the last text row, down
// (kOpenBelow, making room at the current row) or up (kCloseBelow), or the rows
// from the first text row to the current row up (kScrollAbove).
constexpr int kOpenBelow = 1, kCloseBelow = -1, kScrollAbove = 0;
void scroll_text_area(int direction, int lines);
// The whole text area from the current line and row.
void redraw_window();

// The margin mark of a line's flags and its colour index.
unsigned char margin_mark(std::uint8_t flags, int* colour);
// The ruler in effect on a line: the nearest ruler line at or above it, or
// 78 columns without stops.  Writes kLineWidth characters and a zero.
void active_ruler(int index, char* out);
// Shows a ruler text on the ruler row, and the active ruler of the current line.
void show_ruler(const char* text);
void show_active_ruler();
void show_free_lines();
void redraw_top_border();
// The frame and every border text of the window.
void redraw_borders();

// Tab at the cursor: blanks up to the next stop of the active ruler; a right
// or decimal stop starts aligned typing.  Returns the current line.
int tab_to_stop(int section, int line_index, BlockMarks* marks);

}  // namespace addendum
