# A report on a read-only mount opens with its values (it is not taken for a new report), and
# F2 answers with the retry prompt instead of saving.  Needs a mount namespace in which DATA
# can be bound read-only; skipped (exit 77) where that is not allowed.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-read-only-mount-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA"

e2e_need_read_only_bind "$ws/DATA"

e2e_write_report "$ws/DATA/SMITH.LND" A '\006' 'abc'  # "abc" adds 1 + 2 + 3 to the check byte
before="$(md5sum <"$ws/DATA/SMITH.LND")"

# DATA bound read-only in the pane, menuhost run there on SMITH.LND.
e2e_start_read_only "$ws/DATA" "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
[ "$(cat "$E2E_DIR/mount.txt" 2>/dev/null)" = read-only ] || e2e_fail "DATA is not read-only"
e2e_screen | grep -qF "File Number: abc" || e2e_fail "the report's value is not shown"
! e2e_screen | grep -qF "cannot be read as a report" || e2e_fail "the report was taken as unreadable"

e2e_keys F2
e2e_wait_for 'Error writing C:\DATA\SMITH.LND:  A=Abort/R=Retry'
e2e_keys a
e2e_wait_gone "Error writing"
e2e_keys Escape
e2e_wait_for "Exit Without Saving? (Y/N)"
e2e_keys y
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
[ "$(md5sum <"$ws/DATA/SMITH.LND")" = "$before" ] || e2e_fail "the report file changed"
echo "ok"
