// Screen I (comments on the sales comparison) and screen J (final reconciliation).
#include "form/screen_data.h"

namespace form::data {

// Value table I, shown by screen I (row 11, sub-screen 1); title "**** COMMENTS ON SALES COMPARISON
// ****".
// clang-format off
const WindowRect i_frame = {3, 0, 21, 79};

// row, column, kind (1 horizontal, 0 vertical), length
const DividerRecord i_dividers[] = {
    { 7,  0, 1, 79},
    { 3, 13, 0,  5},
    { 3, 35, 0,  5},
    { 3, 57, 0,  5},
    {0, 0, kEndMarker, 0},
};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry i_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {269,  9, 40, 77, 29, 10, 21, 96, 48},
    {169, 16, 44, 73, 25, 17, 21, 96, 48},
};

// row, column, text, colour index
const LabelEntry i_labels[] = {
    { 0, 29, "Land Appraisal Report",                  0},
    { 1, 21, "**** COMMENTS ON SALES COMPARISON ****", 0},
    { 4,  3, "SUBJECT",                                1},
    { 5, 14, "GROSS",                                  1},
    { 5, 22, "NET",                                    1},
    { 5, 26, "$",                                      1},
    { 5, 36, "GROSS",                                  1},
    { 5, 44, "NET",                                    1},
    { 5, 48, "$",                                      1},
    { 5, 58, "GROSS",                                  1},
    { 5, 66, "NET",                                    1},
    { 5, 70, "$",                                      1},
    { 6,  0, "$",                                      1},
    { 6, 19, "%",                                      1},
    { 6, 25, "%",                                      1},
    { 6, 26, "$",                                      1},
    { 6, 41, "%",                                      1},
    { 6, 47, "%",                                      1},
    { 6, 48, "$",                                      1},
    { 6, 63, "%",                                      1},
    { 6, 69, "%",                                      1},
    { 6, 70, "$",                                      1},
    { 0,  0, "",                                       kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry i_fields[] = {
    { 9,  6, "Comments on Sales Comparison:",         kind_of(FIELD_TEXT, 0),         9, 40, 269, format_of(6, 0), 1},  // I-1-1
    {16,  6, "Comments and Conditions of Appraisal:", kind_of(FIELD_TEXT, 0),        16, 44, 169, format_of(6, 0), 2},  // I-1-2
    { 0,  0, "",                                      kind_of(FIELD_CALC_NUMBER, 0),  6,  1,  12, format_of(8, 0), 0},  // I-1-3
    { 0,  0, "",                                      kind_of(FIELD_CALC, 0),         5, 27,   8, format_of(8, 0), 0},  // I-1-4
    { 0,  0, "",                                      kind_of(FIELD_CALC_NUMBER, 0),  6, 14,   5, format_of(8, 2), 0},  // I-1-5
    { 0,  0, "",                                      kind_of(FIELD_CALC_NUMBER, 0),  6, 20,   5, format_of(8, 2), 0},  // I-1-6
    { 0,  0, "",                                      kind_of(FIELD_CALC, 0),         6, 27,   8, format_of(8, 0), 0},  // I-1-7
    { 0,  0, "",                                      kind_of(FIELD_CALC, 0),         5, 49,   8, format_of(8, 0), 0},  // I-1-8
    { 0,  0, "",                                      kind_of(FIELD_CALC_NUMBER, 0),  6, 36,   5, format_of(8, 2), 0},  // I-1-9
    { 0,  0, "",                                      kind_of(FIELD_CALC_NUMBER, 0),  6, 42,   5, format_of(8, 2), 0},  // I-1-10
    { 0,  0, "",                                      kind_of(FIELD_CALC, 0),         6, 49,   8, format_of(8, 0), 0},  // I-1-11
    { 0,  0, "",                                      kind_of(FIELD_CALC, 0),         5, 71,   8, format_of(8, 0), 0},  // I-1-12
    { 0,  0, "",                                      kind_of(FIELD_CALC_NUMBER, 0),  6, 58,   5, format_of(8, 2), 0},  // I-1-13
    { 0,  0, "",                                      kind_of(FIELD_CALC_NUMBER, 0),  6, 64,   5, format_of(8, 2), 0},  // I-1-14
    { 0,  0, "",                                      kind_of(FIELD_CALC, 0),         6, 71,   8, format_of(8, 0), 0},  // I-1-15
    { 0,  0, "",                                      kEndMarker,                     0,  0,   0, 0,                0},
};
// clang-format on

// Value table J, shown by screen J (row 12, sub-screen 1); title "**** FINAL RECONCILIATION ****".
// clang-format off
const WindowRect j_frame = {3, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry j_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {276,  5, 24, 84, 36,  6, 24, 96, 48},
    { 80, 15, 20, 80, 40, 16, 20, 80, 40},
    { 80, 19, 20, 80, 40, 20, 20, 80, 40},
};

// row, column, text, colour index
const LabelEntry j_labels[] = {
    { 0, 29, "Land Appraisal Report",          0},
    { 1, 25, "**** FINAL RECONCILIATION ****", 0},
    {12, 43, "19",                             1},
    {12, 56, "$",                              1},
    {18, 55, "Did",                            1},
    {18, 62, "Did Not",                        1},
    {22,  2, "Review Status:",                 1},
    { 0,  0, "",                               kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry j_fields[] = {
    { 5,  2, "Final Reconciliation:", kind_of(FIELD_TEXT, 0),    5, 24, 276, format_of(6, 0), 1},  // J-1-1
    {12,  2, "Estimated value as of", kind_of(FIELD_TEXT, 0),   12, 24,  19, format_of(6, 0), 0},  // J-1-2
    {12,  2, "Estimated value as of", kind_of(FIELD_TEXT, 0),   12, 45,   3, format_of(6, 0), 0},  // J-1-3
    {12, 49, "to be",                 kind_of(FIELD_NUMBER, 0), 12, 57,  11, format_of(6, 0), 0},  // J-1-4
    {14,  2, "Appraiser(s):",         kind_of(FIELD_TEXT, 0),   14, 20,  29, format_of(6, 0), 0},  // J-1-5
    {15,  2, "Certification:",        kind_of(FIELD_TEXT, 0),   15, 20,  80, format_of(6, 0), 2},  // J-1-6
    {18,  2, "Review Appraiser:",     kind_of(FIELD_TEXT, 0),   18, 20,  30, format_of(6, 0), 0},  // J-1-7
    {19,  2, "Certification:",        kind_of(FIELD_TEXT, 0),   19, 20,  80, format_of(6, 0), 3},  // J-1-8
    {18, 71, "Inspect",               kind_of(FIELD_GROUP, 0),  18, 53,   1, format_of(6, 0), 1},  // J-1-9
    { 0,  0, "",                      kind_of(FIELD_BOX, 0),    18, 60,   1, format_of(6, 0), 0},  // J-1-10 (box 2 of J-1-9)
    {22, 19, "Completed:",            kind_of(FIELD_TEXT, 0),   22, 30,   8, format_of(6, 0), 0},  // J-1-11
    {22, 41, "Reviewed:",             kind_of(FIELD_TEXT, 0),   22, 51,   8, format_of(6, 0), 0},  // J-1-12
    {22, 62, "User:",                 kind_of(FIELD_TEXT, 0),   22, 68,   8, format_of(6, 0), 0},  // J-1-13
    { 0,  0, "",                      kEndMarker,                0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
