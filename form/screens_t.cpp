// Screen T, the options page, and the storage of its price-basis label, which is rebuilt
// while the program runs.
#include "form/screen_data.h"

namespace form {

namespace {
constexpr char kPriceBasisLabelDefault[] = "Calculate Indicated Value By Price/           ";
static_assert(sizeof kPriceBasisLabelDefault == kPriceBasisLabelSize);
}  // namespace

char price_basis_label[kPriceBasisLabelSize] = "Calculate Indicated Value By Price/           ";

void reset_price_basis_label() {
  for (std::size_t i = 0; i < kPriceBasisLabelSize; ++i)
    price_basis_label[i] = kPriceBasisLabelDefault[i];
}

}  // namespace form

namespace form::data {

// Value table T, shown by screen T (row 28, sub-screen 1); title "*** OPTIONS ***".
// clang-format off
const WindowRect t_frame = {2, 0, 23, 79};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry t_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
const LabelEntry t_labels[] = {
    { 0, 29, "Land Appraisal Report", 0},
    { 1, 32, "*** OPTIONS ***",       0},
    { 4,  2, "Site Area Options",     1},
    { 7,  2, "Market Grid Options",   1},
    {23, 30, "F1 to Return to Menu",  1},
    { 0,  0, "",                      kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
const FieldEntry t_fields[] = {
    { 5,  5, "Calculate Site Area as ACRES (y/n):",          kind_of(FIELD_CHAR, 0),    5, 41,   1, format_of(6, 0), 0},  // T-1-1
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-2
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-3
    { 8,  5, price_basis_label,                              kind_of(FIELD_CHAR, 0),    8, 52,   1, format_of(6, 0), 0},  // T-1-4
    { 9,  5, "Decimal Points of Indicated Value (0,1,2,3):", kind_of(FIELD_CHAR, 0),    9, 52,   1, format_of(6, 0), 0},  // T-1-5
    {10,  5, "Print Adjustment Percentages (y/n):",          kind_of(FIELD_CHAR, 0),   10, 41,   1, format_of(6, 0), 0},  // T-1-6
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-7
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-8
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-9
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-10
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-11
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-12
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-13
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-14
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-15
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-16
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-17
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-18
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-19
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-20
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-21
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-22
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-23
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-24
    { 0,  0, "",                                             kind_of(FIELD_HIDDEN, 0),  0,  0,   1, format_of(6, 0), 0},  // T-1-25
    { 0,  0, "",                                             kEndMarker,                0,  0,   0, 0,                0},
};
// clang-format on

}  // namespace form::data
