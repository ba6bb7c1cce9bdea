# Comparables 4 to 6 on pages O to Q with two decimals (T-1-5): page O shows the subject typed
# on page E and its base value; comparable 4 (250000; -10%, +7.4K, -3333.3 and 0.5%) adds up to
# the net adjustment -20083.3, gross and net percentages 14.63 and -8.03 and the indicated
# value 229916.7, -10% being exactly the line limit; comparable 5 beyond its limits raises the
# note on page I, which shows comparables 1 to 3 and so highlights none of its totals.  The
# saved report holds the same figures.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-grid-table-b-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page e E-1-1
e2e_keys Enter Enter
e2e_wait_for_code E-1-3
e2e_enter 150000 E-1-4

# Two decimals for the grid, on the options page.
e2e_keys F1
e2e_wait_for "Please Make a Selection"
e2e_keys T
e2e_wait_for_code T-1-1
e2e_keys Enter Enter
e2e_wait_for_code T-1-5
e2e_keys 2
e2e_wait_for_code T-1-6

e2e_keys F1
e2e_wait_for "Please Make a Selection"
e2e_keys O
e2e_wait_for_code O-1-13
e2e_wait_for "\$      150000│N/A       \$__________"
e2e_keys Enter Enter Enter
e2e_wait_for_code O-1-16
e2e_enter 250000 O-1-17
e2e_keys Enter Enter Enter
e2e_wait_for_code O-1-20
e2e_enter -10% O-1-21
e2e_keys Enter
e2e_wait_for_code O-1-22
e2e_enter +7.4K O-1-23
e2e_keys Enter
e2e_wait_for_code O-1-24
e2e_enter -3333.3 O-1-25
e2e_keys Enter
e2e_wait_for_code O-1-26
e2e_enter 0.5% O-1-27
e2e_wait_for "NET \$-20083.3"
e2e_wait_for "\$      150000│14.63%-8.03%\$229916.7"
e2e_wait_for "_____________  -25000"
e2e_wait_for "_____________ 1250.00"
if e2e_row_with_colours 10 | grep -qE '41m *-25000'; then
  e2e_fail "-25000 is flagged at exactly its limit"
fi

e2e_keys F1
e2e_wait_for "Please Make a Selection"
e2e_keys P
e2e_wait_for_code P-1-37
e2e_keys Enter Enter Enter
e2e_wait_for_code P-1-40
e2e_enter 100000 P-1-41
e2e_keys Enter Enter Enter
e2e_wait_for_code P-1-44
e2e_enter 20000 P-1-45
e2e_wait_for "NET \$20000.00"
e2e_wait_for "20.00%20.00%\$120000.0"
e2e_row_with_colours 10 | grep -qE '41m *20000' || e2e_fail "20000 is not in the message colour"

e2e_keys F1
e2e_wait_for "Please Make a Selection"
e2e_keys I
e2e_wait_for_code I-1-1
e2e_wait_for "COMPARABLE NO. 1"
e2e_wait_for "Note Adjustments Outside Guidelines"
if e2e_row_with_colours 6 | grep -qF '41m'; then e2e_fail "page I highlights a total of table A"; fi
e2e_save_and_leave

report="$ws/DATA/SMITH.LND"
expect_value() { e2e_expect_report_value "$build" "$report" "$1" "$2"; }
expect_value O-1-3 "      150000"
expect_value O-1-85 "      150000"
expect_value O-1-20 " -25000"
expect_value O-1-22 "  +7.4K"
expect_value O-1-26 "1250.00"
expect_value O-1-86 "-20083.3"
expect_value O-1-87 "14.63"
expect_value O-1-88 "-8.03"
expect_value O-1-89 "229916.7"
expect_value O-1-90 "20000.00"
expect_value O-1-93 "120000.0"
e2e_quit_selector
echo "ok"
