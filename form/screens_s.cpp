// The three extra photo page screens S: one layout for all three, each with a value table of
// its own.
#include "form/screen_data.h"

namespace form::data {

// The layout of value tables S-1, S-2 and S-3, shown by screen S (rows 25 to 27, sub-screens 1
// to 3); title "*** EXTRA PHOTO PAGES ***".
// clang-format off
const WindowRect s_frame = {1, 0, 23, 79};

// row, column, kind (1 horizontal, 0 vertical), length
const DividerRecord s_dividers[] = {
    { 8,  0, 1, 79},
    { 8, 26, 0, 16},
    { 8, 53, 0, 16},
    {0, 0, kEndMarker, 0},
};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry s_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry s_labels[] = {
    { 0, 29, "Land Appraisal Report",     0},
    { 1, 27, "*** EXTRA PHOTO PAGES ***", 0},
    { 4, 24, "1 Photo",                   1},
    { 5, 24, "2 Photos",                  1},
    { 4, 50, "3.5 x 5.0 inch photos",     1},
    { 6, 24, "3 Photos",                  1},
    { 5, 50, "4.0 x 6.0 inch photos",     1},
    { 7, 24, "Stationery",                1},
    { 0,  0, "",                          kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry s_fields[] = {
    { 2,  8, "Page Title:",  kind_of(FIELD_TEXT, 0),         2, 20,  50, format_of(6, 0), 0},  // S-1-1
    { 4,  8, "Page Layout:", kind_of(FIELD_GROUP_PLAIN, 0),  4, 21,   1, format_of(6, 0), 3},  // S-1-2
    { 0,  0, "",             kind_of(FIELD_BOX, 0),          5, 21,   1, format_of(6, 0), 0},  // S-1-3 (box 2 of S-1-2)
    { 0,  0, "",             kind_of(FIELD_BOX, 0),          6, 21,   1, format_of(6, 0), 0},  // S-1-4 (box 3 of S-1-2)
    { 0,  0, "",             kind_of(FIELD_BOX, 0),          7, 21,   1, format_of(6, 0), 0},  // S-1-5 (box 4 of S-1-2)
    { 4, 35, "Photo Size:",  kind_of(FIELD_GROUP_PLAIN, 0),  4, 47,   1, format_of(6, 0), 1},  // S-1-6
    { 0,  0, "",             kind_of(FIELD_BOX, 0),          5, 47,   1, format_of(6, 0), 0},  // S-1-7 (box 2 of S-1-6)
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        10,  1,  24, format_of(6, 0), 0},  // S-1-8
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        11,  1,  24, format_of(6, 0), 0},  // S-1-9
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        13,  1,  24, format_of(6, 0), 0},  // S-1-10
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        14,  1,  24, format_of(6, 0), 0},  // S-1-11
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        15,  1,  24, format_of(6, 0), 0},  // S-1-12
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        16,  1,  24, format_of(6, 0), 0},  // S-1-13
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        17,  1,  24, format_of(6, 0), 0},  // S-1-14
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        18,  1,  24, format_of(6, 0), 0},  // S-1-15
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        19,  1,  24, format_of(6, 0), 0},  // S-1-16
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        20,  1,  24, format_of(6, 0), 0},  // S-1-17
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        21,  1,  24, format_of(6, 0), 0},  // S-1-18
    { 9, 10, "Photo 1",      kind_of(FIELD_TEXT, 0),        22,  1,  24, format_of(6, 0), 0},  // S-1-19
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        10, 28,  24, format_of(6, 0), 0},  // S-1-20
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        11, 28,  24, format_of(6, 0), 0},  // S-1-21
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        13, 28,  24, format_of(6, 0), 0},  // S-1-22
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        14, 28,  24, format_of(6, 0), 0},  // S-1-23
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        15, 28,  24, format_of(6, 0), 0},  // S-1-24
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        16, 28,  24, format_of(6, 0), 0},  // S-1-25
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        17, 28,  24, format_of(6, 0), 0},  // S-1-26
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        18, 28,  24, format_of(6, 0), 0},  // S-1-27
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        19, 28,  24, format_of(6, 0), 0},  // S-1-28
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        20, 28,  24, format_of(6, 0), 0},  // S-1-29
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        21, 28,  24, format_of(6, 0), 0},  // S-1-30
    { 9, 36, "Photo 2",      kind_of(FIELD_TEXT, 0),        22, 28,  24, format_of(6, 0), 0},  // S-1-31
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        10, 55,  24, format_of(6, 0), 0},  // S-1-32
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        11, 55,  24, format_of(6, 0), 0},  // S-1-33
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        13, 55,  24, format_of(6, 0), 0},  // S-1-34
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        14, 55,  24, format_of(6, 0), 0},  // S-1-35
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        15, 55,  24, format_of(6, 0), 0},  // S-1-36
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        16, 55,  24, format_of(6, 0), 0},  // S-1-37
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        17, 55,  24, format_of(6, 0), 0},  // S-1-38
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        18, 55,  24, format_of(6, 0), 0},  // S-1-39
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        19, 55,  24, format_of(6, 0), 0},  // S-1-40
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        20, 55,  24, format_of(6, 0), 0},  // S-1-41
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        21, 55,  24, format_of(6, 0), 0},  // S-1-42
    { 9, 63, "Photo 3",      kind_of(FIELD_TEXT, 0),        22, 55,  24, format_of(6, 0), 0},  // S-1-43
    { 0,  0, "",             kEndMarker,                     0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
