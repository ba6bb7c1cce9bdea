# A report whose file is lost or damaged: a missing report is offered back from its
# backup, an unreadable file is named at start and kept as the backup by the first save
# (whatever keep_backup says), and a directory under the report's name is never moved:
# the save fails with the retry prompt.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-save-recovery-$$"
e2e_setup
ws="$E2E_DIR/workspace"
data="$ws/DATA"
mkdir -p "$ws"
echo "keep_backup = 0" >"$ws/menuhost.ini"

start() {
  e2e_stop_server
  rm -f "$E2E_DIR/exit_code"
  e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
}
file_number() { "$build/landreport" dump "$1" | awk -F'\t' '$1 == "A-1-1" { print $2 }'; }

# A report saved the ordinary way, then lost: only its backup is left.
start
e2e_wait_for_code A-1-1
e2e_keys "Kept value"
e2e_save_and_leave
e2e_quit_selector
mv "$data/SMITH.LND" "$data/SMITH.LNK"
start
e2e_wait_for "SMITH.LND is missing; open the saved copy SMITH.LNK <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "File Number: Kept value"
e2e_save_and_leave
e2e_quit_selector
[ "$(file_number "$data/SMITH.LND")" = "Kept value" ] || e2e_fail "the copy was not saved"

# Another program's file under the report's name.
printf 'not a report' >"$data/SMITH.LND"
rm -f "$data/SMITH.LNK"
start
e2e_wait_for "SMITH.LND cannot be read as a report; kept as SMITH.LNK - press a key"
e2e_keys x
e2e_wait_for_code A-1-1
e2e_keys F2
e2e_wait_file "$data/SMITH.LNK"
[ "$(cat "$data/SMITH.LNK")" = "not a report" ] || e2e_fail "the unreadable file was not kept"
file_number "$data/SMITH.LND" >/dev/null || e2e_fail "the save did not write a report"
e2e_save_and_leave
e2e_quit_selector

# A directory under the report's name.
rm -f "$data/SMITH.LND" "$data/SMITH.LNK"
mkdir "$data/SMITH.LND"
echo inside >"$data/SMITH.LND/FILE"
start
e2e_wait_for "SMITH.LND is a directory, not a report: saving will fail - press a key"
e2e_keys x
e2e_wait_for_code A-1-1
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for 'Error writing C:\DATA\SMITH.LND:  A=Abort/R=Retry'
e2e_keys a
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
[ "$(cat "$data/SMITH.LND/FILE")" = "inside" ] || e2e_fail "the directory was touched"
[ ! -e "$data/SMITH.LNK" ] || e2e_fail "the directory was moved"
echo "ok"
