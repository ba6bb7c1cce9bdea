# Killing the programs: after SIGKILL of the module (which leaves the terminal raw) menuhost
# says so and waits for Enter, and the "Report name" prompt echoes and takes Enter; SIGTERM
# and SIGHUP of menuhost remove its host segment file (and SIGTERM ends the module it waits
# for).
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menuhost-kill-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code "A-1-1"
module="$(e2e_pid_of landform)"
[ -n "$module" ] || e2e_fail "no module process"
kill -KILL "$module"
e2e_wait_for "ended abnormally (signal 9)"
# The note waits to be read before the file selector comes.
e2e_wait_for "Press Enter to continue:"
! e2e_screen | grep -qF "Report name (Enter to quit):" || e2e_fail "the note did not wait"
e2e_keys Enter
e2e_wait_for "Report name (Enter to quit):"
e2e_keys JONES.LND
e2e_wait_for "Report name (Enter to quit): JONES.LND"
e2e_keys Enter
e2e_wait_for "JONES"
e2e_wait_for_code "A-1-1"
e2e_save_and_leave
[ -f "$ws/DATA/JONES.LND" ] || e2e_fail "the module started after the prompt did not save"

# SIGHUP at the prompt.
file="$(e2e_segment_file "$ws")"
kill -HUP "$(e2e_pid_of menuhost)"
code="$(e2e_wait_exit)"
[ "$code" = "129" ] || e2e_fail "menuhost ended with $code after SIGHUP"
[ ! -e "$file" ] || e2e_fail "SIGHUP left the segment file"
e2e_stop_server

# SIGTERM while the module runs.
rm -f "$E2E_DIR/exit_code"
e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code "A-1-1"
file="$(e2e_segment_file "$ws")"
module="$(e2e_pid_of landform)"
kill -TERM "$(e2e_pid_of menuhost)"
code="$(e2e_wait_exit)"
[ "$code" = "143" ] || e2e_fail "menuhost ended with $code after SIGTERM"
[ ! -e "$file" ] || e2e_fail "SIGTERM left the segment file"
! kill -0 "$module" 2>/dev/null || e2e_fail "the module outlived menuhost"
echo "ok"
