# Two menuhost runs on one report: the second finds the report in use, says so and goes
# back to the file selector without touching the file; once the first copy is killed
# (SIGKILL, so it never gives its lock up itself) the second opens the report.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-save-two-copies-$$"
e2e_setup
ws="$E2E_DIR/workspace"
second="$E2E_DIR/second"
# The second run has a workspace (and host segment) of its own on the same drive C:.
mkdir -p "$second"
echo "drive.C = $ws" >"$second/menuhost.ini"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
e2e_keys "First copy" F2
e2e_wait_file "$ws/DATA/SMITH.LND"
cp "$ws/DATA/SMITH.LND" "$E2E_DIR/saved"

e2e_tmux new-session -d -s second -x 80 -y 25 \
  "env TERM=xterm-256color '$build/menuhost' --workspace '$second' SMITH.LND; sleep 30"
e2e_wait_for_on second "Report in use by another program"
e2e_wait_for_on second "Report name (Enter to quit):"
cmp -s "$ws/DATA/SMITH.LND" "$E2E_DIR/saved" || e2e_fail "the second run changed the report"
[ ! -e "$ws/DATA/SMITH.LNK" ] || e2e_fail "the second run made a backup"
e2e_wait_for "File Number: First copy"  # the first copy goes on as it was

pane="$(e2e_tmux display-message -p -t main '#{pane_pid}')"
module="$(pgrep -P "$(pgrep -P "$pane" -x menuhost)" -x landform)"
kill -KILL "$module"
while kill -0 "$module" 2>/dev/null; do sleep 0.05; done
e2e_tmux send-keys -t second SMITH.LND Enter
e2e_wait_for_on second "File Number: First copy"
e2e_tmux send-keys -t second F3
e2e_wait_for_on second "Are you sure <Y/N>? Y"
e2e_tmux send-keys -t second Enter
e2e_wait_for_on second "Loading File Selector..."
[ -s "$ws/DATA/SMITH.LNK" ] || e2e_fail "the second run's save made no backup"
echo "ok"
