# A full field: "ABCD" typed in insert mode at the start of A-1-6 (five characters) holding
# "IL" is taken and pushes the text on past the field's end, which storing the value cuts
# ("ABCDI"; a one-letter answer with a default is typed over the same way).  The
# calculator's total 1002 for J-1-3 (three characters) is refused with a beep where "100"
# would have been stored; 999 goes in.  A total too wide to show (the asterisks of
# 99999999999x99999999999) is refused in A-1-1 the same way, and Esc leaves the file
# number as it was.  The saved report holds what the screen shows.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-field-room-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
# The bells the program sends count the refusals.
e2e_watch_output

e2e_keys -l 2024-7
e2e_wait_for "File Number: 2024-7"
e2e_keys Home M-=
e2e_wait_for "TARN CALCULATOR"
e2e_keys -l "99999999999x99999999999"
e2e_keys Enter
e2e_wait_for "TOTAL =   **********"
e2e_keys F3
e2e_wait_for_bells 1
e2e_screen | grep -qF "TARN CALCULATOR" || e2e_fail "the calculator closed on a total of asterisks"
e2e_keys Escape
e2e_wait_gone "TARN CALCULATOR"
e2e_wait_for "File Number: 2024-7___"

e2e_keys Enter Enter Enter Enter Enter
e2e_wait_for_code A-1-6
e2e_keys -l IL
e2e_wait_for "St:IL___"
e2e_keys Home
e2e_keys -l ABCD
e2e_wait_for "St:ABCDI Zip:"
[ "$(e2e_bells)" -eq 1 ] || e2e_fail "a key typed into the full field beeped"
e2e_keys Enter
e2e_wait_for_code A-1-7

e2e_jump_to_page j J-1-1
e2e_keys Enter Enter
e2e_wait_for_code J-1-3
e2e_keys M-=
e2e_wait_for "TARN CALCULATOR"
e2e_keys -l "1,000+2"
e2e_keys Enter
e2e_wait_for "TOTAL =         1002"
e2e_keys F3
e2e_wait_for_bells 2
e2e_screen | grep -qF "TARN CALCULATOR" || e2e_fail "the calculator closed on a refused total"
e2e_keys C-y
e2e_keys -l "1,000-1"
e2e_keys F3
e2e_wait_gone "TARN CALCULATOR"
e2e_wait_for "as of ___________________19999 to be"
e2e_keys Enter
e2e_wait_for_code J-1-4
e2e_save_and_leave
e2e_quit_selector

report="$ws/DATA/SMITH.LND"
e2e_expect_report_value "$build" "$report" A-1-1 2024-7
e2e_expect_report_value "$build" "$report" A-1-6 ABCDI
e2e_expect_report_value "$build" "$report" J-1-3 999
echo "ok"
