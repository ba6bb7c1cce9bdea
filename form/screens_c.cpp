// The two site screens C: frames, dividers, labels, fields and the comment field's geometry.
#include "form/screen_data.h"

namespace form::data {

// Value table C-1, shown by screen C (row 4, sub-screen 1); title "**** SITE ****".
// clang-format off
const WindowRect c1_frame = {2, 0, 22, 79};

// row, column, kind (1 horizontal, 0 vertical), length
const DividerRecord c1_dividers[] = {
    {12,  0, 1, 79},
    {12, 34, 0, 11},
    {0, 0, kEndMarker, 0},
};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry c1_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry c1_labels[] = {
    { 0, 29, "Land Appraisal Report", 0},
    { 1, 33, "**** SITE ****",        0},
    { 9, 30, "HIGHEST & BEST USE",    1},
    {13, 14, "UTILITIES",             0},
    {13, 44, "SITE IMPROVEMENTS",     0},
    {14, 68, "Pub. Priv.",            1},
    {15, 16, "Public",                1},
    {15, 24, "Other",                 1},
    {15, 55, "Type",                  1},
    {15, 69, "1",                     1},
    {15, 74, "2",                     1},
    { 0,  0, "",                      kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry c1_fields[] = {
    { 3,  2, "Dimensions:",        kind_of(FIELD_TEXT, 0),        3, 14,  55, format_of(6, 0), 0},  // C-1-1
    { 5,  2, "Site Area:",         kind_of(FIELD_TEXT, 0),        5, 13,  30, format_of(6, 0), 0},  // C-1-2
    { 5, 47, "Corner Lot:",        kind_of(FIELD_TEXT, 0),        5, 59,  19, format_of(6, 0), 0},  // C-1-3
    { 7,  2, "Zoning Class:",      kind_of(FIELD_TEXT, 0),        7, 16,  25, format_of(6, 0), 0},  // C-1-4
    { 7, 44, "Zoning Compliance:", kind_of(FIELD_TEXT, 0),        7, 63,  15, format_of(6, 0), 0},  // C-1-5
    {11,  2, "Present Use:",       kind_of(FIELD_TEXT, 0),       11, 15,  16, format_of(6, 0), 0},  // C-1-6
    {11, 47, "Other Use:",         kind_of(FIELD_TEXT, 0),       11, 58,  20, format_of(6, 0), 0},  // C-1-7
    {17,  2, "Electricity:",       kind_of(FIELD_CHAR, 0),       17, 18,   1, format_of(6, 0), 0},  // C-1-8
    {17,  2, "Electricity:",       kind_of(FIELD_TEXT, 0),       17, 21,  13, format_of(6, 0), 0},  // C-1-9
    {18,  2, "Gas:",               kind_of(FIELD_CHAR, 0),       18, 18,   1, format_of(6, 0), 0},  // C-1-10
    {18,  2, "Gas:",               kind_of(FIELD_TEXT, 0),       18, 21,  13, format_of(6, 0), 0},  // C-1-11
    {19,  2, "Water:",             kind_of(FIELD_CHAR, 0),       19, 18,   1, format_of(6, 0), 0},  // C-1-12
    {19,  2, "Water:",             kind_of(FIELD_TEXT, 0),       19, 21,  13, format_of(6, 0), 0},  // C-1-13
    {20,  2, "Sanitary Sewer:",    kind_of(FIELD_CHAR, 0),       20, 18,   1, format_of(6, 0), 0},  // C-1-14
    {20,  2, "Sanitary Sewer:",    kind_of(FIELD_TEXT, 0),       20, 21,  13, format_of(6, 0), 0},  // C-1-15
    {21,  2, "Storm Sewer:",       kind_of(FIELD_CHAR, 0),       21, 18,   1, format_of(6, 0), 0},  // C-1-16
    {21,  2, "Storm Sewer:",       kind_of(FIELD_TEXT, 0),       21, 21,  13, format_of(6, 0), 0},  // C-1-17
    {17, 36, "Street:",            kind_of(FIELD_TEXT, 0),       17, 51,  16, format_of(6, 0), 0},  // C-1-18
    {17, 36, "Street:",            kind_of(FIELD_GROUP_TEXT, 0), 17, 69,   6, format_of(6, 0), 1},  // C-1-19
    { 0,  0, "",                   kind_of(FIELD_BOX, 0),        17, 74,   1, format_of(6, 0), 0},  // C-1-20 (box 2 of C-1-19)
    {18, 36, "Curb/Gutter:",       kind_of(FIELD_TEXT, 0),       18, 51,  16, format_of(6, 0), 0},  // C-1-21
    {18, 36, "Curb/Gutter:",       kind_of(FIELD_GROUP_TEXT, 0), 18, 69,   6, format_of(6, 0), 1},  // C-1-22
    { 0,  0, "",                   kind_of(FIELD_BOX, 0),        18, 74,   1, format_of(6, 0), 0},  // C-1-23 (box 2 of C-1-22)
    {19, 36, "Sidewalk:",          kind_of(FIELD_TEXT, 0),       19, 51,  16, format_of(6, 0), 0},  // C-1-24
    {19, 36, "Sidewalk:",          kind_of(FIELD_GROUP_TEXT, 0), 19, 69,   6, format_of(6, 0), 1},  // C-1-25
    { 0,  0, "",                   kind_of(FIELD_BOX, 0),        19, 74,   1, format_of(6, 0), 0},  // C-1-26 (box 2 of C-1-25)
    {20, 36, "Street Lights:",     kind_of(FIELD_TEXT, 0),       20, 51,  16, format_of(6, 0), 0},  // C-1-27
    {20, 36, "Street Lights:",     kind_of(FIELD_GROUP_TEXT, 0), 20, 69,   6, format_of(6, 0), 1},  // C-1-28
    { 0,  0, "",                   kind_of(FIELD_BOX, 0),        20, 74,   1, format_of(6, 0), 0},  // C-1-29 (box 2 of C-1-28)
    {21, 36, "Alley:",             kind_of(FIELD_TEXT, 0),       21, 51,  16, format_of(6, 0), 0},  // C-1-30
    {21, 36, "Alley:",             kind_of(FIELD_GROUP_TEXT, 0), 21, 69,   6, format_of(6, 0), 1},  // C-1-31
    { 0,  0, "",                   kind_of(FIELD_BOX, 0),        21, 74,   1, format_of(6, 0), 0},  // C-1-32 (box 2 of C-1-31)
    { 0,  0, "",                   kEndMarker,                    0,  0,   0, 0,                0},
};
// clang-format on

// Value table C-2, shown by screen C (row 5, sub-screen 2); title "**** SITE ****".
// clang-format off
const WindowRect c2_frame = {3, 5, 21, 73};

// row, column, kind (1 horizontal, 0 vertical), length
const DividerRecord c2_dividers[] = {
    {15,  5, 1, 68},
    {0, 0, kEndMarker, 0},
};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry c2_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {231, 16, 18, 39, 39, 17,  9, 96, 48},
};

// row, column, text, colour index
const LabelEntry c2_labels[] = {
    { 0, 29, "Land Appraisal Report", 0},
    { 1, 33, "**** SITE ****",        0},
    {13,  8, "FEMA Flood Hazard:",    1},
    { 0,  0, "",                      kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry c2_fields[] = {
    { 4,  8, "Topography:",    kind_of(FIELD_TEXT, 0),  4, 37,  20, format_of(6, 0), 0},  // C-2-1
    { 5,  8, "Size:",          kind_of(FIELD_TEXT, 0),  5, 37,  20, format_of(6, 0), 0},  // C-2-2
    { 6,  8, "Shape:",         kind_of(FIELD_TEXT, 0),  6, 37,  20, format_of(6, 0), 0},  // C-2-3
    { 7,  8, "Drainage:",      kind_of(FIELD_TEXT, 0),  7, 37,  20, format_of(6, 0), 0},  // C-2-4
    { 8,  8, "View:",          kind_of(FIELD_TEXT, 0),  8, 37,  20, format_of(6, 0), 0},  // C-2-5
    { 9,  8, "Landscaping:",   kind_of(FIELD_TEXT, 0),  9, 37,  20, format_of(6, 0), 0},  // C-2-6
    {10,  8, "Driveway:",      kind_of(FIELD_TEXT, 0), 10, 37,  20, format_of(6, 0), 0},  // C-2-7
    {11,  8, "Easements:",     kind_of(FIELD_TEXT, 0), 11, 37,  20, format_of(6, 0), 0},  // C-2-8
    {13, 32, "Yes:",           kind_of(FIELD_TEXT, 0), 13, 37,   6, format_of(6, 0), 0},  // C-2-9
    {13, 44, "No:",            kind_of(FIELD_TEXT, 0), 13, 48,   9, format_of(6, 0), 0},  // C-2-10
    {14,  8, "FEMA Map/Zone:", kind_of(FIELD_TEXT, 0), 14, 37,  20, format_of(6, 0), 0},  // C-2-11
    {16,  8, "COMMENTS:",      kind_of(FIELD_TEXT, 0), 16, 18, 231, format_of(6, 0), 1},  // C-2-12
    { 0,  0, "",               kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
