# Two menuhost runs on one workspace: the second start makes a host segment file of its own
# and leaves the first run's alone, so the first module keeps working (it used to die of
# SIGBUS); each run removes its file when it ends.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menuhost-two-runs-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code "A-1-1"
first="$(e2e_segment_file "$ws")"

e2e_tmux new-session -d -s second -x 80 -y 25 \
  "env TERM=xterm-256color '$build/menuhost' --workspace '$ws' JONES.LND; sleep 30"
e2e_wait_for_on second "JONES"
files=("$ws"/menuhost.*.seg)
[ "${#files[@]}" -eq 2 ] || e2e_fail "expected two segment files, found: ${files[*]}"
[ -f "$first" ] || e2e_fail "the second start removed the first run's file"

# The first run's module still takes keys and saves.
e2e_keys ALIVE
e2e_wait_for "File Number: ALIVE"
e2e_save_and_leave
grep -q ALIVE "$ws/DATA/SMITH.LND" || e2e_fail "the first run did not save"
[ "$(e2e_segment_text "$first" 0)" = "PICKER.EXE" ] || e2e_fail "the first run's next_command"
e2e_quit_selector
[ ! -e "$first" ] || e2e_fail "the first run left its segment file"
[ "$(ls "$ws"/menuhost.*.seg | wc -l)" -eq 1 ] || e2e_fail "the second run's file went too"
echo "ok"
