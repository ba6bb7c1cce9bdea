// The three neighbourhood screens B: frames, dividers, labels, fields and the comment
// field's geometry.
#include "form/screen_data.h"

namespace form::data {

// Value table B-1, shown by screen B (row 1, sub-screen 1); title "**** NEIGHBORHOOD ****".
// clang-format off
const WindowRect b1_frame = {2, 0, 22, 79};

// row, column, kind (1 horizontal, 0 vertical), length
const DividerRecord b1_dividers[] = {
    {10,  0, 1, 79},
    {10, 22, 0, 13},
    {10, 41, 0, 13},
    {10, 62, 0, 13},
    {0, 0, kEndMarker, 0},
};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry b1_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry b1_labels[] = {
    { 0, 29, "Land Appraisal Report",  0},
    { 1, 29, "**** NEIGHBORHOOD ****", 0},
    { 3, 22, "1",                      1},
    { 3, 43, "2",                      1},
    { 3, 60, "3",                      1},
    { 4, 24, "Urban",                  1},
    { 4, 45, "Suburban",               1},
    { 4, 62, "Rural",                  1},
    { 5, 24, "Over 75%",               1},
    { 5, 45, "25-75%",                 1},
    { 5, 62, "Under 25%",              1},
    { 6, 24, "Rapid",                  1},
    { 6, 45, "Stable",                 1},
    { 6, 62, "Slow",                   1},
    { 7, 24, "Increasing",             1},
    { 7, 45, "Stable",                 1},
    { 7, 62, "Declining",              1},
    { 8, 24, "Shortage",               1},
    { 8, 45, "In Balance",             1},
    { 8, 62, "Over Supply",            1},
    { 9, 24, "Under 3 Months",         1},
    { 9, 45, "3-6 Months",             1},
    { 9, 62, "Over 6 Months",          1},
    {11,  2, "PRESENT LAND USE",       0},
    {11, 46, "PREDOMINANT",            0},
    {11, 64, "SINGLE FAMILY",          0},
    {12, 67, "HOUSING",                0},
    {14, 20, "%",                      0},
    {14, 24, "Not Likely",             1},
    {14, 43, "Owner",                  1},
    {14, 64, "PRICE",                  1},
    {14, 72, "AGE",                    1},
    {15, 20, "%",                      0},
    {15, 43, "Tenant",                 1},
    {15, 64, "$ (000) (yrs.)",         1},
    {16, 20, "%",                      0},
    {16, 24, "Likely",                 1},
    {17, 20, "%",                      0},
    {17, 24, "In Process",             1},
    {18, 20, "%",                      0},
    {19, 20, "%",                      0},
    {19, 43, "Vacant (0-5%)",          1},
    {20, 43, "Vacant (over 5%)",       1},
    {21,  2, "Total",                  1},
    {21, 20, "%",                      0},
    { 0,  0, "",                       kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry b1_fields[] = {
    { 4,  2, "LOCATION",        kind_of(FIELD_GROUP, 0),        4, 22,   1, format_of(6, 0), 2},  // B-1-1
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          4, 43,   1, format_of(6, 0), 0},  // B-1-2 (box 2 of B-1-1)
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          4, 60,   1, format_of(6, 0), 0},  // B-1-3 (box 3 of B-1-1)
    { 5,  2, "BUILT UP",        kind_of(FIELD_GROUP, 0),        5, 22,   1, format_of(6, 0), 2},  // B-1-4
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          5, 43,   1, format_of(6, 0), 0},  // B-1-5 (box 2 of B-1-4)
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          5, 60,   1, format_of(6, 0), 0},  // B-1-6 (box 3 of B-1-4)
    { 6,  2, "GROWTH RATE",     kind_of(FIELD_GROUP, 0),        6, 22,   1, format_of(6, 0), 2},  // B-1-7
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          6, 43,   1, format_of(6, 0), 0},  // B-1-8 (box 2 of B-1-7)
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          6, 60,   1, format_of(6, 0), 0},  // B-1-9 (box 3 of B-1-7)
    { 7,  2, "PROPERTY VALUES", kind_of(FIELD_GROUP, 0),        7, 22,   1, format_of(6, 0), 2},  // B-1-10
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          7, 43,   1, format_of(6, 0), 0},  // B-1-11 (box 2 of B-1-10)
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          7, 60,   1, format_of(6, 0), 0},  // B-1-12 (box 3 of B-1-10)
    { 8,  2, "DEMAND/SUPPLY",   kind_of(FIELD_GROUP, 0),        8, 22,   1, format_of(6, 0), 2},  // B-1-13
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          8, 43,   1, format_of(6, 0), 0},  // B-1-14 (box 2 of B-1-13)
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          8, 60,   1, format_of(6, 0), 0},  // B-1-15 (box 3 of B-1-13)
    { 9,  2, "MARKETING TIME",  kind_of(FIELD_GROUP, 0),        9, 22,   1, format_of(6, 0), 2},  // B-1-16
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          9, 43,   1, format_of(6, 0), 0},  // B-1-17 (box 2 of B-1-16)
    { 0,  0, "",                kind_of(FIELD_BOX, 0),          9, 60,   1, format_of(6, 0), 0},  // B-1-18 (box 3 of B-1-16)
    {14,  2, "Single Family",   kind_of(FIELD_NUMBER, 0),      14, 16,   4, format_of(6, 0), 0},  // B-1-19
    {15,  2, "2-4 Family",      kind_of(FIELD_NUMBER, 0),      15, 16,   4, format_of(6, 0), 0},  // B-1-20
    {16,  2, "Multi-family",    kind_of(FIELD_NUMBER, 0),      16, 16,   4, format_of(6, 0), 0},  // B-1-21
    {17,  2, "Commercial",      kind_of(FIELD_NUMBER, 0),      17, 16,   4, format_of(6, 0), 0},  // B-1-22
    {18,  2, "Industrial",      kind_of(FIELD_NUMBER, 0),      18, 16,   4, format_of(6, 0), 0},  // B-1-23
    {19,  2, "Vacant",          kind_of(FIELD_NUMBER, 0),      19, 16,   4, format_of(6, 0), 0},  // B-1-24
    { 0,  0, "",                kind_of(FIELD_CALC_NUMBER, 0), 21, 16,   4, format_of(8, 0), 0},  // B-1-25
    {11, 24, "LAND USE CHANGE", kind_of(FIELD_GROUP, 0),       14, 39,   1, format_of(6, 0), 2},  // B-1-26
    { 0,  0, "",                kind_of(FIELD_BOX, 0),         16, 39,   1, format_of(6, 0), 0},  // B-1-27 (box 2 of B-1-26)
    { 0,  0, "",                kind_of(FIELD_BOX, 0),         17, 39,   1, format_of(6, 0), 0},  // B-1-28 (box 3 of B-1-26)
    {19, 24, "To:",             kind_of(FIELD_TEXT, 0),        19, 28,  13, format_of(6, 0), 0},  // B-1-29
    {19, 24, "To:",             kind_of(FIELD_TEXT, 0),        20, 25,  16, format_of(6, 0), 0},  // B-1-30
    {19, 24, "To:",             kind_of(FIELD_TEXT, 0),        21, 25,  16, format_of(6, 0), 0},  // B-1-31
    {12, 47, "OCCUPANCY",       kind_of(FIELD_GROUP, 0),       14, 60,   1, format_of(6, 0), 1},  // B-1-32
    { 0,  0, "",                kind_of(FIELD_BOX, 0),         15, 60,   1, format_of(6, 0), 0},  // B-1-33 (box 2 of B-1-32)
    {17, 48, "VACANCY",         kind_of(FIELD_GROUP, 0),       19, 60,   1, format_of(6, 0), 1},  // B-1-34
    { 0,  0, "",                kind_of(FIELD_BOX, 0),         20, 60,   1, format_of(6, 0), 0},  // B-1-35 (box 2 of B-1-34)
    { 0,  0, "",                kind_of(FIELD_TEXT, 0),        21, 44,  14, format_of(6, 0), 0},  // B-1-36
    {17, 69, "Low",             kind_of(FIELD_NUMBER, 0),      17, 64,   5, format_of(6, 0), 0},  // B-1-37
    {18, 69, "High",            kind_of(FIELD_NUMBER, 0),      18, 64,   5, format_of(6, 0), 0},  // B-1-38
    {20, 65, "Predominant",     kind_of(FIELD_NUMBER, 0),      21, 64,   5, format_of(6, 0), 0},  // B-1-39
    {17, 69, "Low",             kind_of(FIELD_NUMBER, 0),      17, 73,   5, format_of(6, 0), 0},  // B-1-40
    {18, 69, "High",            kind_of(FIELD_NUMBER, 0),      18, 73,   5, format_of(6, 0), 0},  // B-1-41
    {20, 65, "Predominant",     kind_of(FIELD_NUMBER, 0),      21, 73,   5, format_of(6, 0), 0},  // B-1-42
    { 0,  0, "",                kEndMarker,                     0,  0,   0, 0,                0},
};
// clang-format on

// Value table B-2, shown by screen B (row 2, sub-screen 2); title "**** NEIGHBORHOOD ****".
// clang-format off
const WindowRect b2_frame = {3, 13, 19, 64};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry b2_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry b2_labels[] = {
    { 0, 29, "Land Appraisal Report",  0},
    { 1, 29, "**** NEIGHBORHOOD ****", 0},
    { 4, 15, "NEIGHBORHOOD ANALYSIS",  0},
    { 4, 53, "G",                      1},
    { 4, 56, "A",                      1},
    { 4, 59, "F",                      1},
    { 4, 62, "P",                      1},
    { 5, 53, "1",                      1},
    { 5, 56, "2",                      1},
    { 5, 59, "3",                      1},
    { 5, 62, "4",                      1},
    { 0,  0, "",                       kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry b2_fields[] = {
    { 7, 15, "Employment Stability",              kind_of(FIELD_GROUP_TEXT, 0),  7, 53,  10, format_of(6, 0), 3},  // B-2-1
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         7, 56,   1, format_of(6, 0), 0},  // B-2-2 (box 2 of B-2-1)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         7, 59,   1, format_of(6, 0), 0},  // B-2-3 (box 3 of B-2-1)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         7, 62,   1, format_of(6, 0), 0},  // B-2-4 (box 4 of B-2-1)
    { 8, 15, "Convenience to Employment",         kind_of(FIELD_GROUP_TEXT, 0),  8, 53,  10, format_of(6, 0), 3},  // B-2-5
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         8, 56,   1, format_of(6, 0), 0},  // B-2-6 (box 2 of B-2-5)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         8, 59,   1, format_of(6, 0), 0},  // B-2-7 (box 3 of B-2-5)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         8, 62,   1, format_of(6, 0), 0},  // B-2-8 (box 4 of B-2-5)
    { 9, 15, "Convenience to Shopping",           kind_of(FIELD_GROUP_TEXT, 0),  9, 53,  10, format_of(6, 0), 3},  // B-2-9
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         9, 56,   1, format_of(6, 0), 0},  // B-2-10 (box 2 of B-2-9)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         9, 59,   1, format_of(6, 0), 0},  // B-2-11 (box 3 of B-2-9)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),         9, 62,   1, format_of(6, 0), 0},  // B-2-12 (box 4 of B-2-9)
    {10, 15, "Convenience to Schools",            kind_of(FIELD_GROUP_TEXT, 0), 10, 53,  10, format_of(6, 0), 3},  // B-2-13
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        10, 56,   1, format_of(6, 0), 0},  // B-2-14 (box 2 of B-2-13)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        10, 59,   1, format_of(6, 0), 0},  // B-2-15 (box 3 of B-2-13)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        10, 62,   1, format_of(6, 0), 0},  // B-2-16 (box 4 of B-2-13)
    {11, 15, "Adequacy of Public Trans.",         kind_of(FIELD_GROUP_TEXT, 0), 11, 53,  10, format_of(6, 0), 3},  // B-2-17
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        11, 56,   1, format_of(6, 0), 0},  // B-2-18 (box 2 of B-2-17)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        11, 59,   1, format_of(6, 0), 0},  // B-2-19 (box 3 of B-2-17)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        11, 62,   1, format_of(6, 0), 0},  // B-2-20 (box 4 of B-2-17)
    {12, 15, "Recreation Facilities",             kind_of(FIELD_GROUP_TEXT, 0), 12, 53,  10, format_of(6, 0), 3},  // B-2-21
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        12, 56,   1, format_of(6, 0), 0},  // B-2-22 (box 2 of B-2-21)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        12, 59,   1, format_of(6, 0), 0},  // B-2-23 (box 3 of B-2-21)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        12, 62,   1, format_of(6, 0), 0},  // B-2-24 (box 4 of B-2-21)
    {13, 15, "Adequacy of Utilities",             kind_of(FIELD_GROUP_TEXT, 0), 13, 53,  10, format_of(6, 0), 3},  // B-2-25
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        13, 56,   1, format_of(6, 0), 0},  // B-2-26 (box 2 of B-2-25)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        13, 59,   1, format_of(6, 0), 0},  // B-2-27 (box 3 of B-2-25)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        13, 62,   1, format_of(6, 0), 0},  // B-2-28 (box 4 of B-2-25)
    {14, 15, "Property Compatibility",            kind_of(FIELD_GROUP_TEXT, 0), 14, 53,  10, format_of(6, 0), 3},  // B-2-29
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        14, 56,   1, format_of(6, 0), 0},  // B-2-30 (box 2 of B-2-29)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        14, 59,   1, format_of(6, 0), 0},  // B-2-31 (box 3 of B-2-29)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        14, 62,   1, format_of(6, 0), 0},  // B-2-32 (box 4 of B-2-29)
    {15, 15, "Protection from Detrimental Cond.", kind_of(FIELD_GROUP_TEXT, 0), 15, 53,  10, format_of(6, 0), 3},  // B-2-33
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        15, 56,   1, format_of(6, 0), 0},  // B-2-34 (box 2 of B-2-33)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        15, 59,   1, format_of(6, 0), 0},  // B-2-35 (box 3 of B-2-33)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        15, 62,   1, format_of(6, 0), 0},  // B-2-36 (box 4 of B-2-33)
    {16, 15, "Police & Fire Protection",          kind_of(FIELD_GROUP_TEXT, 0), 16, 53,  10, format_of(6, 0), 3},  // B-2-37
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        16, 56,   1, format_of(6, 0), 0},  // B-2-38 (box 2 of B-2-37)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        16, 59,   1, format_of(6, 0), 0},  // B-2-39 (box 3 of B-2-37)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        16, 62,   1, format_of(6, 0), 0},  // B-2-40 (box 4 of B-2-37)
    {17, 15, "General Appearance of Properties",  kind_of(FIELD_GROUP_TEXT, 0), 17, 53,  10, format_of(6, 0), 3},  // B-2-41
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        17, 56,   1, format_of(6, 0), 0},  // B-2-42 (box 2 of B-2-41)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        17, 59,   1, format_of(6, 0), 0},  // B-2-43 (box 3 of B-2-41)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        17, 62,   1, format_of(6, 0), 0},  // B-2-44 (box 4 of B-2-41)
    {18, 15, "Appeal to Market",                  kind_of(FIELD_GROUP_TEXT, 0), 18, 53,  10, format_of(6, 0), 3},  // B-2-45
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        18, 56,   1, format_of(6, 0), 0},  // B-2-46 (box 2 of B-2-45)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        18, 59,   1, format_of(6, 0), 0},  // B-2-47 (box 3 of B-2-45)
    { 0,  0, "",                                  kind_of(FIELD_BOX, 0),        18, 62,   1, format_of(6, 0), 0},  // B-2-48 (box 4 of B-2-45)
    { 0,  0, "",                                  kEndMarker,                    0,  0,   0, 0,                0},
};
// clang-format on

// Value table B-3, shown by screen B (row 3, sub-screen 3); title "**** NEIGHBORHOOD ****".
// clang-format off
const WindowRect b3_frame = {3, 6, 13, 73};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry b3_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {412,  4, 19, 28, 28,  5,  9, 96, 48},
};

// row, column, text, colour index
const LabelEntry b3_labels[] = {
    { 0, 29, "Land Appraisal Report",  0},
    { 1, 29, "**** NEIGHBORHOOD ****", 0},
    { 0,  0, "",                       kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry b3_fields[] = {
    { 4,  9, "COMMENTS:", kind_of(FIELD_TEXT, 0),  4, 19, 412, format_of(6, 0), 1},  // B-3-1
    { 0,  0, "",          kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
