// The constant layout of the menu page: its frames, dividers and 36 labels.
#include "form/menu_page.h"

namespace form {

// Pages A to J are listed inside the upper frame, rows 3 to 17, and the other pages inside the
// lower one, rows 18 to 23.
const WindowRect menu_frames[2] = {{3, 18, 17, 61}, {18, 3, 23, 75}};

// Columns 25, 34, 43 and 52 fall in the gaps between the row 10 headings: "Comp. #1" fills columns
// 35 to 42.
const DividerRecord menu_dividers[4] = {
    {10, 25, 0, 4}, {10, 34, 0, 4}, {10, 43, 0, 4}, {10, 52, 0, 4}};

// The prompt's blank is 25 characters into a label at column 26, which gives kMenuCursorCol 51, so
// the two must move together.
const LabelEntry menu_labels[kMenuFixedLabelCount] = {
    {0, 29, "Land Appraisal Report", 0},
    {1, 26, "Please Make a Selection < >", 5},
    {2, 27, "F3 to Exit", 1},
    {2, 40, "<ALT-H> Help", 1},
    {3, 36, "Page 1.", 1},
    {4, 20, "A. Subject", 1},
    {5, 20, "B. Neighborhood", 1},
    {6, 20, "C. Site", 1},
    {8, 27, "SALES COMPARISON ANALYSIS", 0},
    {10, 19, "Item", 1},
    {10, 27, "Subject", 1},
    {10, 35, "Comp. #1", 1},
    {10, 44, "Comp. #2", 1},
    {10, 53, "Comp. #3", 1},
    {11, 19, "Labels", 1},
    {12, 21, "D.", 1},
    {12, 29, "E.", 1},
    {12, 38, "F.", 1},
    {12, 47, "G.", 1},
    {12, 56, "H.", 1},
    {15, 20, "I. Comments on Sales Comparison", 1},
    {16, 20, "J. Reconciliation", 1},
    {19, 5, "K. Lender Use", 1},
    {19, 29, "L. Invoice", 1},
    {19, 50, "M. Letter of Transmittal", 1},
    {20, 5, "O. Comparable #4", 1},
    {20, 29, "P. Comparable #5", 1},
    {20, 50, "Q. Comparable #6", 1},
    {21, 5, "R. Additional Comments", 1},
    {21, 29, "S. Extra Photo Pages", 1},
    {21, 50, "T. Options", 1},
    {22, 5, "U. Custom", 1},
    {24, 2, "<Alt> P - PRINT", 1},
    {24, 33, "<Alt> D - DRAW", 1},
    {24, 59, "<Alt> A - ADDENDUM", 1},
};

}  // namespace form
