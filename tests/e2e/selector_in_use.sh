# A report that another copy of the module has open, seen from the file selector of a second
# menuhost on the same workspace: started on it, the module goes back to the list with the
# report highlighted and marked in use; Enter on it is refused until the first copy ends,
# then it opens.  The second screen is in monochrome (NO_COLOR): the highlight is reverse.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-selector-in-use-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
e2e_keys "2024-001" F2
e2e_wait_file "$ws/DATA/SMITH.LND"
cp "$ws/DATA/SMITH.LND" "$E2E_DIR/saved"

e2e_tmux new-session -d -s second -x 80 -y 25 \
  "env -u MENUHOST_SELECTOR TERM=xterm-256color NO_COLOR=1 '$build/menuhost' --workspace '$ws' SMITH.LND; sleep 30"
# The module refuses the report and hands back to the list, the report highlighted.
e2e_wait_for_on second "* SMITH.LND: Report in use by another program"
e2e_wait_for_on second "*SMITH.LND    2024-001"
e2e_tmux capture-pane -e -p -t second | grep -F "SMITH.LND    2024-001" | grep -qF $'\e[0;7m' ||
  e2e_fail "the highlighted row is not shown in reverse"
e2e_tmux send-keys -t second Escape  # quits the second menuhost
for ((i = 0; i < 50; i++)); do
  e2e_screen second | grep -qF "File Selector" || break
  sleep 0.1
done

e2e_tmux kill-session -t second
e2e_tmux new-session -d -s second -x 80 -y 25 \
  "env -u MENUHOST_SELECTOR TERM=xterm-256color '$build/menuhost' --workspace '$ws'; sleep 30"
e2e_wait_for_on second "*SMITH.LND    2024-001"
e2e_tmux send-keys -t second Down Enter
e2e_wait_for_on second "* SMITH.LND: Report in use by another program"
cmp -s "$ws/DATA/SMITH.LND" "$E2E_DIR/saved" || e2e_fail "the second run changed the report"

# The first copy ends; Enter now opens the report.
e2e_save_and_leave
e2e_quit_selector
e2e_tmux send-keys -t second Enter
e2e_wait_for_on second "File Number: 2024-001"
echo "ok"
