// Alt-O: the "Market Grid Options" menu on the grid pages, the acres box on the first site
// page, and the half of the grid that the comments page sums up.
#include "calc/calc_state.h"
#include "calc/grid.h"
#include "calc/grid_layout.h"
#include "calc/options_page.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/grid_options.h"
#include "form/module_state.h"

namespace calc {

namespace {

// The menu: a key letter, then the text shown.
constexpr const char* kMenuItems[] = {"CCalculate Indicated Value", "DIndicated Value Decimals",
                                      "PPrint Adjustment Percentages", nullptr};
constexpr int kMenuLeft = 24, kMenuTop = 8, kMenuRight = 55, kMenuBottom = 15;
constexpr char kMenuTitle[] = "Market Grid Options";
constexpr int kPriceBasisItem = 0, kDecimalsItem = 1, kPrintPercentItem = 2;

constexpr char kSitePage = 'C';
constexpr char kCommentsPage = 'I';

void hide_cursor() { console::set_cursor_shape(15, 0); }

// The menu comes back after each box with the same entry highlighted, until Esc or F3.
void market_grid_menu() {
  int item = kPriceBasisItem;
  for (;;) {
    hide_cursor();
    item = console::menu_box(kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, kMenuTitle, kMenuItems,
                             item);
    switch (item) {
      case kPriceBasisItem:
        show_price_basis_label(0, 0);
        option_price_basis();
        break;
      case kDecimalsItem:
        option_decimals();
        break;
      case kPrintPercentItem:
        option_print_percent();
        break;
      default:
        return;
    }
  }
}

}  // namespace

void grid_options() {
  hide_cursor();
  const form::ModuleState& st = form::state();
  if (st.current_page == kSitePage) {
    if (st.current_subscreen == 0) option_site_acres();
  } else if (is_table_a_page(st.current_page) || is_table_b_page(st.current_page)) {
    market_grid_menu();
  } else if (st.current_page == kCommentsPage) {
    CalcState& cs = calc_state();
    cs.comments_half = cs.comments_half == 0 ? 1 : 0;
    show_comment_totals(0, 0);
    note_guidelines(0, 0);
  }
  console::set_cursor_shape(0, 7);
}

}  // namespace calc
