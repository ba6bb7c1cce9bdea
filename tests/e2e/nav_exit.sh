# Leaving a report: Esc and "N" in the warning keep the appraiser in the form,
# and F3 then asks "Are you sure <Y/N>? Y" and saves; F3 inside the warning
# saves once (no backup of a first save); "Y" in it leaves without saving.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-nav-exit-$$"
e2e_setup
ws="$E2E_DIR/workspace"

has_file() { ls "$ws/DATA" | grep -qi "^$1\$"; }

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_keys Escape
e2e_wait_for "You Are About To Exit Without Saving"
e2e_wait_for "or F3 to Save and Exit"
e2e_keys n
e2e_wait_gone "WARNING!"
e2e_save_and_leave
has_file SMITH.LND || e2e_fail "F3 after the warning did not save"

# F3 inside the warning: one save, so no backup of an earlier file.
e2e_keys JONES.LND Enter
e2e_wait_for "**** SUBJECT ****"
e2e_keys Escape
e2e_wait_for "Exit Without Saving? (Y/N)"
e2e_keys F3
e2e_wait_for "Report name (Enter to quit):"
has_file JONES.LND || e2e_fail "F3 in the warning did not save"
! has_file JONES.LNK || e2e_fail "the report was saved twice"

# "Y" leaves without saving.
e2e_keys BROWN.LND Enter
e2e_wait_for "**** SUBJECT ****"
e2e_keys Escape
e2e_wait_for "Exit Without Saving? (Y/N)"
e2e_keys y
e2e_wait_for "Report name (Enter to quit):"
! has_file BROWN.LND || e2e_fail "Y in the warning saved the report"

e2e_quit_selector
echo "ok"
