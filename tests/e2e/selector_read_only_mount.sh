# A report that a copy of the module has open on a read-only data directory (where no lock file
# can be made beside the report), seen from the file selector of a second menuhost in the same
# mount namespace: the list marks it in use, and Enter on it is refused with "Report in use by
# another program" until the first copy ends, then it opens.  Needs a mount namespace in which
# DATA can be bound read-only; skipped (exit 77) where that is not allowed.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-selector-read-only-mount-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA"

e2e_need_read_only_bind "$ws/DATA"
command -v nsenter >/dev/null || {
  echo "skipped: no nsenter to start the second copy in the first one's mount namespace"
  exit 77
}

e2e_write_report "$ws/DATA/RDO.LND" A '\006' 'abc'  # "abc" adds 1 + 2 + 3 to the check byte

# DATA bound read-only in the pane, menuhost run there on RDO.LND.
e2e_start_read_only "$ws/DATA" "'$build/menuhost' --workspace '$ws' RDO.LND"
e2e_wait_for "File Number: abc"
[ "$(cat "$E2E_DIR/mount.txt" 2>/dev/null)" = read-only ] || e2e_fail "DATA is not read-only"
[ ! -e "$ws/DATA/.RDO.LND.lock" ] || e2e_fail "a lock file was made on the read-only mount"

# The second copy, with the file selector on the screen, in the first one's mount namespace.
pane="$(e2e_tmux display -p -t main '#{pane_pid}')"
enter="nsenter -t $pane -m"
[ "$E2E_NS" = "unshare -m" ] || enter="nsenter -t $pane -U -m --preserve-credentials"
cat >"$E2E_DIR/second.sh" <<SECOND
touch '$ws/DATA/PROBE2' 2>/dev/null || echo read-only > '$E2E_DIR/second_mount.txt'
env -u MENUHOST_SELECTOR TERM=xterm-256color '$build/menuhost' --workspace '$ws'
sleep 30
SECOND
e2e_tmux new-session -d -s second -x 80 -y 25 "$enter sh '$E2E_DIR/second.sh'"
e2e_wait_for_on second "File Selector"
[ "$(cat "$E2E_DIR/second_mount.txt" 2>/dev/null)" = read-only ] ||
  e2e_fail "the second copy does not see DATA read-only"
e2e_wait_for_on second "*RDO.LND      abc"
e2e_tmux send-keys -t second Down
e2e_wait_for_on second "* RDO.LND: Report in use by another program"
# Enter is refused: the list stays, with the line that says why (F2 after it shows once Enter
# has been answered, the highlight kept).
e2e_tmux send-keys -t second Enter F2
e2e_wait_for_on second "sorted by name"
e2e_wait_for_on second "* RDO.LND: Report in use by another program"
! e2e_screen second | grep -qF "**** SUBJECT ****" || e2e_fail "the second copy opened the report"

# The first copy ends; Enter now opens the report.
e2e_keys Escape
e2e_wait_for "Exit Without Saving? (Y/N)"
e2e_keys y
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
e2e_tmux send-keys -t second Enter
e2e_wait_for_on second "File Number: abc"
echo "ok"
