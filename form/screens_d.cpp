// Screen D, the item labels of the sales comparison grid.
#include "form/screen_data.h"

namespace form::data {

// Value table D, shown by screen D (row 6, sub-screen 1); title "**** SALES COMPARISON ITEM LABELS
// ****".
// clang-format off
const WindowRect d_frame = {2, 28, 23, 51};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry d_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry d_labels[] = {
    { 0, 29, "Land Appraisal Report",                  0},
    { 1, 21, "**** SALES COMPARISON ITEM LABELS ****", 0},
    { 3, 38, "ITEM",                                   1},
    { 5, 30, "Address",                                1},
    { 6, 30, "Proximity to Subject",                   1},
    { 7, 30, "Sales Price",                            1},
    { 9, 30, "Data Source",                            1},
    {10, 30, "VALUE ADJUSTMENTS",                      1},
    {11, 30, "Sales or Financing",                     1},
    {12, 30, "Concessions",                            1},
    {13, 30, "Date of Sale/Time",                      1},
    {14, 30, "Location",                               1},
    {15, 30, "Site/View",                              1},
    {20, 30, "Net Adj.(total)",                        1},
    {21, 30, "Indicated Value",                        1},
    {22, 30, "of Subject",                             1},
    { 0,  0, "",                                       kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry d_fields[] = {
    { 8, 30, "Price/", kind_of(FIELD_TEXT, 0),  8, 37,  10, format_of(6, 0), 0},  // D-1-1
    { 0,  0, "",       kind_of(FIELD_TEXT, 0), 16, 30,  14, format_of(6, 0), 0},  // D-1-2
    { 0,  0, "",       kind_of(FIELD_TEXT, 0), 17, 30,  14, format_of(6, 0), 0},  // D-1-3
    { 0,  0, "",       kind_of(FIELD_TEXT, 0), 18, 30,  14, format_of(6, 0), 0},  // D-1-4
    { 0,  0, "",       kind_of(FIELD_TEXT, 0), 19, 30,  14, format_of(6, 0), 0},  // D-1-5
    { 0,  0, "",       kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
