# Two copies of the module on one document library (two workspaces whose L: drive is the same
# directory): while the first holds a field's library file, the second sees "Documents in use"
# and cannot store into it; once the first leaves the field, the second can.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-library-two-$$"
e2e_setup
shared="$E2E_DIR/library"
mkdir -p "$shared"
printf '\377\001\001\000Oak Lane\000\032' >"$shared/A-1-3.LND"
cp "$shared/A-1-3.LND" "$E2E_DIR/before"
for ws in one two; do
  mkdir -p "$E2E_DIR/$ws"
  printf 'drive.L = %s\nlibrary_drive = L:\nlibrary_dir = \\\n' "$shared" >"$E2E_DIR/$ws/menuhost.ini"
done

screen_of() { e2e_tmux capture-pane -p -t "$1"; }
wait_in() {
  local session="$1" text="$2" i
  for ((i = 0; i < 100; i++)); do
    screen_of "$session" | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  screen_of "$session" >&2
  e2e_fail "$session does not show: $text"
}

e2e_start "'$build/menuhost' --workspace '$E2E_DIR/one' SMITH.LND"
e2e_tmux new-session -d -s second -x 80 -y 25 \
  "env TERM=xterm-256color '$build/menuhost' --workspace '$E2E_DIR/two' JONES.LND; sleep 30"
for session in main second; do
  wait_in "$session" "**** SUBJECT ****"
  e2e_tmux send-keys -t "$session" Enter Enter
  wait_in "$session" "A-1-3"
done

e2e_tmux send-keys -t main F6
wait_in main "Documents available"
e2e_tmux send-keys -t second 'mine'
wait_in second "Property Address: mine"
e2e_tmux send-keys -t second F6
wait_in second "Documents in use"
e2e_tmux send-keys -t second F6 F6
wait_in second "Property Address: mine__"
cmp "$shared/A-1-3.LND" "$E2E_DIR/before" || e2e_fail "the second copy wrote into a file in use"

# The first copy leaves the field: the file is free for the second.
e2e_tmux send-keys -t main Escape
wait_in main "Property Address: ____"
e2e_tmux send-keys -t main Enter
wait_in main "A-1-4"
e2e_tmux send-keys -t second Enter
wait_in second "A-1-4"
e2e_tmux send-keys -t second Up
wait_in second "A-1-3"
e2e_tmux send-keys -t second F6
wait_in second "Documents available"
e2e_tmux send-keys -t second F6 F6
wait_in second "<Doc saved as 2>"
printf '\377\001\002\000Oak Lane\000\032mine\000\032' >"$E2E_DIR/expected"
cmp "$shared/A-1-3.LND" "$E2E_DIR/expected" || e2e_fail "the second copy did not store its text"
echo "ok"
