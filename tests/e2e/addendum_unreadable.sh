# An addendum file that does not read whole (version 2, then 5000 random bytes) is named at
# start on the message row, and the first save keeps it as SMITH.LNB before the addendum is
# written anew (here deleted: nothing of it was taken, so there is no addendum text); the
# next start says nothing.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-addendum-unreadable-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/ADDENDUM"
damaged="$ws/ADDENDUM/SMITH.LNA"
{
  printf '\002'
  head -c 5000 /dev/urandom
} >"$damaged"
cp "$damaged" "$E2E_DIR/original"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "SMITH.LNA cannot be read as an addendum; kept as SMITH.LNB - press a key"
cmp -s "$damaged" "$E2E_DIR/original" || e2e_fail "the addendum changed before a save"
e2e_keys x
e2e_wait_for_code A-1-1
e2e_enter 2024-7 A-1-2
e2e_keys F2
e2e_wait_file "$ws/ADDENDUM/SMITH.LNB"
cmp -s "$ws/ADDENDUM/SMITH.LNB" "$E2E_DIR/original" || e2e_fail "SMITH.LNB is not the old addendum"
e2e_save_and_leave
[ ! -e "$damaged" ] || e2e_fail "an addendum without text was left"
e2e_expect_report_value "$build" "$ws/DATA/SMITH.LND" A-1-1 2024-7

e2e_keys -l SMITH.LND
e2e_keys Enter
e2e_wait_for_code A-1-2  # where it was left
! e2e_screen | grep -qF "cannot be read" || e2e_fail "a notice at the next start"
e2e_save_and_leave
e2e_quit_selector
cmp -s "$ws/ADDENDUM/SMITH.LNB" "$E2E_DIR/original" || e2e_fail "SMITH.LNB changed"
echo "ok"
