# Alt-Z on page A of a report that holds a File Number: "ZAP Screen <Y/N>? N",
# N keeps the value, Y empties the screen; the saved report is then empty.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-nav-zap-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA"

# A report whose first value (A-1-1, "File Number:") is 12345; the check byte
# is the sum of each byte's remainder by 8 (1+2+3+4+5).
e2e_write_report "$ws/DATA/SMITH.LND" A '\017' 12345

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_wait_for "File Number: 12345"
e2e_keys M-z
e2e_wait_for "ZAP Screen <Y/N>? N"
e2e_keys n
e2e_wait_gone "ZAP Screen"
e2e_screen | grep -qF "File Number: 12345" || e2e_fail "N emptied the screen"
e2e_keys M-z
e2e_wait_for "ZAP Screen <Y/N>? N"
e2e_keys y
e2e_wait_gone "ZAP Screen"
e2e_wait_for "File Number: ____"
e2e_save_and_leave
size="$(stat -c %s "$ws/DATA/SMITH.LND")"
[ "$size" = "752" ] || e2e_fail "the saved report holds values ($size bytes)"
e2e_quit_selector
echo "ok"
