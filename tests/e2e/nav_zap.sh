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
{
  printf 'LFR:\0\0\5'
  head -c 11 /dev/zero
  printf 'A\0\0'
  head -c 106 /dev/zero
  printf '\017\032'
  printf '12345'
  head -c 623 /dev/zero
} >"$ws/DATA/SMITH.LND"

zap_gone() {
  local i
  for ((i = 0; i < 100; i++)); do
    if ! e2e_screen | grep -qF "ZAP Screen"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "the ZAP question stayed"
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_wait_for "File Number: 12345"
e2e_keys M-z
e2e_wait_for "ZAP Screen <Y/N>? N"
e2e_keys n
zap_gone
e2e_screen | grep -qF "File Number: 12345" || e2e_fail "N emptied the screen"
e2e_keys M-z
e2e_wait_for "ZAP Screen <Y/N>? N"
e2e_keys y
zap_gone
e2e_wait_for "File Number: ____"
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "Report name (Enter to quit):"
size="$(stat -c %s "$ws/DATA/SMITH.LND")"
[ "$size" = "752" ] || e2e_fail "the saved report holds values ($size bytes)"
e2e_keys Enter
code="$(e2e_wait_exit)"
[ "$code" = "0" ] || e2e_fail "menuhost ended with $code"
echo "ok"
