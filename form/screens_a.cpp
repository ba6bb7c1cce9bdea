// Screen A, the subject page: its frame, labels and fields.
#include "form/screen_data.h"

namespace form::data {

// Value table A, shown by screen A (row 0, sub-screen 1); title "**** SUBJECT ****".
// clang-format off
const WindowRect a_frame = {2, 0, 23, 79};
const WindowRect a_inner_frame = {17, 60, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry a_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry a_labels[] = {
    {17, 79, "\xB4",                  3},
    {23, 60, "\xC1",                  3},
    { 0, 29, "Land Appraisal Report", 0},
    { 1, 31, "**** SUBJECT ****",     0},
    {13, 14, "$",                     1},
    {15, 49, "$",                     1},
    {17,  9, "$",                     1},
    {17, 50, "$",                     1},
    {19, 64, "Fee Simple",            1},
    {20, 64, "Leasehold",             1},
    {21, 64, "Condo (HUD/VA)",        1},
    {22, 64, "PUD",                   1},
    { 0,  0, "",                      kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry a_fields[] = {
    { 3,  2, "File Number:",                                   kind_of(FIELD_TEXT, 0),    3, 15,  15, format_of(6, 0), 0},  // A-1-1
    { 3, 51, "Census Tract:",                                  kind_of(FIELD_TEXT, 0),    3, 65,  13, format_of(6, 0), 0},  // A-1-2
    { 5,  2, "Property Address:",                              kind_of(FIELD_TEXT, 0),    5, 20,  37, format_of(6, 0), 0},  // A-1-3
    { 7,  2, "City:",                                          kind_of(FIELD_TEXT, 0),    7,  7,  18, format_of(6, 0), 0},  // A-1-4
    { 7, 26, "County:",                                        kind_of(FIELD_TEXT, 0),    7, 33,  15, format_of(6, 0), 0},  // A-1-5
    { 7, 49, "St:",                                            kind_of(FIELD_TEXT, 0),    7, 52,   5, format_of(6, 0), 0},  // A-1-6
    { 7, 58, "Zip:",                                           kind_of(FIELD_TEXT, 0),    7, 62,  14, format_of(6, 0), 0},  // A-1-7
    { 9,  2, "Legal Desc.:",                                   kind_of(FIELD_TEXT, 0),    9, 15,  58, format_of(6, 0), 0},  // A-1-8
    {11,  2, "Owner/Occupant:",                                kind_of(FIELD_TEXT, 0),   11, 18,  38, format_of(6, 0), 0},  // A-1-9
    {11, 58, "Map Ref:",                                       kind_of(FIELD_TEXT, 0),   11, 67,  11, format_of(6, 0), 0},  // A-1-10
    {13,  2, "Sale Price:",                                    kind_of(FIELD_NUMBER, 0), 13, 15,  12, format_of(6, 0), 0},  // A-1-11
    {13, 30, "Date of Sale:",                                  kind_of(FIELD_TEXT, 0),   13, 44,  23, format_of(6, 0), 0},  // A-1-12
    {15,  2, "Loan charges/concessions to be paid by seller:", kind_of(FIELD_NUMBER, 0), 15, 50,  22, format_of(6, 2), 0},  // A-1-13
    {17,  2, "Taxes:",                                         kind_of(FIELD_NUMBER, 0), 17, 10,  14, format_of(6, 2), 0},  // A-1-14
    {17, 27, "Year:",                                          kind_of(FIELD_TEXT, 0),   17, 33,   8, format_of(6, 0), 0},  // A-1-15
    {17, 44, "HOA:",                                           kind_of(FIELD_NUMBER, 0), 17, 49,   8, format_of(6, 2), 0},  // A-1-16
    {19,  2, "Client:",                                        kind_of(FIELD_TEXT, 0),   19, 10,  42, format_of(6, 0), 0},  // A-1-17
    {19,  2, "Client:",                                        kind_of(FIELD_TEXT, 0),   21,  2,  51, format_of(6, 0), 0},  // A-1-18
    {18, 62, "PROPERTY RIGHTS",                                kind_of(FIELD_GROUP, 0),  19, 62,   1, format_of(6, 0), 3},  // A-1-19
    { 0,  0, "",                                               kind_of(FIELD_BOX, 0),    20, 62,   1, format_of(6, 0), 0},  // A-1-20 (box 2 of A-1-19)
    { 0,  0, "",                                               kind_of(FIELD_BOX, 0),    21, 62,   1, format_of(6, 0), 0},  // A-1-21 (box 3 of A-1-19)
    { 0,  0, "",                                               kind_of(FIELD_BOX, 0),    22, 62,   1, format_of(6, 0), 0},  // A-1-22 (box 4 of A-1-19)
    { 0,  0, "",                                               kEndMarker,                0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
