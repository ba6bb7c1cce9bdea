# The invoice of page L: the amounts typed on the detail lines give the invoice total, the
# tax at the typed rate and the amount due as each is left (0.10 and 0.20 make 0.30); an
# empty line is skipped to the total; a payment lowers the amount due; the saved report holds
# the same figures.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-invoice-totals-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA"

e2e_start_on_menu_page L
e2e_keys l
e2e_wait_for_code L-1-1
for _ in 1 2 3 4 5 6; do e2e_keys Enter; done
e2e_wait_for_code L-1-7
e2e_enter "Appraisal fee" L-1-8
e2e_enter 0.10 L-1-9
e2e_wait_for "Invoice Total:            0.10"
e2e_enter "Copies" L-1-10
e2e_enter 0.20 L-1-11
e2e_wait_for "Invoice Total:            0.30"
e2e_wait_for "Amount Due:               0.30"
e2e_enter "Site inspection" L-1-12
e2e_enter 350.5 L-1-13
e2e_wait_for "Invoice Total:          350.80"
# An empty line goes on to the total.
e2e_keys Enter
e2e_wait_for_code L-1-17
e2e_keys Enter
e2e_wait_for_code L-1-18
e2e_enter 6 L-1-19
e2e_wait_for "Tax @ 6____              21.05"
e2e_wait_for "Amount Due:             371.85"
e2e_keys Enter
e2e_wait_for_code L-1-20
e2e_enter 100 L-1-22 # past the amount due, which is never typed
e2e_wait_for "Amount Due:             271.85"
e2e_save_and_leave

report="$ws/DATA/SMITH.LND"
expect_value() { e2e_expect_report_value "$build" "$report" "$1" "$2"; }
expect_value L-1-17 "    350.80"
expect_value L-1-19 "     21.05"
expect_value L-1-20 "    100.00"
expect_value L-1-21 "    271.85"
e2e_quit_selector
echo "ok"
