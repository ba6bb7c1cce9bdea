# A hang-up or SIGTERM saves the open report before the module ends: typed into a field and
# left, then kill -HUP (and kill -TERM) on landform, the value is in the file, the module
# says so, and menuhost reports the signal.  The same at a prompt that waits for an answer
# (ZAP Screen), and when the terminal itself goes away (its tmux session killed).
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-save-on-signal-$$"
e2e_setup
ws="$E2E_DIR/workspace"
report="$ws/DATA/SMITH.LND"

# Sends the signal $1 to the landform of session main and waits for menuhost to report it.
signal_landform() {
  local pid
  pid="$(e2e_pid_of landform)"
  [ -n "$pid" ] || e2e_fail "no landform running"
  kill "-$1" "$pid"
  e2e_wait_for "ended abnormally (signal $2)"
  e2e_wait_for "SMITH.LND saved; ended by signal $2"
}
# Enter at menuhost's message, then the report again at the one-line file selector.
reopen() {
  e2e_keys Enter
  e2e_wait_for "Report name (Enter to quit):"
  e2e_keys -l SMITH.LND
  e2e_keys Enter
  e2e_wait_for_code "$1"
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
e2e_enter HUP-1 A-1-2
signal_landform HUP 1
e2e_expect_report_value "$build" "$report" A-1-1 HUP-1

reopen A-1-2
e2e_enter TERM-2 A-1-3
signal_landform TERM 15
e2e_expect_report_value "$build" "$report" A-1-2 TERM-2

reopen A-1-3
e2e_enter ZAP-3 A-1-4
e2e_keys M-z
e2e_wait_for "ZAP Screen <Y/N>? N"
signal_landform TERM 15
e2e_expect_report_value "$build" "$report" A-1-3 ZAP-3
e2e_expect_report_value "$build" "$report" A-1-1 HUP-1
reopen A-1-4
e2e_save_and_leave
e2e_quit_selector

# A terminal that goes away: the tmux session of a second run is killed.
e2e_tmux new-session -d -s closing -x 80 -y 25 \
  "env TERM=xterm-256color '$build/menuhost' --workspace '$ws' JONES.LND; sleep 30"
e2e_wait_for_on closing "**** SUBJECT ****"
e2e_tmux send-keys -t closing -l CLOSED
e2e_tmux send-keys -t closing Enter
e2e_wait_for_on closing "A-1-2 "
pid="$(e2e_pid_of landform closing)"
[ -n "$pid" ] || e2e_fail "no landform in the closing session"
e2e_tmux kill-session -t closing
for ((i = 0; i < 100; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
! kill -0 "$pid" 2>/dev/null || e2e_fail "landform still runs without its terminal"
e2e_expect_report_value "$build" "$ws/DATA/JONES.LND" A-1-1 CLOSED
echo "ok"
