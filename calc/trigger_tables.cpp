// The three trigger tables of the form: which handler runs when a field is left, when one is
// entered and when a page has been drawn, one row per line in the order the rows run, each
// with its row number.
#include "calc/trigger_tables.h"

#include "calc/carry_forward.h"
#include "calc/column_tracking.h"
#include "calc/forward_skips.h"
#include "calc/grid.h"
#include "calc/invoice_totals.h"
#include "calc/neighbourhood_checks.h"
#include "calc/options_page.h"
#include "calc/site_area.h"

namespace calc {

// clang-format off
const FieldTrigger exit_triggers[kExitTriggerRows + 1] = {
    // Pages A, B, C and E.
    {"A-1-3", "A-1-4", carry_address},          //   1 to E-1-1, E-1-2
    {"A-1-11", carry_sale_price},               //   2 to E-1-3
    {"A-1-12", carry_sale_date},                //   3 to E-1-6
    {"B-1-1", carry_location},                  //   4 to E-1-7
    {"B-1-19", "B-1-24", total_land_use},       //   5 B-1-25
    {"B-1-19", "B-1-24", skip_full_land_use},   //   6
    {"B-1-19", "B-1-24", check_land_use_total}, //   7
    {"B-1-26", skip_change_lines},              //   8
    {"B-1-37", "B-1-42", check_predominant},    //   9
    {"B-2-1", "B-2-49", mark_rating_row},       //  10
    {"B-2-45", carry_location},                 //  11 to E-1-7
    {"C-1-1", recalc_site_area},                //  12 C-1-2
    {"C-1-2", carry_site_view},                 //  13 to E-1-8
    {"C-1-8", "C-1-16", skip_utility_other},    //  14
    {"C-2-5", carry_site_view},                 //  15 to E-1-8
    {"E-1-3", "E-1-4", show_subject_base},      //  16 E-1-85
    {"E-1-1", "E-1-84", track_column_a},        //  17
    {"E-1-1", "E-1-12", keep_column_range},     //  18
    {"E-1-12", leave_column_end},               //  19
    {"E-1-1", leave_column_start},              //  20
    // Page F: comparable 1, table A.
    {"F-1-19", auto_sign_a},                    //  21
    {"F-1-21", auto_sign_a},                    //  22
    {"F-1-23", auto_sign_a},                    //  23
    {"F-1-25", auto_sign_a},                    //  24
    {"F-1-27", auto_sign_a},                    //  25
    {"F-1-29", auto_sign_a},                    //  26
    {"F-1-31", auto_sign_a},                    //  27
    {"F-1-33", auto_sign_a},                    //  28
    {"F-1-35", auto_sign_a},                    //  29
    {"F-1-16", "F-1-36", recalc_column_a},      //  30
    {"F-1-1", "F-1-84", track_column_a},        //  31
    {"F-1-13", "F-1-36", keep_column_range},    //  32
    {"F-1-36", leave_column_end},               //  33
    {"F-1-13", leave_column_start},             //  34
    // Page G: comparable 2, table A.
    {"G-1-43", auto_sign_a},                    //  35
    {"G-1-45", auto_sign_a},                    //  36
    {"G-1-47", auto_sign_a},                    //  37
    {"G-1-49", auto_sign_a},                    //  38
    {"G-1-51", auto_sign_a},                    //  39
    {"G-1-53", auto_sign_a},                    //  40
    {"G-1-55", auto_sign_a},                    //  41
    {"G-1-57", auto_sign_a},                    //  42
    {"G-1-59", auto_sign_a},                    //  43
    {"G-1-40", "G-1-60", recalc_column_a},      //  44
    {"G-1-1", "G-1-84", track_column_a},        //  45
    {"G-1-37", "G-1-60", keep_column_range},    //  46
    {"G-1-60", leave_column_end},               //  47
    {"G-1-37", leave_column_start},             //  48
    // Page H: comparable 3, table A.
    {"H-1-67", auto_sign_a},                    //  49
    {"H-1-69", auto_sign_a},                    //  50
    {"H-1-71", auto_sign_a},                    //  51
    {"H-1-73", auto_sign_a},                    //  52
    {"H-1-75", auto_sign_a},                    //  53
    {"H-1-77", auto_sign_a},                    //  54
    {"H-1-79", auto_sign_a},                    //  55
    {"H-1-81", auto_sign_a},                    //  56
    {"H-1-83", auto_sign_a},                    //  57
    {"H-1-64", "H-1-84", recalc_column_a},      //  58
    {"H-1-1", "H-1-84", track_column_a},        //  59
    {"H-1-61", "H-1-84", keep_column_range},    //  60
    {"H-1-84", leave_column_end},               //  61
    {"H-1-61", leave_column_start},             //  62
    // Pages I, L and M.
    {"I-1-1", "I-1-3", leave_column_start},     //  63
    {"L-1-8", total_invoice},                   //  64
    {"L-1-10", total_invoice},                  //  65
    {"L-1-12", total_invoice},                  //  66
    {"L-1-14", total_invoice},                  //  67
    {"L-1-16", total_invoice},                  //  68
    {"L-1-7", skip_empty_invoice_line},         //  69
    {"L-1-9", skip_empty_invoice_line},         //  70
    {"L-1-11", skip_empty_invoice_line},        //  71
    {"L-1-13", skip_empty_invoice_line},        //  72
    {"L-1-15", skip_empty_invoice_line},        //  73
    {"L-1-17", "L-1-18", compute_tax},          //  74
    {"L-1-16", "L-1-20", compute_amount_due},   //  75
    {"M-1-3", "M-1-6", carry_client},           //  76 to A-1-17, A-1-18
    // Page O: comparable 4, table B.
    {"O-1-19", auto_sign_b},                    //  77
    {"O-1-21", auto_sign_b},                    //  78
    {"O-1-23", auto_sign_b},                    //  79
    {"O-1-25", auto_sign_b},                    //  80
    {"O-1-27", auto_sign_b},                    //  81
    {"O-1-29", auto_sign_b},                    //  82
    {"O-1-31", auto_sign_b},                    //  83
    {"O-1-33", auto_sign_b},                    //  84
    {"O-1-35", auto_sign_b},                    //  85
    {"O-1-16", "O-1-36", recalc_column_b},      //  86
    {"O-1-1", "O-1-84", track_column_b},        //  87
    {"O-1-13", "O-1-36", keep_column_range},    //  88
    {"O-1-36", leave_column_end},               //  89
    {"O-1-13", leave_column_start},             //  90
    // Page P: comparable 5, table B.
    {"P-1-43", auto_sign_b},                    //  91
    {"P-1-45", auto_sign_b},                    //  92
    {"P-1-47", auto_sign_b},                    //  93
    {"P-1-49", auto_sign_b},                    //  94
    {"P-1-51", auto_sign_b},                    //  95
    {"P-1-53", auto_sign_b},                    //  96
    {"P-1-55", auto_sign_b},                    //  97
    {"P-1-57", auto_sign_b},                    //  98
    {"P-1-59", auto_sign_b},                    //  99
    {"P-1-40", "P-1-60", recalc_column_b},      // 100
    {"P-1-1", "P-1-84", track_column_b},        // 101
    {"P-1-37", "P-1-60", keep_column_range},    // 102
    {"P-1-60", leave_column_end},               // 103
    {"P-1-37", leave_column_start},             // 104
    // Page Q: comparable 6, table B.
    {"Q-1-67", auto_sign_b},                    // 105
    {"Q-1-69", auto_sign_b},                    // 106
    {"Q-1-71", auto_sign_b},                    // 107
    {"Q-1-73", auto_sign_b},                    // 108
    {"Q-1-75", auto_sign_b},                    // 109
    {"Q-1-77", auto_sign_b},                    // 110
    {"Q-1-79", auto_sign_b},                    // 111
    {"Q-1-81", auto_sign_b},                    // 112
    {"Q-1-83", auto_sign_b},                    // 113
    {"Q-1-64", "Q-1-84", recalc_column_b},      // 114
    {"Q-1-1", "Q-1-84", track_column_b},        // 115
    {"Q-1-61", "Q-1-84", keep_column_range},    // 116
    {"Q-1-84", leave_column_end},               // 117
    {"Q-1-61", leave_column_start},             // 118
    // Page R.
    {"R-1-1", "R-1-3", leave_column_start},     // 119
    FieldTrigger(nullptr),
};

// The rows run from top to bottom, each handler getting the next field so far and returning it,
// changed or not. The end row's letter 0 stops the walk, so it must stay last. The row count is
// fixed in the header: a row added or removed without changing kEntryTriggerRows does not compile,
// since FieldTrigger has no default constructor to fill a gap. Ranges include both ends and need
// not match those of the exit table: entering M-1-3 runs no row here, though leaving it runs
// carry_client, while M-1-4 to M-1-6 have a row in both tables.
const FieldTrigger entry_triggers[kEntryTriggerRows + 1] = {
    {"B-1-1", "B-1-42", highlight_range_headers},//   1
    {"E-1-1", "E-1-84", show_row_caption},      //   2
    {"F-1-1", "F-1-84", show_row_caption},      //   3
    {"G-1-1", "G-1-84", show_row_caption},      //   4
    {"H-1-1", "H-1-84", show_row_caption},      //   5
    {"M-1-4", "M-1-6", note_client_address},    //   6
    {"O-1-1", "O-1-84", show_row_caption},      //   7
    {"P-1-1", "P-1-84", show_row_caption},      //   8
    {"Q-1-1", "Q-1-84", show_row_caption},      //   9
    FieldTrigger(nullptr),
};

// A page may have several rows, and their order matters. Drawing O-1 runs row 10, which copies the
// subject column, and then row 13, which recalculates half B; with the two swapped, the
// recalculation would run before the copy. Pages E to H have just the recalculation of half A. A
// row must name a page and sub-screen: "B-2" compiles, while a field code such as "B-2-1" is
// refused at compile time. The end row spells out its type because its constructor is explicit,
// and kDrawTriggerRows must change with the number of rows.
const PageTrigger draw_triggers[kDrawTriggerRows + 1] = {
    {"B-2", mark_rating_rows},                  //   1
    {"B-3", note_land_use_under},               //   2
    {"B-3", note_analysis_exceptions},          //   3
    {"E-1", recalc_half_a},                     //   4
    {"F-1", recalc_half_a},                     //   5
    {"G-1", recalc_half_a},                     //   6
    {"H-1", recalc_half_a},                     //   7
    {"I-1", show_comment_totals},               //   8
    {"I-1", note_guidelines},                   //   9
    {"O-1", copy_subject_column},               //  10
    {"P-1", copy_subject_column},               //  11
    {"Q-1", copy_subject_column},               //  12
    {"O-1", recalc_half_b},                     //  13
    {"P-1", recalc_half_b},                     //  14
    {"Q-1", recalc_half_b},                     //  15
    {"T-1", show_price_basis_label},            //  16
    PageTrigger(nullptr),
};
// clang-format on

}  // namespace calc
