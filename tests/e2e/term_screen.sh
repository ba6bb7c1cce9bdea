# What the terminal gets: a character typed into a field is sent alone; keys
# typed at the "Terminal too small" message are dropped with a beep and the
# form takes keys again once it fits; leaving puts a cursor style back.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-term-screen-$$"
e2e_setup
ws="$E2E_DIR/workspace"
out="$E2E_DIR/output"

size_of() { stat -c %s "$out" 2>/dev/null || echo 0; }
# Waits until the program has sent exactly $1 bytes since the pipe started.
wait_for_size() {
  local want="$1" i
  for ((i = 0; i < 50; i++)); do
    [ "$(size_of)" = "$want" ] && return 0
    sleep 0.1
  done
  cat -v "$out" >&2
  e2e_fail "the program sent $(size_of) bytes, not $want"
}
# Waits until the output holds the bell after byte $1.
wait_for_bell_after() {
  local from="$1" i
  for ((i = 0; i < 50; i++)); do
    tail -c +"$((from + 1))" "$out" | grep -q $'\a' && return 0
    sleep 0.1
  done
  e2e_fail "no beep for the keys typed at the message"
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_wait_for_code A-1-1
e2e_tmux pipe-pane -o -t main "cat >> '$out'"
e2e_keys H
e2e_wait_for "File Number: H___"
base="$(size_of)"
typed="H"
for c in e l l o; do
  e2e_keys "$c"
  typed="$typed$c"
  e2e_wait_for "File Number: ${typed}___"
done
wait_for_size "$((base + 4))"

e2e_tmux resize-window -t main -x 70 -y 20
e2e_wait_for "Terminal too small: need 80 x 25, have 70x20"
before="$(size_of)"
e2e_keys z z F3 Enter
wait_for_bell_after "$before"
e2e_tmux resize-window -t main -x 80 -y 25
e2e_wait_for "File Number: Hello___"
e2e_screen | grep -qF "Are you sure" && e2e_fail "keys at the message reached the form"
e2e_keys "!"
e2e_wait_for "File Number: Hello!___"

e2e_save_and_leave
# The colours, then a cursor style (tmux does not say which one it had: its
# default), then the modes.
grep -qaP '\e\[0m\e\[[0-6] q\e\[\?2004l' "$out" || e2e_fail "no cursor style put back at the end"
e2e_quit_selector
grep -qaF "Hello!" "$ws/DATA/SMITH.LND" || e2e_fail "the value was not saved"
grep -qaF "zz" "$ws/DATA/SMITH.LND" && e2e_fail "keys typed at the message were saved"
echo "ok"
