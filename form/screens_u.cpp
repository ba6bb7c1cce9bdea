// Screen U, the custom page, as it stands before the custom page definitions are read;
// its fields and label texts are writable so that the definitions can be applied.
#include <algorithm>
#include <iterator>

#include "form/screen_data.h"

namespace form {
char custom_label_text[kCustomFieldCount][kCustomLabelSize] = {};
}  // namespace form

namespace form::data {

// Value table U, shown by screen U (row 29, sub-screen 1); title "*** CUSTOM ***".
// clang-format off
const WindowRect u_frame = {2, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry u_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry u_labels[] = {
    { 0, 29, "Land Appraisal Report", 0},
    { 1, 33, "*** CUSTOM ***",        0},
    { 0,  0, "",                      kEndMarker},
};

// clang-format on

}  // namespace form::data

namespace form {

using data::format_of;
using data::kind_of;

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
// clang-format off
FieldEntry custom_fields[kCustomFieldCount + 1] = {
    { 3,  2, custom_label_text[0],  kind_of(FIELD_HIDDEN, 0),  3, 28,  50, format_of(6, 0), 0},  // U-1-1
    { 4,  2, custom_label_text[1],  kind_of(FIELD_HIDDEN, 0),  4, 28,  50, format_of(6, 0), 0},  // U-1-2
    { 5,  2, custom_label_text[2],  kind_of(FIELD_HIDDEN, 0),  5, 28,  50, format_of(6, 0), 0},  // U-1-3
    { 6,  2, custom_label_text[3],  kind_of(FIELD_HIDDEN, 0),  6, 28,  50, format_of(6, 0), 0},  // U-1-4
    { 7,  2, custom_label_text[4],  kind_of(FIELD_HIDDEN, 0),  7, 28,  50, format_of(6, 0), 0},  // U-1-5
    { 8,  2, custom_label_text[5],  kind_of(FIELD_HIDDEN, 0),  8, 28,  50, format_of(6, 0), 0},  // U-1-6
    { 9,  2, custom_label_text[6],  kind_of(FIELD_HIDDEN, 0),  9, 28,  50, format_of(6, 0), 0},  // U-1-7
    {10,  2, custom_label_text[7],  kind_of(FIELD_HIDDEN, 0), 10, 28,  50, format_of(6, 0), 0},  // U-1-8
    {11,  2, custom_label_text[8],  kind_of(FIELD_HIDDEN, 0), 11, 28,  50, format_of(6, 0), 0},  // U-1-9
    {12,  2, custom_label_text[9],  kind_of(FIELD_HIDDEN, 0), 12, 28,  50, format_of(6, 0), 0},  // U-1-10
    {13,  2, custom_label_text[10], kind_of(FIELD_HIDDEN, 0), 13, 28,  50, format_of(6, 0), 0},  // U-1-11
    {14,  2, custom_label_text[11], kind_of(FIELD_HIDDEN, 0), 14, 28,  50, format_of(6, 0), 0},  // U-1-12
    {15,  2, custom_label_text[12], kind_of(FIELD_HIDDEN, 0), 15, 28,  50, format_of(6, 0), 0},  // U-1-13
    {16,  2, custom_label_text[13], kind_of(FIELD_HIDDEN, 0), 16, 28,  50, format_of(6, 0), 0},  // U-1-14
    {17,  2, custom_label_text[14], kind_of(FIELD_HIDDEN, 0), 17, 28,  50, format_of(6, 0), 0},  // U-1-15
    {18,  2, custom_label_text[15], kind_of(FIELD_HIDDEN, 0), 18, 28,  50, format_of(6, 0), 0},  // U-1-16
    {19,  2, custom_label_text[16], kind_of(FIELD_HIDDEN, 0), 19, 28,  50, format_of(6, 0), 0},  // U-1-17
    {20,  2, custom_label_text[17], kind_of(FIELD_HIDDEN, 0), 20, 28,  50, format_of(6, 0), 0},  // U-1-18
    {21,  2, custom_label_text[18], kind_of(FIELD_HIDDEN, 0), 21, 28,  50, format_of(6, 0), 0},  // U-1-19
    {22,  2, custom_label_text[19], kind_of(FIELD_HIDDEN, 0), 22, 28,  50, format_of(6, 0), 0},  // U-1-20
    { 0,  0, "",                    kEndMarker,                0,  0,   0, 0,                0},
};
// clang-format on

namespace {

// U as laid down, copied before main runs and so before any definitions are read.
struct CustomDefaults {
  FieldEntry fields[kCustomFieldCount + 1];
  CustomDefaults() { std::copy(std::begin(custom_fields), std::end(custom_fields), fields); }
};
const CustomDefaults custom_defaults;

}  // namespace

void reset_custom_page() {
  for (int n = 0; n <= kCustomFieldCount; ++n) custom_fields[n] = custom_defaults.fields[n];
  for (auto& text : custom_label_text) std::fill(std::begin(text), std::end(text), '\0');
}

}  // namespace form
