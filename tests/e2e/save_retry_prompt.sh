# The retry prompt of a save that fails (the report's name is a directory) stands on the
# page's bottom frame as a message: its closing backspace is not drawn as a character but
# leaves the cursor on the blank after "Retry", the frame on either side stays, and after R
# (the save fails again) it stands where it stood, with the frame whole once it is answered.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-save-retry-prompt-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA/DIRR.LND"

e2e_start "'$build/menuhost' --workspace '$ws' DIRR.LND"
e2e_wait_for "DIRR.LND is a directory, not a report"
e2e_keys Enter
e2e_wait_for_code A-1-1
frame="$(e2e_screen | sed -n 24p)"
prompt='Error writing C:\DATA\DIRR.LND:  A=Abort/R=Retry '
shown="${frame:0:4}$prompt${frame:$((4 + ${#prompt}))}"
cursor() { e2e_tmux display -p -t main '#{cursor_x},#{cursor_y}'; }
expect_prompt() {
  e2e_wait_for "$prompt"
  [ "$(e2e_screen | sed -n 24p)" = "$shown" ] || e2e_fail "row 23 is $(e2e_screen | sed -n 24p)"
  ! e2e_screen | grep -qF $'\u25d8' || e2e_fail "the backspace is drawn"
  [ "$(cursor)" = "$((4 + ${#prompt} - 1)),23" ] || e2e_fail "the cursor is at $(cursor)"
}
# The prompt beeps at a key it does not take: a beep after R tells that the retry was made
# and the prompt asks again (the screen is the same).
e2e_watch_output
e2e_keys F2
expect_prompt
e2e_keys r x
e2e_wait_for_bells 1
expect_prompt
e2e_keys a
e2e_wait_gone "Error writing"
[ "$(e2e_screen | sed -n 24p)" = "$frame" ] || e2e_fail "the frame is not whole: $(e2e_screen | sed -n 24p)"
e2e_keys Escape
e2e_wait_for "Exit Without Saving? (Y/N)"
e2e_keys y
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
[ -d "$ws/DATA/DIRR.LND" ] || e2e_fail "the directory was moved"
echo "ok"
