// Screens K (lender comments), L (invoice) and M (letter of transmittal).
#include "form/screen_data.h"

namespace form::data {

// Value table K, shown by screen K (row 13, sub-screen 1); title "**** COMMENTS ****".
// clang-format off
const WindowRect k_frame = {3, 18, 17, 60};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry k_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry k_labels[] = {
    { 0, 29, "Land Appraisal Report",                 0},
    { 1, 31, "**** COMMENTS ****",                    0},
    { 4, 25, "LENDER DISCRETIONARY USE",              0},
    { 6, 38, "$",                                     0},
    { 9, 38, "$",                                     0},
    {12, 21, "Discount Points and Other Concessions", 1},
    {13, 38, "$",                                     0},
    { 0,  0, "",                                      kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry k_fields[] = {
    { 6, 21, "Sale Price:",      kind_of(FIELD_RTEXT, 0),  6, 39,  13, format_of(6, 2), 0},  // K-1-1
    { 7, 21, "Date:",            kind_of(FIELD_RTEXT, 0),  7, 39,  13, format_of(6, 0), 0},  // K-1-2
    { 9, 21, "Mortgage Amount:", kind_of(FIELD_RTEXT, 0),  9, 39,  13, format_of(6, 2), 0},  // K-1-3
    {10, 21, "Mortgage Type:",   kind_of(FIELD_RTEXT, 0), 10, 39,  13, format_of(6, 0), 0},  // K-1-4
    {13, 21, "Paid By seller:",  kind_of(FIELD_RTEXT, 0), 13, 39,  13, format_of(6, 2), 0},  // K-1-5
    { 0,  0, "",                 kind_of(FIELD_TEXT, 0),  14, 25,  27, format_of(6, 0), 0},  // K-1-6
    {16, 21, "Source:",          kind_of(FIELD_TEXT, 0),  16, 30,  22, format_of(6, 0), 0},  // K-1-7
    { 0,  0, "",                 kEndMarker,               0,  0,   0, 0,                0},
};
// clang-format on

// Value table L, shown by screen L (row 14, sub-screen 1); title "**** Invoice ****".
// clang-format off
const WindowRect l_frame = {1, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry l_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry l_labels[] = {
    { 0, 29, "Land Appraisal Report", 0},
    { 1, 31, "**** Invoice ****",     0},
    {16, 50, "%",                     1},
    {17, 39, "Amount Due:",           1},
    { 0,  0, "",                      kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry l_fields[] = {
    { 2, 11, "Invoice Date:",                    kind_of(FIELD_TEXT, 0),         2, 25,  18, format_of(6, 0), 0},  // L-1-1
    { 2, 46, "Invoice #:",                       kind_of(FIELD_TEXT, 0),         2, 57,  12, format_of(6, 0), 0},  // L-1-2
    { 3, 11, "Order Date:",                      kind_of(FIELD_TEXT, 0),         3, 25,  18, format_of(6, 0), 0},  // L-1-3
    { 4, 11, "Client Reference or Case Number:", kind_of(FIELD_TEXT, 0),         4, 44,  25, format_of(6, 0), 0},  // L-1-4
    { 5, 11, "Client Purchase Order Number:",    kind_of(FIELD_TEXT, 0),         5, 44,  25, format_of(6, 0), 0},  // L-1-5
    { 6, 11, "Report Desc.:",                    kind_of(FIELD_TEXT, 0),         6, 25,  44, format_of(6, 0), 0},  // L-1-6
    { 8, 11, "Detail item description",          kind_of(FIELD_TEXT, 0),         9, 11,  45, format_of(6, 0), 0},  // L-1-7
    { 8, 59, "Amount",                           kind_of(FIELD_NUMBER, 0),       9, 59,  10, format_of(6, 2), 0},  // L-1-8
    { 8, 11, "Detail item description",          kind_of(FIELD_TEXT, 0),        10, 11,  45, format_of(6, 0), 0},  // L-1-9
    { 8, 59, "Amount",                           kind_of(FIELD_NUMBER, 0),      10, 59,  10, format_of(6, 2), 0},  // L-1-10
    { 8, 11, "Detail item description",          kind_of(FIELD_TEXT, 0),        11, 11,  45, format_of(6, 0), 0},  // L-1-11
    { 8, 59, "Amount",                           kind_of(FIELD_NUMBER, 0),      11, 59,  10, format_of(6, 2), 0},  // L-1-12
    { 8, 11, "Detail item description",          kind_of(FIELD_TEXT, 0),        12, 11,  45, format_of(6, 0), 0},  // L-1-13
    { 8, 59, "Amount",                           kind_of(FIELD_NUMBER, 0),      12, 59,  10, format_of(6, 2), 0},  // L-1-14
    { 8, 11, "Detail item description",          kind_of(FIELD_TEXT, 0),        13, 11,  45, format_of(6, 0), 0},  // L-1-15
    { 8, 59, "Amount",                           kind_of(FIELD_NUMBER, 0),      13, 59,  10, format_of(6, 2), 0},  // L-1-16
    {14, 39, "Invoice Total:",                   kind_of(FIELD_NUMBER, 0),      14, 59,  10, format_of(6, 2), 0},  // L-1-17
    {15, 39, "Tax @",                            kind_of(FIELD_TEXT, 0),        15, 45,   5, format_of(6, 3), 0},  // L-1-18
    {15, 39, "Tax @",                            kind_of(FIELD_NUMBER, 0),      15, 59,  10, format_of(8, 2), 0},  // L-1-19
    {16, 39, "Less Amount Paid:",                kind_of(FIELD_NUMBER, 0),      16, 59,  10, format_of(6, 2), 0},  // L-1-20
    { 0,  0, "",                                 kind_of(FIELD_CALC_NUMBER, 0), 17, 59,  10, format_of(8, 2), 0},  // L-1-21
    {18,  2, "Federal ID:",                      kind_of(FIELD_TEXT, 0),        18, 14,  20, format_of(6, 0), 0},  // L-1-22
    {19,  2, "Terms:",                           kind_of(FIELD_TEXT, 0),        19, 14,  64, format_of(6, 0), 0},  // L-1-23
    {20,  2, "Remark 1:",                        kind_of(FIELD_TEXT, 0),        20, 14,  64, format_of(6, 0), 0},  // L-1-24
    {21,  2, "Remark 2:",                        kind_of(FIELD_TEXT, 0),        21, 14,  64, format_of(6, 0), 0},  // L-1-25
    {22,  2, "Borrower:",                        kind_of(FIELD_TEXT, 0),        22, 14,  64, format_of(6, 0), 0},  // L-1-26
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-27
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-28
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-29
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-30
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-31
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-32
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-33
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-34
    { 0,  0, "",                                 kind_of(FIELD_HIDDEN, 0),       0,  0,  80, format_of(8, 0), 0},  // L-1-35
    { 0,  0, "",                                 kEndMarker,                     0,  0,   0, 0,                0},
};
// clang-format on

// Value table M, shown by screen M (row 15, sub-screen 1); title "**** LETTER OF TRANSMITTAL ****".
// clang-format off
const WindowRect m_frame = {2, 0, 23, 79};

// row, column, kind (1 horizontal, 0 vertical), length
const DividerRecord m_dividers[] = {
    {13,  0, 1, 79},
    {15,  0, 1, 79},
    {0, 0, kEndMarker, 0},
};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry m_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry m_labels[] = {
    { 0, 29, "Land Appraisal Report",             0},
    { 1, 24, "**** LETTER OF TRANSMITTAL ****",   0},
    { 3,  2, "LETTER OF TRANSMITTAL",             0},
    {16,  2, "STATIONERY HEADING & FOOTING TEXT", 0},
    { 0,  0, "",                                  kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry m_fields[] = {
    { 3, 53, "Date:",                        kind_of(FIELD_TEXT, 0),  3, 59,  18, format_of(6, 0), 0},  // M-1-1
    { 4,  2, "Attention:",                   kind_of(FIELD_TEXT, 0),  4, 15,  62, format_of(6, 0), 0},  // M-1-2
    { 5,  2, "Client Name:",                 kind_of(FIELD_TEXT, 0),  5, 15,  62, format_of(6, 0), 0},  // M-1-3
    { 6,  2, "Client Addr:",                 kind_of(FIELD_TEXT, 0),  6, 15,  62, format_of(6, 0), 0},  // M-1-4
    { 7,  2, "Client Add2:",                 kind_of(FIELD_TEXT, 0),  7, 15,  62, format_of(6, 0), 0},  // M-1-5
    { 8,  2, "Client CSZ:",                  kind_of(FIELD_TEXT, 0),  8, 15,  62, format_of(6, 0), 0},  // M-1-6
    { 9,  2, "Salutation:",                  kind_of(FIELD_TEXT, 0),  9, 15,  62, format_of(6, 0), 0},  // M-1-7
    {10,  2, "Closing:",                     kind_of(FIELD_TEXT, 0), 10, 15,  62, format_of(6, 0), 0},  // M-1-8
    {11,  2, "Signature:",                   kind_of(FIELD_TEXT, 0), 11, 15,  62, format_of(6, 0), 0},  // M-1-9
    {12,  2, "Initials:",                    kind_of(FIELD_TEXT, 0), 12, 15,  62, format_of(6, 0), 0},  // M-1-10
    {14,  2, "Property Description (type):", kind_of(FIELD_TEXT, 0), 14, 31,  46, format_of(6, 0), 0},  // M-1-11
    {17,  2, "Firm Name:",                   kind_of(FIELD_TEXT, 0), 17, 15,  62, format_of(6, 0), 0},  // M-1-12
    {18,  2, "Firm Type:",                   kind_of(FIELD_TEXT, 0), 18, 15,  62, format_of(6, 0), 0},  // M-1-13
    {19,  2, "Firm Addr:",                   kind_of(FIELD_TEXT, 0), 19, 15,  62, format_of(6, 0), 0},  // M-1-14
    {20,  2, "Firm Add2:",                   kind_of(FIELD_TEXT, 0), 20, 15,  62, format_of(6, 0), 0},  // M-1-15
    {21,  2, "Firm CSZ:",                    kind_of(FIELD_TEXT, 0), 21, 15,  62, format_of(6, 0), 0},  // M-1-16
    {22,  2, "Firm Phone:",                  kind_of(FIELD_TEXT, 0), 22, 15,  62, format_of(6, 0), 0},  // M-1-17
    { 0,  0, "",                             kEndMarker,              0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
