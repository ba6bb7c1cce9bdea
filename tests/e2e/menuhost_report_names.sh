# Report names through menuhost: names DOS would not take as a file of the data directory are
# refused before anything is opened, with the rule they break, on the command line and at the
# "Report name" prompt; a long name is cut as DOS cuts it and the name used is shown; small
# letters are stored as capitals.  A name without an extension is given the form's (.LND), as
# the file selector gives it, so that the report is listed there and an existing one opens;
# another extension is refused.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menuhost-report-names-$$"
e2e_setup
ws="$E2E_DIR/workspace"

# Every line the pane has shown, scrolled off or not.
history() { e2e_tmux capture-pane -p -J -S - -t main; }
# Waits until the pane has shown the text $2 times.
wait_count() {
  local text="$1" count="$2" i
  for ((i = 0; i < 100; i++)); do
    [ "$(history | grep -cF -- "$text")" -ge "$count" ] && return 0
    sleep 0.1
  done
  history >&2
  e2e_fail "\"$text\" was not shown $count times"
}
# Esc in the form, Y at "Exit Without Saving? (Y/N)", and Enter ends the one-line file selector.
leave_unsaved_and_quit() {
  e2e_keys Escape
  e2e_wait_for "Exit Without Saving? (Y/N)"
  e2e_keys y
  e2e_wait_for "Report name (Enter to quit):"
  e2e_quit_selector
}
# A new menuhost run in place of the one that ended: the command line $1.
restart() {
  e2e_tmux kill-session -t main
  rm -f "$E2E_DIR/exit_code"
  e2e_start "$1"
}

e2e_start "'$build/menuhost' --workspace '$ws' 'a*b?.LND'"
e2e_wait_for "Report name refused: a name holds no wildcards (* or ?)"
wait_count "Report name (Enter to quit):" 1

refused=(
  'sub/x.LND|a name holds no path (\ or /)'
  'C:\DATA\y.LND|a name holds no path (\ or /)'
  '../../x.LND|a name holds no path (\ or /)'
  'C:y.LND|a name holds no drive (:)'
  '.LND|a name needs a character before the'
  'Müller.LND|a name holds only A-Z 0-9'
  'a+b.LND|a name holds only A-Z 0-9'
  'a.b.c|a name holds at most one'
  'con.lnd|CON, AUX, PRN, NUL, CLOCK$, COM1-4 and LPT1-3 are devices'
  'SMITH.TXT|a report of this form ends in .LND'
  'smithjones.land|a report of this form ends in .LND'
)
n=1
for row in "${refused[@]}"; do
  name="${row%%|*}"
  rule="${row#*|}"
  e2e_keys -l "$name"
  e2e_keys Enter
  n=$((n + 1))
  wait_count "Report name (Enter to quit):" "$n"
  history | grep -A1 -F -- "Report name (Enter to quit): $name" | grep -qF -- "Report name refused: $rule" ||
    e2e_fail "$name was not refused with: $rule"
done
[ -z "$(ls -A "$ws/DATA")" ] || e2e_fail "a refused name left a file: $(ls "$ws/DATA")"

e2e_keys smithjones Enter
e2e_wait_for "Report name cut to SMITHJON.LND: DOS keeps 8 characters"
e2e_wait_for "Press Enter to continue:"
e2e_keys Enter
e2e_wait_for "SMITHJON"
e2e_wait_for_code "A-1-1"
e2e_save_and_leave
[ "$(ls "$ws/DATA")" = "SMITHJON.LND" ] || e2e_fail "DATA holds: $(ls "$ws/DATA")"

e2e_keys jones.lnd Enter
e2e_wait_for "JONES"
e2e_wait_for_code "A-1-1"
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
n=$((n + 2))  # one prompt after each of the two reports
wait_count "Report name (Enter to quit):" "$n"
ls "$ws/DATA" | grep -qx "JONES.LND" || e2e_fail "DATA holds: $(ls "$ws/DATA")"

# A name without an extension is a report of the form: PR is started as PR.LND ...
e2e_keys pr Enter
e2e_wait_for_code "A-1-1"
e2e_keys 123
e2e_save_and_leave
[ -f "$ws/DATA/PR.LND" ] && [ ! -e "$ws/DATA/PR" ] || e2e_fail "DATA holds: $(ls "$ws/DATA")"
e2e_expect_report_value "$build" "$ws/DATA/PR.LND" A-1-1 123
# ... and CTRL opens the report CTRL.LND that is there.
e2e_write_report "$ws/DATA/CTRL.LND" A '\006' 'abc'  # "abc" adds 1 + 2 + 3 to the check byte
e2e_keys ctrl Enter
e2e_wait_for "File Number: abc"
leave_unsaved_and_quit
[ ! -e "$ws/DATA/CTRL" ] || e2e_fail "DATA holds: $(ls "$ws/DATA")"

# The same on menuhost's command line.
restart "'$build/menuhost' --workspace '$ws' SMITH.TXT"
e2e_wait_for "Report name refused: a report of this form ends in .LND"
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
[ ! -e "$ws/DATA/SMITH.TXT" ] || e2e_fail "DATA holds: $(ls "$ws/DATA")"
restart "'$build/menuhost' --workspace '$ws' ctrl"
e2e_wait_for "File Number: abc"
leave_unsaved_and_quit

# The file selector on the screen lists the report started without an extension.
restart "env -u MENUHOST_SELECTOR '$build/menuhost' --workspace '$ws'"
e2e_wait_for "File Selector"
e2e_wait_for " PR.LND       123"
e2e_keys Escape
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "menuhost did not end with 0"
echo "ok"
