# Carry forward: the address, city, sale price and date of sale typed on page A arrive in the
# grid's subject column; an address typed over in the grid is asked about under the settings'
# carry mode 1 (N keeps it, Y replaces it); the location of B-1 and the appeal of B-2 make the
# grid's Location; the client's name and address of page M arrive on page A, and a changed
# address line replaces A-1-18 without a question while A-1-18 still showed the old address.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-carry-forward-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
e2e_keys Enter Enter
e2e_wait_for_code A-1-3
e2e_enter "1417 Meadowbrook Lane" A-1-4
e2e_enter "Springfield" A-1-5
e2e_keys Enter Enter Enter Enter Enter Enter
e2e_wait_for_code A-1-11
e2e_enter 125000 A-1-12
e2e_enter 03/14/2024 A-1-13

e2e_jump_to_page e E-1-1
e2e_wait_for "1417 Meadowbr│"
e2e_wait_for "Springfield__│"
e2e_wait_for "\$      125000│"
e2e_wait_for "03/14/2024___│"
# The appraiser types another address into the grid.
e2e_keys C-y
e2e_enter "Lot 7 Block 2" E-1-2

# A new address on page A now asks.
e2e_jump_to_page a A-1-1
e2e_keys Enter Enter
e2e_wait_for_code A-1-3
e2e_keys C-y
e2e_keys -l "1500 Oak Avenue"
e2e_keys Enter
e2e_wait_for "Carry forward destination field contains:"
e2e_wait_for "Lot 7 Block 2"
e2e_wait_for "Do you wish to replace with:"
e2e_wait_for "1500 Oak Aven"
e2e_wait_for " SALES COMPARISON ANALYSIS "
e2e_wait_for " Address "
e2e_wait_for "E-1-1"
e2e_wait_for "(Y/N)? _"
e2e_screen | grep -qF "* SALES" && e2e_fail "the box shows the title's asterisks"
e2e_keys x # not an answer: the question stays
e2e_wait_for "(Y/N)? _"
e2e_keys n
e2e_wait_for_code A-1-4
e2e_keys Up
e2e_wait_for_code A-1-3
e2e_keys C-y
e2e_keys -l "1600 Elm Street"
e2e_keys Enter
e2e_wait_for "Do you wish to replace with:"
e2e_keys y
e2e_wait_for_code A-1-4

e2e_jump_to_page e E-1-1
e2e_wait_for "1600 Elm Stre│"

# Suburban on B-1 and Average for the appeal on B-2.
e2e_jump_to_page b B-1-1
e2e_keys 2
e2e_wait_for_code B-1-4
e2e_next_screen B-2-1
for _ in 1 2 3 4 5 6 7 8 9 10 11; do e2e_keys Enter; done
e2e_wait_for_code B-2-45
e2e_keys 2
e2e_wait_for "Are these OK <Y/N>? Y" # the last field of B-2
e2e_keys e
e2e_wait_for_code E-1-1
e2e_wait_for "Suburban/Avg.│"

# The client on page M.
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys m
e2e_wait_for_code M-1-1
e2e_keys Enter Enter
e2e_wait_for_code M-1-3
e2e_enter "  Jane Doe" M-1-4
e2e_enter "12 Oak St" M-1-5
e2e_enter "Suite 4" M-1-6
e2e_enter "Springfield IL" M-1-7
e2e_keys Up Up
e2e_wait_for_code M-1-5
e2e_keys C-y
e2e_keys -l "Suite 9"
e2e_keys Enter Enter Enter
e2e_wait_for_code M-1-8
e2e_screen | grep -qF "Carry forward destination field contains:" && e2e_fail "asked about A-1-18"
e2e_save_and_leave

report="$ws/DATA/SMITH.LND"
expect_value() { e2e_expect_report_value "$build" "$report" "$1" "$2"; }
expect_value E-1-1 "1600 Elm Stre"
expect_value E-1-2 "Springfield"
expect_value E-1-3 "      125000"
expect_value E-1-6 "03/14/2024"
expect_value E-1-7 "Suburban/Avg."
expect_value A-1-17 "Jane Doe"
expect_value A-1-18 "12 Oak St, Suite 9 Springfield IL"
e2e_quit_selector
echo "ok"
