# The free-space check looks at the disk the report is written to: with a small, full
# tmpfs mounted on DATA (the rest of the workspace on a roomy disk), F2 and F3 show
# "Disk Full!" instead of trying to write.  Needs a mount namespace; skipped (exit 77)
# where mounting is not allowed.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-save-disk-full-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA"

ns="$(e2e_mount_namespace)" || exit 77
$ns sh -c "mount -t tmpfs -o size=64k tmpfs '$ws/DATA'" 2>/dev/null || {
  echo "skipped: a tmpfs may not be mounted here"
  exit 77
}

# In the pane: mount a 64 KB tmpfs on DATA, fill it, run menuhost, then list DATA for us.
cat >"$E2E_DIR/pane.sh" <<PANE
mount -t tmpfs -o size=64k tmpfs '$ws/DATA' || exit 1
dd if=/dev/zero of='$ws/DATA/FILL' bs=4k 2>/dev/null
env TERM=xterm-256color '$build/menuhost' --workspace '$ws' SMITH.LND
echo \$? > '$E2E_DIR/exit_code'
ls '$ws/DATA' > '$E2E_DIR/data.txt'
sleep 30
PANE
e2e_tmux new-session -d -s main -x 80 -y 25 "$ns sh '$E2E_DIR/pane.sh'"
e2e_wait_for_code A-1-1
# Each "Disk Full!" prompt beeps: the bells the program sends tell a second check from the
# first prompt still standing.
e2e_watch_output
e2e_keys F2
e2e_wait_for "Disk Full!: A=Abort/R=Retry"
e2e_wait_for_bells 1
e2e_keys r  # checked again: still full
e2e_wait_for_bells 2
e2e_wait_for "Disk Full!: A=Abort/R=Retry"
e2e_keys a
e2e_wait_gone "Disk Full!"
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "Disk Full!: A=Abort/R=Retry"
e2e_keys a
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
for ((i = 0; i < 50; i++)); do [ -s "$E2E_DIR/data.txt" ] && break; sleep 0.1; done
! grep -qi '^SMITH' "$E2E_DIR/data.txt" || e2e_fail "a report file was written: $(cat "$E2E_DIR/data.txt")"
echo "ok"
