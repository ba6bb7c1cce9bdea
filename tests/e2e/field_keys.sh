# Keys in fields as a user types them: the calculator's total goes in at the
# cursor, a Tab inside a pasted text is a blank, and Ctrl-C in a group that
# takes text beeps and leaves the group taking keys.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-field-keys-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_wait_for_code A-1-1
e2e_keys Hello
e2e_wait_for "File Number: Hello___"
e2e_keys Home Right M-=
e2e_wait_for "TARN CALCULATOR"
e2e_keys "2*3"
e2e_keys F3
e2e_wait_gone "TARN CALCULATOR"
e2e_keys x
e2e_wait_for "File Number: H6xello___"
e2e_keys Enter
e2e_wait_for_code A-1-2

e2e_tmux set-buffer -b paste "$(printf 'XY12 Oak\tLane')"
e2e_tmux paste-buffer -p -b paste -t main
e2e_wait_for "Census Tract: XY12 Oak Lane"
e2e_wait_for_code A-1-2

e2e_keys F1
e2e_wait_for "Please Make a Selection"
e2e_keys c
e2e_wait_for "**** SITE ****"
e2e_wait_for_code C-1-1
for ((i = 1; i < 19; i++)); do e2e_keys Enter; done
e2e_wait_for_code C-1-19
e2e_keys C-c
e2e_keys 2
e2e_wait_for_code C-1-21
e2e_screen | grep -qF "Street:        ________________  _    X" || e2e_fail "box 2 of Street: is not marked"

e2e_save_and_leave
e2e_quit_selector
grep -qaF "H6xello" "$ws/DATA/SMITH.LND" || e2e_fail "the calculator's total was not saved"
grep -qaF "XY12 Oak Lane" "$ws/DATA/SMITH.LND" || e2e_fail "the pasted text was not saved"
echo "ok"
