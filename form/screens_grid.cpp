// The sales comparison grid: one layout for the subject and three comparables, shown by
// screens E, F, G and H (comparables 1 to 3) and by screens O, P and Q (comparables 4 to 6).
// Fields 0-11 are the subject column, 12-35, 36-59 and 60-83 the comparables, 84-96 the totals.
#include <array>
#include <cstddef>

#include "form/screen_data.h"

namespace form::data {

// The layout of value table E-H, shown by screen E (row 7, sub-screen 1), F (row 8, sub-screen
// 1), G (row 9, sub-screen 1), H (row 10, sub-screen 1); title "**** SALES COMPARISON ANALYSIS
// ****".  Value table O-Q, shown by screens O, P and Q (rows 16 to 18), has the same layout but
// for the headings of its comparables and its subject column, which copies E-H's.
// clang-format off
const WindowRect grid_frame = {19, 0, 22, 79};

// row, column, kind (1 horizontal, 0 vertical), length
const DividerRecord grid_dividers[] = {
    { 3, 13, 0, 20},
    { 3, 35, 0, 20},
    { 3, 57, 0, 20},
    {0, 0, kEndMarker, 0},
};

// capacity, row, column, first width, split, next row, continuation column,
// pair width, continuation width; entry 0 stands for the one-line shape
const TextGeometry grid_geometries[] = {
    {  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

// row, column, text, colour index
constexpr LabelEntry grid_labels[] = {
    { 3, 13, "\xB3",                                3},
    { 3, 35, "\xB3",                                3},
    { 3, 57, "\xB3",                                3},
    {19, 13, "\xC5",                                3},
    {19, 35, "\xC5",                                3},
    {19, 57, "\xC5",                                3},
    { 0, 29, "Land Appraisal Report",               0},
    { 1, 22, "**** SALES COMPARISON ANALYSIS ****", 0},
    { 3,  3, "SUBJECT",                             1},
    { 6,  0, "N/A          ",                       2},
    { 7,  0, "$",                                   0},
    {10,  0, "N/A          ",                       2},
    {11,  0, "N/A          ",                       2},
    { 3, 16, "COMPARABLE NO. 1",                    1},
    { 7, 14, "N/A       ",                          2},
    { 7, 24, "$",                                   0},
    { 8, 24, "N/A        ",                         2},
    { 3, 38, "COMPARABLE NO. 2",                    1},
    { 7, 36, "N/A       ",                          2},
    { 7, 46, "$",                                   0},
    { 8, 46, "N/A        ",                         2},
    { 3, 60, "COMPARABLE NO. 3",                    1},
    { 7, 58, "N/A       ",                          2},
    { 7, 68, "$",                                   0},
    { 8, 68, "N/A        ",                         2},
    {20,  3, "SUBJECT",                             1},
    {21,  0, "$",                                   0},
    {20, 15, "GROSS",                               1},
    {20, 22, "NET",                                 1},
    {20, 26, "$",                                   0},
    {21, 19, "%",                                   0},
    {21, 25, "%",                                   0},
    {21, 26, "$",                                   0},
    {20, 37, "GROSS",                               1},
    {20, 44, "NET",                                 1},
    {20, 48, "$",                                   0},
    {21, 41, "%",                                   0},
    {21, 47, "%",                                   0},
    {21, 48, "$",                                   0},
    {20, 59, "GROSS",                               1},
    {20, 66, "NET",                                 1},
    {20, 70, "$",                                   0},
    {21, 63, "%",                                   0},
    {21, 69, "%",                                   0},
    {21, 70, "$",                                   0},
    { 0,  0, "",                                    kEndMarker},
};

// label row, label column, label, kind (type, number-format class), row, column,
// width, format (colour index, decimals), layout
constexpr FieldEntry grid_fields[] = {
    {23, 32, "*** Address ***",                        kind_of(FIELD_TEXT, 0),         4,  0,  13, format_of(6, 0), 0},  // E-1-1
    {23, 32, "*** Address ***",                        kind_of(FIELD_TEXT, 0),         5,  0,  13, format_of(6, 0), 0},  // E-1-2
    {23, 30, "*** Sales Price ***",                    kind_of(FIELD_NUMBER, 0),       7,  1,  12, format_of(6, 0), 0},  // E-1-3
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 0),        8,  0,  10, format_of(6, 0), 0},  // E-1-4
    {23, 30, "*** Data Source ***",                    kind_of(FIELD_TEXT, 0),         9,  0,  13, format_of(6, 0), 0},  // E-1-5
    {23, 27, "*** Date of Sale/Time ***",              kind_of(FIELD_TEXT, 0),        12,  0,  13, format_of(6, 0), 0},  // E-1-6
    {23, 31, "*** Location ***",                       kind_of(FIELD_TEXT, 0),        13,  0,  13, format_of(6, 0), 0},  // E-1-7
    {23, 31, "*** Site/View ***",                      kind_of(FIELD_TEXT, 0),        14,  0,  13, format_of(6, 0), 0},  // E-1-8
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        15,  0,  13, format_of(6, 0), 0},  // E-1-9
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        16,  0,  13, format_of(6, 0), 0},  // E-1-10
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        17,  0,  13, format_of(6, 0), 0},  // E-1-11
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        18,  0,  13, format_of(6, 0), 0},  // E-1-12
    {23, 32, "*** Address ***",                        kind_of(FIELD_TEXT, 0),         4, 14,  21, format_of(6, 0), 0},  // E-1-13
    {23, 32, "*** Address ***",                        kind_of(FIELD_TEXT, 0),         5, 14,  21, format_of(6, 0), 0},  // E-1-14
    {23, 25, "*** Proximity to Subject ***",           kind_of(FIELD_TEXT, 0),         6, 14,  21, format_of(6, 0), 0},  // E-1-15
    {23, 30, "*** Sales Price ***",                    kind_of(FIELD_NUMBER, 0),       7, 25,  10, format_of(6, 0), 0},  // E-1-16
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 0),        8, 14,  10, format_of(6, 0), 0},  // E-1-17
    {23, 30, "*** Data Source ***",                    kind_of(FIELD_TEXT, 0),         9, 14,  21, format_of(6, 0), 0},  // E-1-18
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_TEXT, 0),        10, 14,  13, format_of(6, 0), 0},  // E-1-19
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_RTEXT, 1),       10, 28,   7, format_of(6, 0), 0},  // E-1-20
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_TEXT, 0),        11, 14,  13, format_of(6, 0), 0},  // E-1-21
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_RTEXT, 1),       11, 28,   7, format_of(6, 0), 0},  // E-1-22
    {23, 27, "*** Date of Sale/Time ***",              kind_of(FIELD_TEXT, 0),        12, 14,  13, format_of(6, 0), 0},  // E-1-23
    {23, 27, "*** Date of Sale/Time ***",              kind_of(FIELD_RTEXT, 1),       12, 28,   7, format_of(6, 0), 0},  // E-1-24
    {23, 31, "*** Location ***",                       kind_of(FIELD_TEXT, 0),        13, 14,  13, format_of(6, 0), 0},  // E-1-25
    {23, 31, "*** Location ***",                       kind_of(FIELD_RTEXT, 1),       13, 28,   7, format_of(6, 0), 0},  // E-1-26
    {23, 31, "*** Site/View ***",                      kind_of(FIELD_TEXT, 0),        14, 14,  13, format_of(6, 0), 0},  // E-1-27
    {23, 31, "*** Site/View ***",                      kind_of(FIELD_RTEXT, 1),       14, 28,   7, format_of(6, 0), 0},  // E-1-28
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        15, 14,  13, format_of(6, 0), 0},  // E-1-29
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       15, 28,   7, format_of(6, 0), 0},  // E-1-30
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        16, 14,  13, format_of(6, 0), 0},  // E-1-31
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       16, 28,   7, format_of(6, 0), 0},  // E-1-32
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        17, 14,  13, format_of(6, 0), 0},  // E-1-33
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       17, 28,   7, format_of(6, 0), 0},  // E-1-34
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        18, 14,  13, format_of(6, 0), 0},  // E-1-35
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       18, 28,   7, format_of(6, 0), 0},  // E-1-36
    {23, 32, "*** Address ***",                        kind_of(FIELD_TEXT, 0),         4, 36,  21, format_of(6, 0), 0},  // E-1-37
    {23, 32, "*** Address ***",                        kind_of(FIELD_TEXT, 0),         5, 36,  21, format_of(6, 0), 0},  // E-1-38
    {23, 25, "*** Proximity to Subject ***",           kind_of(FIELD_TEXT, 0),         6, 36,  21, format_of(6, 0), 0},  // E-1-39
    {23, 30, "*** Sales Price ***",                    kind_of(FIELD_NUMBER, 0),       7, 47,  10, format_of(6, 0), 0},  // E-1-40
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 0),        8, 36,  10, format_of(6, 0), 0},  // E-1-41
    {23, 30, "*** Data Source ***",                    kind_of(FIELD_TEXT, 0),         9, 36,  21, format_of(6, 0), 0},  // E-1-42
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_TEXT, 0),        10, 36,  13, format_of(6, 0), 0},  // E-1-43
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_RTEXT, 1),       10, 50,   7, format_of(6, 0), 0},  // E-1-44
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_TEXT, 0),        11, 36,  13, format_of(6, 0), 0},  // E-1-45
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_RTEXT, 1),       11, 50,   7, format_of(6, 0), 0},  // E-1-46
    {23, 27, "*** Date of Sale/Time ***",              kind_of(FIELD_TEXT, 0),        12, 36,  13, format_of(6, 0), 0},  // E-1-47
    {23, 27, "*** Date of Sale/Time ***",              kind_of(FIELD_RTEXT, 1),       12, 50,   7, format_of(6, 0), 0},  // E-1-48
    {23, 31, "*** Location ***",                       kind_of(FIELD_TEXT, 0),        13, 36,  13, format_of(6, 0), 0},  // E-1-49
    {23, 31, "*** Location ***",                       kind_of(FIELD_RTEXT, 1),       13, 50,   7, format_of(6, 0), 0},  // E-1-50
    {23, 31, "*** Site/View ***",                      kind_of(FIELD_TEXT, 0),        14, 36,  13, format_of(6, 0), 0},  // E-1-51
    {23, 31, "*** Site/View ***",                      kind_of(FIELD_RTEXT, 1),       14, 50,   7, format_of(6, 0), 0},  // E-1-52
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        15, 36,  13, format_of(6, 0), 0},  // E-1-53
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       15, 50,   7, format_of(6, 0), 0},  // E-1-54
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        16, 36,  13, format_of(6, 0), 0},  // E-1-55
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       16, 50,   7, format_of(6, 0), 0},  // E-1-56
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        17, 36,  13, format_of(6, 0), 0},  // E-1-57
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       17, 50,   7, format_of(6, 0), 0},  // E-1-58
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        18, 36,  13, format_of(6, 0), 0},  // E-1-59
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       18, 50,   7, format_of(6, 0), 0},  // E-1-60
    {23, 32, "*** Address ***",                        kind_of(FIELD_TEXT, 0),         4, 58,  21, format_of(6, 0), 0},  // E-1-61
    {23, 32, "*** Address ***",                        kind_of(FIELD_TEXT, 0),         5, 58,  21, format_of(6, 0), 0},  // E-1-62
    {23, 25, "*** Proximity to Subject ***",           kind_of(FIELD_TEXT, 0),         6, 58,  21, format_of(6, 0), 0},  // E-1-63
    {23, 30, "*** Sales Price ***",                    kind_of(FIELD_NUMBER, 0),       7, 69,  10, format_of(6, 0), 0},  // E-1-64
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 0),        8, 58,  10, format_of(6, 0), 0},  // E-1-65
    {23, 30, "*** Data Source ***",                    kind_of(FIELD_TEXT, 0),         9, 58,  21, format_of(6, 0), 0},  // E-1-66
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_TEXT, 0),        10, 58,  13, format_of(6, 0), 0},  // E-1-67
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_RTEXT, 1),       10, 72,   7, format_of(6, 0), 0},  // E-1-68
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_TEXT, 0),        11, 58,  13, format_of(6, 0), 0},  // E-1-69
    {23, 20, "*** Sales or Financing Concessions ***", kind_of(FIELD_RTEXT, 1),       11, 72,   7, format_of(6, 0), 0},  // E-1-70
    {23, 27, "*** Date of Sale/Time ***",              kind_of(FIELD_TEXT, 0),        12, 58,  13, format_of(6, 0), 0},  // E-1-71
    {23, 27, "*** Date of Sale/Time ***",              kind_of(FIELD_RTEXT, 1),       12, 72,   7, format_of(6, 0), 0},  // E-1-72
    {23, 31, "*** Location ***",                       kind_of(FIELD_TEXT, 0),        13, 58,  13, format_of(6, 0), 0},  // E-1-73
    {23, 31, "*** Location ***",                       kind_of(FIELD_RTEXT, 1),       13, 72,   7, format_of(6, 0), 0},  // E-1-74
    {23, 31, "*** Site/View ***",                      kind_of(FIELD_TEXT, 0),        14, 58,  13, format_of(6, 0), 0},  // E-1-75
    {23, 31, "*** Site/View ***",                      kind_of(FIELD_RTEXT, 1),       14, 72,   7, format_of(6, 0), 0},  // E-1-76
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        15, 58,  13, format_of(6, 0), 0},  // E-1-77
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       15, 72,   7, format_of(6, 0), 0},  // E-1-78
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        16, 58,  13, format_of(6, 0), 0},  // E-1-79
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       16, 72,   7, format_of(6, 0), 0},  // E-1-80
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        17, 58,  13, format_of(6, 0), 0},  // E-1-81
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       17, 72,   7, format_of(6, 0), 0},  // E-1-82
    { 0,  0, "",                                       kind_of(FIELD_TEXT, 0),        18, 58,  13, format_of(6, 0), 0},  // E-1-83
    { 0,  0, "",                                       kind_of(FIELD_RTEXT, 1),       18, 72,   7, format_of(6, 0), 0},  // E-1-84
    { 0,  0, "",                                       kind_of(FIELD_CALC_NUMBER, 0), 21,  1,  12, format_of(8, 0), 0},  // E-1-85
    { 0,  0, "",                                       kind_of(FIELD_CALC, 0),        20, 27,   8, format_of(8, 0), 0},  // E-1-86
    { 0,  0, "",                                       kind_of(FIELD_CALC_NUMBER, 0), 21, 14,   5, format_of(8, 2), 0},  // E-1-87
    { 0,  0, "",                                       kind_of(FIELD_CALC_NUMBER, 0), 21, 20,   5, format_of(8, 2), 0},  // E-1-88
    { 0,  0, "",                                       kind_of(FIELD_CALC, 0),        21, 27,   8, format_of(8, 0), 0},  // E-1-89
    { 0,  0, "",                                       kind_of(FIELD_CALC, 0),        20, 49,   8, format_of(8, 0), 0},  // E-1-90
    { 0,  0, "",                                       kind_of(FIELD_CALC_NUMBER, 0), 21, 36,   5, format_of(8, 2), 0},  // E-1-91
    { 0,  0, "",                                       kind_of(FIELD_CALC_NUMBER, 0), 21, 42,   5, format_of(8, 2), 0},  // E-1-92
    { 0,  0, "",                                       kind_of(FIELD_CALC, 0),        21, 49,   8, format_of(8, 0), 0},  // E-1-93
    { 0,  0, "",                                       kind_of(FIELD_CALC, 0),        20, 71,   8, format_of(8, 0), 0},  // E-1-94
    { 0,  0, "",                                       kind_of(FIELD_CALC_NUMBER, 0), 21, 58,   5, format_of(8, 2), 0},  // E-1-95
    { 0,  0, "",                                       kind_of(FIELD_CALC_NUMBER, 0), 21, 64,   5, format_of(8, 2), 0},  // E-1-96
    { 0,  0, "",                                       kind_of(FIELD_CALC, 0),        21, 71,   8, format_of(8, 0), 0},  // E-1-97
    { 0,  0, "",                                       kEndMarker,                     0,  0,   0, 0,                0},
};
// clang-format on

// The headings of the comparable columns on O, P and Q.
constexpr const char* kOtherHeadings[] = {"COMPARABLE NO. 4", "COMPARABLE NO. 5",
                                          "COMPARABLE NO. 6"};

// Builds the label table of O, P and Q by copying a whole label table and then replacing the text
// of three entries. Since N is deduced from the array reference, it counts the end entry too, and
// a bare pointer would not compile here. The result is a std::array because a function cannot
// return a plain array. Any later edit to grid_labels, such as a moved "$" or a new row, therefore
// reaches O, P and Q without a second table to maintain; only the three headings are kept apart,
// in kOtherHeadings.
template <std::size_t N>
constexpr std::array<LabelEntry, N> with_other_headings(const LabelEntry (&labels)[N]) {
  // The empty braces matter: before C++20 a constexpr function may not declare a variable without
  // initialising it. They also mean that LabelEntry has to stay default-constructible in a
  // constant expression.
  std::array<LabelEntry, N> out{};
  // Copied entry by entry, as a std::array cannot be initialised from a plain array. The loop runs
  // to N, so the closing entry with kEndMarker in its colour index comes along; without it a
  // reader of the copy would have no sign of where the table ends.
  for (std::size_t i = 0; i < N; ++i) out[i] = labels[i];
  // Columns 2 to 4 are the three comparables, column 1 being the subject, so column - 2 gives the
  // index 0 to 2 into kOtherHeadings. For column 3 the entry "COMPARABLE NO. 2" at row 3, column
  // 38 gets "COMPARABLE NO. 5". Only the text changes; position and colour stay, and as old and
  // new headings are all 16 characters long they fill the same cells. kGridHeadingLabel has to
  // name the entries of the three headings, which in grid_labels are 13, 17 and 21 counted from 0.
  // Inserting a label ahead of them shifts these numbers, and a stale index that is still in range
  // would compile and overwrite some other label.
  for (int column = 2; column <= 4; ++column)
    out[static_cast<std::size_t>(kGridHeadingLabel[column])].text = kOtherHeadings[column - 2];
  // The copy has as many entries in the same order as its source, so a label index that holds for
  // E's table holds for this one as well.
  return out;
}

// O, P and Q show the subject column as computed copies of E's.
template <std::size_t N>
constexpr std::array<FieldEntry, N> with_subject_copied(const FieldEntry (&fields)[N]) {
  // Here too the braces are needed for constant evaluation. Every field starts as E's field, so
  // whatever the second loop leaves alone keeps E's position, width, format and prompt text, for
  // instance "*** Address ***" at row 23.
  std::array<FieldEntry, N> out{};
  // All N entries are copied, the end entry included. Its kEndMarker sits in kind, the very member
  // that the next loop rewrites, so that loop must stay clear of the last entry.
  for (std::size_t i = 0; i < N; ++i) out[i] = fields[i];
  // The range is half open: it starts at the first field of column 1, the subject, and stops
  // before the first field of column 2. For the subject fields 0 to 11 the bounds have to be 0 and
  // 12. Field 12, the first comparable's address at row 4, column 14, is then left as FIELD_TEXT
  // and can differ from E's. The subject's total at row 21, column 1 is field 84, outside this
  // range, and is already a FIELD_CALC_NUMBER in the source table. Adding a subject row to
  // grid_fields moves every later field, so kGridFirstField has to move with it.
  for (int f = kGridFirstField[1]; f < kGridFirstField[2]; ++f) {
    // A reference is needed, since a change to a copy of the entry would be lost and the field
    // would keep E's kind.
    FieldEntry& entry = out[static_cast<std::size_t>(f)];
    // Only the type half of kind is replaced. The right side is worked out before the assignment,
    // so number_class() still reads the class E gave the field and hands it on; for the twelve
    // subject fields that is 0 in each case. The type itself becomes FIELD_CALC whatever it was
    // before: field 2, the sales price, was FIELD_NUMBER, field 3 was FIELD_RTEXT and the other
    // ten were FIELD_TEXT. The format is not touched, so these fields keep colour index 6, while
    // the computed totals in fields 84 to 96 use 8.
    entry.kind = kind_of(FIELD_CALC, entry.number_class());
  }
  // Field numbers mean the same in this table as in E's, so code that addresses a grid field by
  // its number, or a column by kGridFirstField, can work on either table.
  return out;
}

// Computed by the compiler, which is why grid_labels is constexpr while the dividers and
// geometries beside it are merely const. A heading index outside the 46 entries would stop the
// build here, as constant evaluation rejects an access beyond the array. The object has to live at
// namespace scope, because the pointer below refers to its storage for the whole run of the
// program.
constexpr auto kOtherLabels = with_other_headings(grid_labels);
// Holds 98 entries, fields 0 to 96 and the end entry. As above, the constant evaluation checks the
// bounds: a kGridFirstField value that led the loop past the table would fail to compile, but one
// that merely took in too many or too few fields would not be noticed.
constexpr auto kOtherFields = with_subject_copied(grid_fields);
// Exposes the table as a plain pointer, so the std::array type and its length do not show in the
// interface. The length is lost with it, and a reader has to walk the entries until it meets
// kEndMarker in the colour index. Both pointers are constant-initialised, so start-up code in
// other files can use them whatever the order of initialisation.
const LabelEntry* const grid_other_labels = kOtherLabels.data();
// For fields the end is marked in kind, not in the colour index as for labels. Both the pointer
// and the entries are const, so one table can serve O, P and Q together, and what the user types
// has to be kept elsewhere. A const at namespace scope is local to its file by default; these two
// names are visible to other files only if an extern declaration comes before them.
const FieldEntry* const grid_other_fields = kOtherFields.data();

}  // namespace form::data
