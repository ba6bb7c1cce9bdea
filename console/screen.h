// Text output into screen memory: text, characters, frames, dividers, boxes
// with a shadow, rectangle clearing and scrolling, the hardware cursor, the
// remembered writing position, and the four-slot window stack for pop-ups.
// Colours are always colour indexes into the host's colour table.
#pragma once
#include <cstdint>

#include "console/screen_geometry.h"

namespace console {

constexpr int kWindowSlots = 4;

// Rows and columns are unsigned bytes.  Text runs on past column 79 into the
// next row; carriage return and line feed go to standard output and skip
// their cell; nothing is written past the last cell of the screen.
void put_text(int row, int col, const char* text, int colour);
void put_text_centred(int row, const char* text, int colour);
void put_char_at(int row, int col, char ch, int colour);
void put_text_max(int row, int col, const char* text, int colour, int n);
void clear_area(int colour, int top, int left, int bottom, int right);
void clear_screen(int colour);
// Rectangle in BIOS order; lines > 0 up, < 0 down, 0 clears; raw attribute.
void scroll_area(int left, int top, int right, int bottom, int lines, std::uint8_t attribute);
void set_cursor(int row, int col);
void set_position(int row, int col);
void get_position(int* row, int* col);
void read_cursor(int* row, int* col);
void set_cursor_shape(int start_line, int end_line);
void fill_chars(int n, char ch, int colour);
void put_char(char ch, int colour);
void put_underline(int n);
void put_minus_marker();
void put_plus_marker();
void draw_frame(const WindowRect& rect);
void draw_divider(const DividerRecord& divider);
void draw_box(int left, int top, int right, int bottom, const char* title, int colour);
void save_window(int top, int left, int bottom, int right);
// Restoring with no window saved changes nothing.
void restore_window(int top, int left, int bottom, int right);
int window_depth();  // -1 when no window is saved

// Attribute byte of a colour index from the host's colour table; 0x07 (light
// grey on black) while no host segment is attached.
std::uint8_t colour_attribute(int colour);
// The box shadow's attribute for a frame attribute: nibbles swapped in eight
// bits with the sign carried, blink bit cleared (0x1E -> 0x61, 0x9F -> 0x79).
std::uint8_t shadow_attribute(std::uint8_t frame_attribute);

// Saves a rectangle on the window stack for as long as it lives and restores
// it when it goes out of scope (also when an exception passes), so that every
// way out of a pop-up gives the screen back.
class SavedWindow {
 public:
  SavedWindow(int top, int left, int bottom, int right);
  ~SavedWindow();
  SavedWindow(const SavedWindow&) = delete;
  SavedWindow& operator=(const SavedWindow&) = delete;
  // Restores now instead of at the end of the scope.
  void restore();

 private:
  int top_, left_, bottom_, right_;
  bool open_ = true;
};

// Remembered position, window stack and its depth back to their start.
void reset_screen_state();

}  // namespace console
