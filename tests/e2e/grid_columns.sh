# The columns of the grid: Tab from comparable 1 into comparable 2 lights its heading; Alt-2
# on page F exchanges comparables 1 and 2 on the screen and in the saved report; Alt-Z asks
# "ZAP Comp <Y/N>? N" and Y empties only comparable 1; Ctrl-F5 arrives at comparable 5.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-grid-columns-$$"
e2e_setup
ws="$E2E_DIR/workspace"

dump_has() { e2e_report_has "$build" "$ws/DATA/SMITH.LND" "$1" "$2"; }

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page f F-1-13
e2e_row_with_colours 3 | grep -qF '47mCOMPARABLE NO. 1' || e2e_fail "comparable 1 is not lit"
e2e_keys -l "1 First St"
e2e_keys Tab
e2e_wait_for_code G-1-37
e2e_row_with_colours 3 | grep -qF '47mCOMPARABLE NO. 2' || e2e_fail "Tab did not light comparable 2"
if e2e_row_with_colours 3 | grep -qF '47mCOMPARABLE NO. 1'; then
  e2e_fail "comparable 1 is still lit"
fi
e2e_keys -l "2 Second St"
e2e_keys BTab
e2e_wait_for_code F-1-13
e2e_wait_for "1 First St___________│2 Second St"

e2e_keys M-2
e2e_wait_for "2 Second St__________│1 First St"
e2e_keys F2
for ((i = 0; i < 100; i++)); do
  if [ -f "$ws/DATA/SMITH.LND" ] && dump_has E-1-13 "2 Second St" && dump_has E-1-37 "1 First St"; then
    break
  fi
  sleep 0.1
done
dump_has E-1-13 "2 Second St" || e2e_fail "the saved report does not hold the exchange"
dump_has E-1-37 "1 First St" || e2e_fail "the saved report does not hold the exchange"

e2e_keys M-z
e2e_wait_for "ZAP Comp <Y/N>? N"
e2e_keys y
e2e_wait_gone "ZAP Comp"
e2e_wait_for "_____________________│1 First St"
e2e_screen | sed -n 5p | grep -qF "2 Second St" && e2e_fail "comparable 1 was not emptied"

e2e_keys C-F5
e2e_wait_for_code P-1-37
e2e_wait_for "COMPARABLE NO. 5"
e2e_row_with_colours 3 | grep -qF '47mCOMPARABLE NO. 5' || e2e_fail "comparable 5 is not lit"
e2e_save_and_leave
dump_has E-1-13 "" || e2e_fail "comparable 1 was saved with a value"
dump_has E-1-37 "1 First St" || e2e_fail "comparable 2 was not kept"
e2e_quit_selector
echo "ok"
