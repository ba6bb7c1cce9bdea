# Alt-X on a grid page through the real program: a first report JONES gets two comparables
# (comparable 1: 100000 with the adjustments -5000, 10% and 12000; comparable 2: 90000 with
# +3000), a second report SMITH takes comparable 1 of JONES into its column 2 from page G, and
# SMITH's totals of that column are recomputed on the screen and in its saved file (net 17000,
# gross 27.00 and net 17.00 percent, indicated value 117000), its other columns left empty.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-extract-comps-$$"
e2e_setup
ws="$E2E_DIR/workspace"

# JONES: comparable 1 on page F, comparable 2 on page G.
e2e_start "'$build/menuhost' --workspace '$ws' JONES.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page f F-1-13
e2e_enter "1 Oak Street" F-1-14
e2e_keys Enter Enter
e2e_wait_for_code F-1-16
e2e_enter_worked_comparable
e2e_wait_for "NET \$   17000"
e2e_jump_to_page g G-1-37
e2e_enter "9 Elm Road" G-1-38
e2e_keys Enter Enter
e2e_wait_for_code G-1-40
e2e_enter 90000 G-1-41
e2e_keys Enter Enter Enter
e2e_wait_for_code G-1-44
e2e_enter 3000 G-1-45
e2e_save_and_leave
jones="$ws/DATA/JONES.LND"
e2e_expect_report_value "$build" "$jones" E-1-16 "    100000"
e2e_expect_report_value "$build" "$jones" E-1-40 "     90000"

# SMITH: page G, Alt-X, comparable 1 of JONES with its adjustments.
e2e_keys -l SMITH.LND
e2e_keys Enter
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page g G-1-37
e2e_keys M-x
e2e_wait_for "Extract Comp From Report"
e2e_wait_for "Report Name:"
e2e_keys -l nobody
e2e_keys Enter
e2e_wait_for "Error...File not found!"
e2e_keys x
e2e_wait_gone "Error...File not found!"
e2e_keys -l jones
e2e_keys Enter
e2e_wait_for "Comparable Number:"
e2e_keys 1 Enter
e2e_wait_for "Extract Adjustments (y/n): Y"
e2e_keys Enter
e2e_wait_gone "Extract Comp From Report"
e2e_wait_for "1 Oak Street"
# Column 2 of the screen holds the comparable and its recomputed totals.
e2e_screen | sed -n 5p | grep -qF "│1 Oak Street" || e2e_fail "the address is not in column 2"
e2e_screen | sed -n 8p | grep -qE '│N/A +\$_+│N/A +\$    100000│N/A +\$_+$' ||
  e2e_fail "the sales price is not in column 2 alone"
e2e_wait_for "GROSS  NET \$________│ GROSS  NET \$   17000│ GROSS  NET \$________"
e2e_wait_for "27.00%17.00%\$  117000"
e2e_wait_for_code G-1-37
e2e_save_and_leave

smith="$ws/DATA/SMITH.LND"
e2e_expect_report_value "$build" "$smith" E-1-37 "1 Oak Street"
e2e_expect_report_value "$build" "$smith" E-1-40 "    100000"
e2e_expect_report_value "$build" "$smith" E-1-44 "  -5000"
e2e_expect_report_value "$build" "$smith" E-1-46 "  10000"
e2e_expect_report_value "$build" "$smith" E-1-48 "  12000"
e2e_expect_report_value "$build" "$smith" E-1-90 "   17000"
e2e_expect_report_value "$build" "$smith" E-1-91 "27.00"
e2e_expect_report_value "$build" "$smith" E-1-92 "17.00"
e2e_expect_report_value "$build" "$smith" E-1-93 "  117000"
e2e_expect_report_value "$build" "$smith" E-1-16 ""
e2e_expect_report_value "$build" "$smith" E-1-64 ""
e2e_quit_selector
echo "ok"
