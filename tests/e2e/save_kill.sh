# The kill test: the module is killed with SIGKILL at a random moment after F2 (save now)
# or after F3 and Enter (save and leave, with the backup); after every kill the report
# still reads as a whole report holding either the value it had before or the new one,
# never empty, never missing, and the module opens it with that value.  KILL_ROUNDS sets
# the number of rounds (100 by default; tests/save_kill_full.sh runs 500) and KILL_SPREAD_MS
# the longest wait before the kill (6 ms, so that kills land before, during and after the
# save).  The figures go to standard output.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-save-kill-$$"
e2e_setup
rounds="${KILL_ROUNDS:-100}"
spread="${KILL_SPREAD_MS:-6}"
ws="$E2E_DIR/workspace"
data="$ws/DATA"

# The value of A-1-1 ("File Number:") of a report file; fails unless the file reads
# whole with a matching check byte.
file_number() {
  local dump
  dump="$("$build/landreport" dump "$1" 2>&1)" || return 1
  case "$dump" in *"check byte ok"*) ;; *) return 1 ;; esac
  printf '%s\n' "$dump" | awk -F'\t' '$1 == "A-1-1" { print $2 }'
}

# The landform process under the pane's menuhost.
module_pid() {
  local pane i pid
  pane="$(e2e_tmux display-message -p -t main '#{pane_pid}')"
  for ((i = 0; i < 250; i++)); do
    pid="$(pgrep -P "$pane" -x landform || true)"
    if [ -n "$pid" ]; then
      echo "$pid"
      return 0
    fi
    sleep 0.02
  done
  e2e_fail "round $round: landform did not start"
}

# The files a save writes first that are on disk, each with its inode and time of change.
save_files() {
  local f
  for f in "$data/SMITH.LN~" "$data/.SMITH.LNK.new"; do
    if [ -e "$f" ]; then stat -c '%n %i %z' "$f"; fi
  done
}

start_module() {
  e2e_tmux respawn-pane -k -t main \
    "exec env TERM=xterm-256color '$build/menuhost' --workspace '$ws' SMITH.LND create"
}

# The first report, saved the ordinary way.
round=0
e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
e2e_keys R0
e2e_save_and_leave
e2e_quit_selector
old="$(file_number "$data/SMITH.LND")" || e2e_fail "the first report does not read"
[ "$old" = "R0" ] || e2e_fail "the first report holds '$old'"

kept_old=0 kept_new=0 cut_short=0 f2=0 f3=0
started=$SECONDS
for ((round = 1; round <= rounds; round++)); do
  new="R$round"
  start_module
  # The module opens the report with what the last round left in it.
  e2e_wait_for "File Number: ${old}_" || e2e_fail "round $round: the report did not open with '$old'"
  pid="$(module_pid)"
  left_before="$(save_files)"
  delay="$(printf '0.%03d' $((RANDOM % spread)))"
  if ((round % 2)); then
    f2=$((f2 + 1))
    e2e_keys C-y "$new" F2
  else
    f3=$((f3 + 1))
    e2e_keys C-y "$new" F3 Enter
  fi
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done

  [ -e "$data/SMITH.LND" ] || e2e_fail "round $round: the report is missing"
  value="$(file_number "$data/SMITH.LND")" || e2e_fail "round $round: the report does not read"
  case "$value" in
    "$old") kept_old=$((kept_old + 1)) ;;
    "$new") kept_new=$((kept_new + 1)) ;;
    *) e2e_fail "round $round: the report holds '$value', neither '$old' nor '$new'" ;;
  esac
  if [ -e "$data/SMITH.LNK" ]; then
    file_number "$data/SMITH.LNK" >/dev/null || e2e_fail "round $round: the backup does not read"
  fi
  # A file the save writes first, left behind by this round's save (not an earlier one's):
  # the kill came in the middle of the save.
  if [ "$(save_files)" != "$left_before" ] && [ -n "$(save_files)" ]; then
    cut_short=$((cut_short + 1))
  fi
  old="$value"
done

echo "kill test: $rounds rounds ($f2 during F2, $f3 during F3) in $((SECONDS - started)) s:" \
  "old values kept $kept_old, new values saved $kept_new, killed in the middle of a save" \
  "$cut_short; report missing 0, empty 0"
echo "ok"
