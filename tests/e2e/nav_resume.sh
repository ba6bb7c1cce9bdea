# A report left on a page of the second set (R) opens on the menu page; the
# same report started with "create" opens at page A.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-nav-resume-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA"

# An empty report whose saved position is R, sub-screen 0, field 0.
{
  printf 'LFR:\0\0\5'
  head -c 11 /dev/zero
  printf 'R\0\0'
  head -c 106 /dev/zero
  printf '\0\032'
  head -c 623 /dev/zero
} >"$ws/DATA/SMITH.LND"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "Please Make a Selection < >"
e2e_keys F3
e2e_wait_for "Report name (Enter to quit):"
e2e_keys Enter
code="$(e2e_wait_exit)"
[ "$code" = "0" ] || e2e_fail "menuhost ended with $code"

rm -f "$E2E_DIR/exit_code"
e2e_tmux kill-server 2>/dev/null || true
e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND create"
e2e_wait_for "**** SUBJECT ****"
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "Report name (Enter to quit):"
e2e_keys Enter
code="$(e2e_wait_exit)"
[ "$code" = "0" ] || e2e_fail "menuhost ended with $code"
echo "ok"
