// The six additional comment screens R, one 864-character text field each.
#include "form/screen_data.h"

namespace form::data {

// Value table R-1, shown by screen R (row 19, sub-screen 1); title "**** ADDITIONAL COMMENTS ****".
// clang-format off
const WindowRect r1_frame = {2, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry r1_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {864,  4, 16, 96, 48,  5, 16, 96, 48},
};

// row, column, text, colour index
const LabelEntry r1_labels[] = {
    { 0, 29, "Land Appraisal Report",         0},
    { 1, 25, "**** ADDITIONAL COMMENTS ****", 0},
    { 0,  0, "",                              kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry r1_fields[] = {
    { 0,  0, "", kind_of(FIELD_TEXT, 0),  4, 16, 864, format_of(6, 0), 1},  // R-1-1
    { 0,  0, "", kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

// Value table R-2, shown by screen R (row 20, sub-screen 2); title "**** ADDITIONAL COMMENTS ****".
// clang-format off
const WindowRect r2_frame = {2, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry r2_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {864,  4, 16, 96, 48,  5, 16, 96, 48},
};

// row, column, text, colour index
const LabelEntry r2_labels[] = {
    { 0, 29, "Land Appraisal Report",         0},
    { 1, 25, "**** ADDITIONAL COMMENTS ****", 0},
    { 0,  0, "",                              kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry r2_fields[] = {
    { 0,  0, "", kind_of(FIELD_TEXT, 0),  4, 16, 864, format_of(6, 0), 1},  // R-2-1
    { 0,  0, "", kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

// Value table R-3, shown by screen R (row 21, sub-screen 3); title "**** ADDITIONAL COMMENTS ****".
// clang-format off
const WindowRect r3_frame = {2, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry r3_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {864,  4, 16, 96, 48,  5, 16, 96, 48},
};

// row, column, text, colour index
const LabelEntry r3_labels[] = {
    { 0, 29, "Land Appraisal Report",         0},
    { 1, 25, "**** ADDITIONAL COMMENTS ****", 0},
    { 0,  0, "",                              kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry r3_fields[] = {
    { 0,  0, "", kind_of(FIELD_TEXT, 0),  4, 16, 864, format_of(6, 0), 1},  // R-3-1
    { 0,  0, "", kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

// Value table R-4, shown by screen R (row 22, sub-screen 4); title "**** ADDITIONAL COMMENTS ****".
// clang-format off
const WindowRect r4_frame = {2, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry r4_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {864,  4, 16, 96, 48,  5, 16, 96, 48},
};

// row, column, text, colour index
const LabelEntry r4_labels[] = {
    { 0, 29, "Land Appraisal Report",         0},
    { 1, 25, "**** ADDITIONAL COMMENTS ****", 0},
    { 0,  0, "",                              kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry r4_fields[] = {
    { 0,  0, "", kind_of(FIELD_TEXT, 0),  4, 16, 864, format_of(6, 0), 1},  // R-4-1
    { 0,  0, "", kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

// Value table R-5, shown by screen R (row 23, sub-screen 5); title "**** ADDITIONAL COMMENTS ****".
// clang-format off
const WindowRect r5_frame = {2, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry r5_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {864,  4, 16, 96, 48,  5, 16, 96, 48},
};

// row, column, text, colour index
const LabelEntry r5_labels[] = {
    { 0, 29, "Land Appraisal Report",         0},
    { 1, 25, "**** ADDITIONAL COMMENTS ****", 0},
    { 0,  0, "",                              kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry r5_fields[] = {
    { 0,  0, "", kind_of(FIELD_TEXT, 0),  4, 16, 864, format_of(6, 0), 1},  // R-5-1
    { 0,  0, "", kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

// Value table R-6, shown by screen R (row 24, sub-screen 6); title "**** ADDITIONAL COMMENTS ****".
// clang-format off
const WindowRect r6_frame = {2, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry r6_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {864,  4, 16, 96, 48,  5, 16, 96, 48},
};

// row, column, text, colour index
const LabelEntry r6_labels[] = {
    { 0, 29, "Land Appraisal Report",         0},
    { 1, 25, "**** ADDITIONAL COMMENTS ****", 0},
    { 0,  0, "",                              kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry r6_fields[] = {
    { 0,  0, "", kind_of(FIELD_TEXT, 0),  4, 16, 864, format_of(6, 0), 1},  // R-6-1
    { 0,  0, "", kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
