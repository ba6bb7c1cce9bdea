// The helpers every computing handler uses: where a field's text lives, whether it changed,
// reading and writing it as text or as a number, drawing it, and the host settings read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/field_code.h"
#include "form/recalc.h"
#include "form/screen_types.h"

namespace calc {

// kForced, the key that makes a handler recompute without asking whether its field changed, is
// declared in form/recalc.h.
// Field handler answers besides a field index: leave the page, or leave it and drop the key.
constexpr int kLeavePage = -1;
constexpr int kLeaveDropKey = -2;

// Scratch for one formatted number (a field's text is never wider).
constexpr std::size_t kNumberScratchSize = 80;
// A field's width as far as the number scratch holds it.
int scratch_width(const form::FieldEntry& field);

// Where a field's layout and text are.  A code that names no field gives an empty field of
// width 0, so that nothing is read or written past a real one.
const form::FieldEntry& field_entry(FieldCode f);
char* field_text(FieldCode f);  // width + 1 bytes

// The field being edited: current_field on the current page and sub-screen.
FieldCode current_field_code();
// The field's text differs from the text it had when the editor entered it.
bool field_changed(FieldCode f);
// The key is the forced key.
bool is_forced(int key);
// The cursor goes on to a later field by a key other than Tab and Shift-Tab.
bool moving_forward(int next, int key);

// The number the field's text reads as (92,000 as 92000); the number flags stay as the
// reading left them.
double field_value(FieldCode f);
// At most width characters of text, terminated at width.
void put_field_text(FieldCode f, const char* text);
// x formatted with the field's width, decimals and zero text, without the style of a typed
// number; or with the decimals of another format byte.
void put_field_number(FieldCode f, double x);
void put_field_number(FieldCode f, double x, std::uint8_t format);
// text right-aligned in the field's width.
void put_right_aligned(FieldCode f, const char* text);
// A carried text: a text that does not read as a number (N/A; 125,000 does read as one), or
// any text when keep_text is set, is stored trimmed, in capitals under capitals_mode, and
// padded with blanks to the width; an empty text, a number, or a text longer than the width is
// stored as its formatted number.
void copy_to_field(FieldCode f, const char* text, bool keep_text);

// While redrawing is on: the field's underscores in its format colour and its text over them
// (in the text colour when the format colour is that of empty places).
void redraw_field(FieldCode f);
// redraw_field, except for a field whose kind byte is that of a hidden field.
void redraw_unless_hidden(FieldCode f);
// While redrawing is on: underscores and text both in one colour.
void draw_field_in(FieldCode f, int colour);
// put_text while redrawing is on.
void put_text_shown(int row, int col, const char* text, int colour);
// Removes trailing blanks, tabs and line feeds; a carriage return stays.
void trim_blanks(char* text);
void trim_blanks(std::string& text);

// Host settings: an option byte, a signed percentage (0 while no host block is attached).
int host_option(std::size_t offset);
int host_percentage(std::size_t offset);
// Capitals in place under capitals_mode.
void apply_capitals_mode(char* text);

}  // namespace calc
