// The text editor: edits the string in the work buffer laid out by the text
// buffer, one key at a time, in field mode or addendum line mode; plus the
// character operations on the work buffer that the section editor shares.
#pragma once
#include <cstddef>

#include "console/screen_geometry.h"
#include "platform/key_codes.h"

namespace addendum {

constexpr int kLastTextPos = 997;  // highest position that takes a character
constexpr int kMaxMovePos = 998;   // Right leaves here
constexpr int kAddendumLineCapacity = 78;
constexpr std::size_t kFieldCodeSize = 16;
constexpr int kModeRow = 24, kModeCol = 1;
constexpr int kDateLength = 8;  // "%2d/%2d/%2s"

// Editor state kept between calls.
struct EditorState {
  bool line_mode = false;  // addendum line mode (set by the section editor)
  int ruler_line = -1;     // the pool line edited when it is a ruler line, else -1
  int align = 0;           // -1 just ended, 0 none, n > 0 characters aligned at a tab stop
  bool decimal = false;    // alignment stops at the first "."
  bool line_full = false;  // the addendum line reached its capacity
  int full_from = 0;       // where the characters of the key that filled the line begin
  // The text's length and the cursor's position when the key that ended the
  // editor came (the section editor's Del joins only at the end of the text).
  int key_length = 0, key_pos = 0;
  bool doc_scrap = false;                // the document command under way is for the scrap file
  char field_code[kFieldCodeSize] = {};  // the field being edited
  char* field_value = nullptr;           // its value (width + 1 bytes), null outside a field
  std::size_t field_width = 0;
  int help_page = 0;             // the help page Alt-H opens for the field
  console::WindowRect window{};  // the addendum window (line mode)

  void reset() { *this = EditorState{}; }
};

EditorState& editor_state();
void reset_editor_state();

// The form field the editor works for, which the field editor names on entering it: its code,
// its value (the document browser is given the text there before it runs) and the help page
// that Alt-H opens.  A null value: no field (nothing is stored before browsing).
void set_edited_field(const char* code, char* value, std::size_t width, int help_page);

// The date source of insert_date (the system clock unless replaced; nullptr
// puts the clock back).
struct CalendarDate {
  int month, day, year;
};
using DateSource = CalendarDate (*)();
void set_date_source(DateSource source);

// Edits the work buffer from start position `start` until a leaving key, which
// is pushed back; returns the work buffer.
char* edit_text(int start, bool restricted);

// Insert mode (host byte 1495) and its indicator at row 24, column 1.
bool insert_mode();
void toggle_insert_mode();

// Character operations on the work buffer.  Positions past the text's end act
// at the end.
int insert_char(char ch, int pos);  // 1 inserted, 0 refused (with a beep)
int overtype_char(char ch, int pos);
void delete_at(int pos);
void delete_before(int pos);
void insert_string_front(const char* text);
void delete_word_tail(int pos);
void delete_blanks(int pos);
int insert_date(int pos);  // the position after the date

// Addendum line mode: the column and the alignment indicator on the window's
// borders.
void show_column();

}  // namespace addendum
