# Page F computes comparable 1 as the adjustments are typed: a sales price of 100000 and the
# adjustments -5000, 10% and 12000 give the net adjustment 17000, gross 27.00 and net 17.00
# percent and the indicated value 117000; 12000 is beyond the line guideline (10 percent) and
# is drawn in the message colour, 10% becomes 10000.  Page I repeats the totals with its
# note, and the saved report holds the same figures.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-grid-totals-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page f F-1-13
e2e_keys Enter Enter Enter
e2e_wait_for_code F-1-16
e2e_enter_worked_comparable

e2e_wait_for "NET \$   17000"
e2e_wait_for "27.00%17.00%\$  117000"
e2e_screen | sed -n 12p | grep -qF "   10000" || e2e_fail "10% did not become 10000"
e2e_row_with_colours 12 | grep -qE '41m *12000' || e2e_fail "12000 is not in the message colour"
if e2e_row_with_colours 10 | grep -qE '41m *-5000'; then e2e_fail "-5000 is flagged"; fi

e2e_jump_to_page i I-1-1
e2e_wait_for "**** COMMENTS ON SALES COMPARISON ****"
e2e_wait_for "Note Adjustments Outside Guidelines"
e2e_wait_for "GROSS   NET \$   17000"
e2e_wait_for "27.00%17.00%\$  117000"
e2e_save_and_leave

report="$ws/DATA/SMITH.LND"
expect_value() { e2e_expect_report_value "$build" "$report" "$1" "$2"; }
expect_value E-1-16 "    100000"
expect_value E-1-20 "  -5000"
expect_value E-1-22 "  10000"
expect_value E-1-24 "  12000"
expect_value E-1-86 "   17000"
expect_value E-1-87 "27.00"
expect_value E-1-88 "17.00"
expect_value E-1-89 "  117000"
expect_value I-1-4 "   17000"
e2e_quit_selector
echo "ok"
