// The text buffer: one string of up to 999 characters in the work buffer, laid
// out with word wrap over the lines of a text field (a table of line segments),
// the renderer that draws it and the cursor motions over the laid-out text.
#pragma once
#include <cstdint>

#include "console/screen_geometry.h"

namespace addendum {

constexpr int kSegmentEntries = 12;   // entries 0..11; the last one can only end the table
constexpr int kCursorSlots = 3;       // saved cursor states
constexpr int kWrapLookBack = 10;     // characters searched back for a break on a lower line
constexpr int kMarginBeyondLine = 5;  // right margin past the continuation lines
constexpr int kDefaultMargin = 77;    // the right margin when none is set

// Two screen lines sharing their capacity: the upper line ends at upper_col +
// upper_len + shift, the lower line at lower_col + lower_len - shift.
struct TextSegment {
  std::uint8_t upper_row = 0, upper_col = 0;
  std::int16_t upper_len = 0;
  std::int16_t shift = 0;
  std::int16_t prev_shift = 0;
  std::uint8_t lower_row = 0, lower_col = 0;
  std::int16_t lower_len = 0;
  std::int16_t overrun = 0;
  std::uint8_t hyphen = 0;
  // One past the farthest column of each line that may show something other
  // than the plain background (what erasing must cover).
  std::int16_t upper_reach = 0, lower_reach = 0;
  // The lines show blanks, not the fill, where no text was drawn (see show_without_fill).
  bool blank_past_text = false;

  bool ends_table() const { return upper_len == 0 && lower_len == 0; }
};

struct TextCursor {
  int pos = 0;  // index into the work buffer
  int row = 0, col = 0;
  int entry = 0;       // current segment entry (the table end when the field is full)
  bool lower = false;  // on the entry's lower line
};

// Everything the text buffer keeps between calls, for one field at a time.
struct TextBufferState {
  TextSegment seg[kSegmentEntries];
  int end_entry = 0;  // index of the entry that ends the table
  TextCursor cur;
  int far_row = 0, far_col = 0;  // farthest point drawn
  TextCursor saved[kCursorSlots];
  int saved_depth = 0;
  int right_margin = 0;  // 0 means kDefaultMargin
  int capacity = 0;
  int full_pos = 0;  // text position where the field filled up
  bool layout_clean = true;
  int marks[2] = {-1, -1};  // positions marked by the document library, -1 none
  // Drawing state of the current render.
  bool interactive = false;
  int start_row = -1;
  int edit_row = -1;  // the row of the edit for the next interactive render (-1: where it starts)
  int edit_pos = -1;  // the next interactive render draws at least up to here before stopping
  bool exception_applied = false;  // a word was left running past a lower line's end
  // Text position of the first line whose layout waits for a full redraw (a
  // word left running over, a break made before the word's end was known); -1 none.
  int overrun_line_pos = -1;

  void reset() { *this = TextBufferState{}; }
};

TextBufferState& text_state();
void reset_text_buffer();

// Builds the segment table for a field and makes entry 0 current.  A field
// that needs more than 11 entries ends the program.
void screen_convert(const console::TextGeometry& geometry);
// Loads a string (null: empty) into the work buffer, puts the cursor at the
// start of the field and draws the whole text.  A string of 1000 characters or
// more ends the program.
void init_text(const char* text);

// For a field whose lines its caller blanks past the text instead of showing the fill "_" there
// (the line of the section editor): erasing then covers only the columns that text was drawn in
// since, so typing at the end draws no fill.  Called after screen_convert, before init_text.
void show_without_fill();

void render_text(bool stop_on_key);
int place_char();
void reset_text_field();
void clear_text_rest();

int cursor_next();
int cursor_prev();
void cursor_down();
void cursor_up();
void word_right();
void word_left();
bool at_text_end();

// The three-slot cursor stack; pushing onto a full stack and popping an empty
// one change nothing and give 0.
int push_cursor();
int pop_cursor();

// Puts the cursor at the start of the field's first line (text position 0).
void cursor_to_field_start();
// The hardware cursor to the text cursor.
void show_text_cursor();
// Length of the text in the work buffer (0 while there is none).
int text_length();
// The line the cursor is on: its start column and its laid-out end.
int line_start_col();
int line_end_col();

}  // namespace addendum
