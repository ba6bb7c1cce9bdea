# Numbers typed with a thousands separator count as their whole value: the sale price 85,000 on
# page A is formatted as 85000 and carried into the grid as that number; comparable 1 with the
# sales price 80000 and the adjustments +1600, -3000 and -1,500 gives, as worked out by hand,
# the net adjustment -2900, gross 7.62 and net -3.62 percent and the indicated value 77100;
# comparable 2 with the sales price 92,000 and the adjustment +4% gives +3680 (4% of 92000),
# 4.00 and 4.00 percent and 95680.  The saved report holds the same figures.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-grid-thousands-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
for ((i = 0; i < 10; i++)); do e2e_keys Enter; done
e2e_wait_for_code A-1-11
e2e_enter 85,000 A-1-12
e2e_wait_for "Sale Price: \$       85000"

e2e_jump_to_page f F-1-13
e2e_keys Enter Enter Enter
e2e_wait_for_code F-1-16
e2e_enter 80000 F-1-17
e2e_keys Enter Enter Enter
e2e_wait_for_code F-1-20
e2e_enter +1600 F-1-21
e2e_keys Enter
e2e_wait_for_code F-1-22
e2e_enter -3000 F-1-23
e2e_keys Enter
e2e_wait_for_code F-1-24
e2e_enter -1,500 F-1-25
e2e_wait_for "NET \$   -2900"
e2e_wait_for " 7.62%-3.62%\$   77100"
e2e_screen | sed -n 8p | grep -qF "\$       85000│" || e2e_fail "the sale price is not carried as 85000"

e2e_jump_to_page g G-1-37
e2e_keys Enter Enter Enter
e2e_wait_for_code G-1-40
e2e_enter 92,000 G-1-41
e2e_keys Enter Enter Enter
e2e_wait_for_code G-1-44
e2e_enter +4% G-1-45
e2e_wait_for "NET \$   -2900│ GROSS  NET \$    3680"
e2e_wait_for " 7.62%-3.62%\$   77100│ 4.00% 4.00%\$   95680"
e2e_screen | sed -n 8p | grep -qF "N/A       \$     92000│" || e2e_fail "92,000 is not 92000"
e2e_screen | sed -n 11p | grep -qF "   +3680│" || e2e_fail "+4% did not become +3680"
e2e_save_and_leave

report="$ws/DATA/SMITH.LND"
expect_value() { e2e_expect_report_value "$build" "$report" "$1" "$2"; }
expect_value A-1-11 "       85000"
expect_value E-1-3 "       85000"
expect_value E-1-24 " -1,500"
expect_value E-1-86 "   -2900"
expect_value E-1-87 " 7.62"
expect_value E-1-88 "-3.62"
expect_value E-1-89 "   77100"
expect_value E-1-40 "     92000"
expect_value E-1-44 "  +3680"
expect_value E-1-90 "    3680"
expect_value E-1-93 "   95680"
e2e_quit_selector
echo "ok"
