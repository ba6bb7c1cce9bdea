// The field helpers of the computing handlers: changed and forward tests, texts and numbers
// into fields, drawing a field, and the host settings they read.
#include "calc/field_helpers.h"

#include <cstdio>
#include <cstring>

#include "calc/calc_state.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "platform/host_block.h"
#include "platform/key_codes.h"

namespace calc {

// Turns field codes into reads, writes and drawing on the form. Layout comes from field_entry and
// text from field_text, and the writers here store through put_field_text, which holds a text to
// the field's width. Storing and drawing are separate steps: a stored text appears only once a
// redraw function runs, and those draw nothing while redraw_enabled is off. Reading a number also
// sets console-wide number flags and style, so the order of reading and formatting matters.
FieldCode current_field_code() {
  const form::ModuleState& st = form::state();
  return {static_cast<char>(st.current_page), st.current_subscreen, st.current_field};
}

// The editor's saved text is that of the field being edited, so the answer only has meaning for
// that field.
bool field_changed(FieldCode f) {
  return std::strncmp(field_text(f), form::field_editor_state().saved_texts[0],
                      form::kSavedTextSize - 1) != 0;
}

bool is_forced(int key) { return key == kForced; }

// kLeavePage and kLeaveDropKey are negative, so leaving the page does not count as forward.
bool moving_forward(int next, int key) {
  return next > form::state().current_field && key != key::kTab && key != key::kShiftTab;
}

double field_value(FieldCode f) {
  return console::text_to_grouped_number(field_text(f), field_entry(f).width);
}

// A code that names no field has width 0, so only a terminator is written.
void put_field_text(FieldCode f, const char* text) {
  const std::size_t width = field_entry(f).width;
  char* value = field_text(f);
  const std::size_t length = strnlen(text, width);
  std::memmove(value, text, length);  // text may be the field's own
  value[length] = '\0';
}

// One byte stays free for the terminator: a width of 80 gives 79.
int scratch_width(const form::FieldEntry& field) {
  return field.width < kNumberScratchSize ? field.width : kNumberScratchSize - 1;
}

void put_field_number(FieldCode f, double x) { put_field_number(f, x, field_entry(f).format); }

void put_field_number(FieldCode f, double x, std::uint8_t format) {
  const form::FieldEntry& field = field_entry(f);
  char scratch[kNumberScratchSize];
  // Without this the number would take on the style of the last text read, such as its sign or K.
  console::clear_number_style();
  console::number_to_text(x, scratch, scratch_width(field), format, field.kind);
  put_field_text(f, scratch);
}

void put_right_aligned(FieldCode f, const char* text) {
  char scratch[kNumberScratchSize];
  const int width = field_entry(f).width;
  // The width here only pads: "250" in width 6 gets three leading blanks, while a longer text is
  // cut by put_field_text to its first characters.
  std::snprintf(scratch, sizeof scratch, "%*s", width, text);
  put_field_text(f, scratch);
}

void copy_to_field(FieldCode f, const char* text, bool keep_text) {
  const form::FieldEntry& field = field_entry(f);
  // Read before the test below, because number_valid describes the latest reading.
  const double x = console::text_to_grouped_number(text, field.width);
  if (text[0] != '\0' && (!console::number_flags().number_valid || keep_text)) {
    char copy[kNumberScratchSize];
    std::snprintf(copy, sizeof copy, "%s", text);
    trim_blanks(copy);
    apply_capitals_mode(copy);
    const int width = scratch_width(field);
    // A text that fits is stored padded to the width; a longer one gives way to its number.
    if (std::strlen(copy) <= static_cast<std::size_t>(width)) {
      // In width 6, "N/A" is stored with three blanks after it.
      char padded[kNumberScratchSize];
      std::snprintf(padded, sizeof padded, "%-*s", width, copy);
      put_field_text(f, padded);
      return;
    }
  }
  put_field_number(f, x);
}

// The underscores go first so that they wipe what a longer earlier text left behind.
void redraw_field(FieldCode f) {
  if (!calc_state().redraw_enabled) return;
  const form::FieldEntry& field = field_entry(f);
  console::set_position(field.row, field.col);
  console::fill_chars(field.width, '_', field.colour());
  const int text_colour = field.colour() == colour::kEmpty ? colour::kText : field.colour();
  console::put_text(field.row, field.col, field_text(f), text_colour);
}

// The entry for a code that names no field is of the hidden kind too, so it is skipped as well.
void redraw_unless_hidden(FieldCode f) {
  if (field_entry(f).kind != form::FIELD_HIDDEN) redraw_field(f);
}

void draw_field_in(FieldCode f, int colour) {
  if (!calc_state().redraw_enabled) return;
  const form::FieldEntry& field = field_entry(f);
  console::set_position(field.row, field.col);
  console::fill_chars(field.width, '_', colour);
  console::put_text(field.row, field.col, field_text(f), colour);
}

void put_text_shown(int row, int col, const char* text, int colour) {
  if (calc_state().redraw_enabled) console::put_text(row, col, text, colour);
}

namespace {
bool is_trailing_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
}  // namespace

void trim_blanks(char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0 && is_trailing_blank(text[length - 1])) --length;
  text[length] = '\0';
}

void trim_blanks(std::string& text) {
  while (!text.empty() && is_trailing_blank(text.back())) text.pop_back();
}

// Without a host block the answer is 0, which leaves capitals mode off.
int host_option(std::size_t offset) {
  return platform::host().attached() ? platform::host().byte(offset) : 0;
}

int host_percentage(std::size_t offset) {
  return platform::host().attached() ? platform::host().signed_byte(offset) : 0;
}

void apply_capitals_mode(char* text) {
  if (host_option(platform::hb::kCapitalsMode) == 0) return;
  // The cast keeps characters above 127 from reaching to_upper as negative values.
  for (char* p = text; *p != '\0'; ++p) *p = console::to_upper(static_cast<unsigned char>(*p));
}

}  // namespace calc
