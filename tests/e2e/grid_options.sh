# Alt-O on the grid pages: the "Market Grid Options" menu; the price basis set to the price
# per unit (the box's label ends with the unit of D-1-1) recomputes comparable 1 on the
# screen at once, and so do two decimals; Esc in a box keeps the option; on page I Alt-O
# switches to comparables 4 to 6 and back; page T shows the options and the rebuilt label; the
# price basis changed on page O reaches the subject's base value of page I at once.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-grid-options-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page d D-1-1
e2e_enter Acre D-1-2

# Comparable 1: a sales price of 100000, 20000 per acre, an adjustment of -1000.
e2e_jump_to_page f F-1-13
e2e_keys Enter Enter Enter
e2e_wait_for_code F-1-16
e2e_enter 100000 F-1-17
e2e_enter 20000 F-1-18
e2e_keys Enter Enter
e2e_wait_for_code F-1-20
e2e_enter -1000 F-1-21
e2e_wait_for "1.00%-1.00%\$   99000"

e2e_keys M-o
e2e_wait_for "Market Grid Options"
e2e_wait_for "Calculate Indicated Value"
e2e_wait_for "Indicated Value Decimals"
e2e_wait_for "Print Adjustment Percentages"
e2e_keys Enter
e2e_wait_for "Calculate Indicated Value By Price/Acre: _"
e2e_keys y Enter
e2e_wait_gone "Calculate Indicated Value By Price/Acre:"
e2e_keys Escape
e2e_wait_gone "Market Grid Options"
e2e_wait_for "5.00%-5.00%\$   19000"

# Two decimals: d moves to the decimals, Enter opens its box.
e2e_keys M-o
e2e_wait_for "Market Grid Options"
e2e_keys d Enter
e2e_wait_for "Decimal Points of Indicated Value (0,1,2,3): _"
e2e_keys 2 Enter
e2e_wait_gone "Decimal Points of Indicated Value"
e2e_keys Escape
e2e_wait_for "\$19000.00"

# Esc in a box after typing keeps the option.
e2e_keys M-o
e2e_wait_for "Market Grid Options"
e2e_keys Enter
e2e_wait_for "Calculate Indicated Value By Price/Acre: y"
e2e_keys Delete n Escape
e2e_wait_gone "Calculate Indicated Value By Price/Acre:"
e2e_keys Escape
e2e_wait_gone "Market Grid Options"
e2e_wait_for "\$19000.00"

e2e_jump_to_page i I-1-1
e2e_wait_for "COMPARABLE NO. 1"
e2e_keys M-o
e2e_wait_for "COMPARABLE NO. 4"
e2e_keys M-o
e2e_wait_for "COMPARABLE NO. 1"

e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys t
e2e_wait_for_code T-1-1
e2e_wait_for "Calculate Indicated Value By Price/Acre:       y"
e2e_wait_for "Decimal Points of Indicated Value (0,1,2,3):   2"

# The subject's sales price and price per unit; the price basis set back to the sales price
# from page O gives the subject of page I its sales price as the base at once.
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys e
e2e_wait_for_code E-1-1
e2e_keys Enter Enter
e2e_wait_for_code E-1-3
e2e_enter 150000 E-1-4
e2e_enter 3000 E-1-5
e2e_wait_for "\$        3000│"
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys o
e2e_wait_for_code O-1-13
e2e_keys M-o
e2e_wait_for "Market Grid Options"
e2e_keys Enter
e2e_wait_for "Calculate Indicated Value By Price/Acre: y"
e2e_keys Delete n Enter
e2e_wait_gone "Calculate Indicated Value By Price/Acre:"
e2e_keys Escape
e2e_wait_gone "Market Grid Options"
e2e_wait_for "\$      150000│"
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys i
e2e_wait_for_code I-1-1
e2e_wait_for "\$      150000│"
e2e_save_and_leave

report="$ws/DATA/SMITH.LND"
expect_value() { e2e_expect_report_value "$build" "$report" "$1" "$2"; }
expect_value T-1-4 n
expect_value T-1-5 2
expect_value E-1-85 "      150000"
expect_value E-1-89 "99000.00"
e2e_quit_selector
echo "ok"
