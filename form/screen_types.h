// The shapes of the constant screen tables: screens, labels, fields and the
// geometry of multi-line text fields.  A field's position in its table is its
// field index; tables end with a marker entry (colour 0xFE for labels, kind
// 0xFE for fields).
#pragma once
#include <cstdint>

#include "console/screen_geometry.h"

namespace form {

// The form's tables use the console's geometry types.
using console::DividerRecord;
using console::TextGeometry;
using console::WindowRect;

constexpr std::uint8_t kEndMarker = 0xFE;

enum FieldType : std::uint8_t {
  FIELD_TEXT = 0,
  FIELD_CHAR = 1,
  FIELD_GROUP = 2,
  FIELD_GROUP_TEXT = 3,
  FIELD_BOX = 4,
  FIELD_NUMBER = 5,
  FIELD_CALC_NUMBER = 6,
  FIELD_CALC = 7,
  FIELD_GROUP_PLAIN = 8,
  FIELD_ADJUST = 9,
  FIELD_CODE = 10,
  FIELD_HIDDEN = 11,
  FIELD_RTEXT = 13,
};

// Types edited as text: text, number, adjustment, code and right-aligned text.
constexpr bool is_text_like(int type) {
  return type == FIELD_TEXT || type == FIELD_NUMBER || type == FIELD_ADJUST || type == FIELD_CODE ||
         type == FIELD_RTEXT;
}
// Types whose head leads a group of boxes.
constexpr bool is_group_head(int type) {
  return type == FIELD_GROUP || type == FIELD_GROUP_TEXT || type == FIELD_GROUP_PLAIN;
}
// Types whose value the recalculation works out: computed numbers and computed texts.
constexpr bool is_computed(int type) { return type == FIELD_CALC_NUMBER || type == FIELD_CALC; }
// Types the field editor never stands on: boxes, computed and hidden fields.
constexpr bool is_passed_over(int type) {
  return type == FIELD_BOX || is_computed(type) || type == FIELD_HIDDEN;
}

struct LabelEntry {
  std::uint8_t row;
  std::uint8_t col;
  const char* text;  // code page 437 bytes
  std::uint8_t colour;
};

struct FieldEntry {
  std::uint8_t label_row;
  std::uint8_t label_col;
  const char* label;
  std::uint8_t kind;  // low nibble type, high nibble number-format class
  std::uint8_t row;
  std::uint8_t col;
  std::uint16_t width;
  std::uint8_t format;  // low nibble colour index, high nibble decimals
  std::uint8_t layout;  // geometry index (text-like) or choice string (group head)

  constexpr int type() const { return kind & 0x0F; }
  constexpr int number_class() const { return (kind >> 4) & 0x03; }
  constexpr int colour() const { return format & 0x0F; }
  constexpr int decimals() const { return format >> 4; }
  constexpr bool is_end() const { return kind == kEndMarker; }
};

// A divider table ends with a record whose kind is kEndMarker.
struct ScreenEntry {
  char letter;
  const LabelEntry* labels;
  const FieldEntry* fields;
  const WindowRect* frame;
  const TextGeometry* geometries;
  // What page drawing needs beside the labels and fields.
  const char* title = nullptr;              // the page title (also one of the labels)
  const WindowRect* inner_frame = nullptr;  // extra frame drawn after the frame, or nullptr
  const DividerRecord* dividers = nullptr;  // divider lines drawn after the frame, or nullptr
  std::uint8_t grid_column = 0;             // grid column edited on this screen; 0 off the grid
};

}  // namespace form
