# Alt-M on a grid page hands the report to the data-service program: menuhost
# reports its command line, runs the return command (the module again on the
# same report), and F3 then leads to the file selector and a clean exit.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menuhost-return-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' JONES.LND"
e2e_wait_for "JONES"
e2e_keys F10
e2e_wait_for "Are these OK <Y/N>? Y"
e2e_keys e
e2e_wait_for "**** SALES COMPARISON ANALYSIS ****"
e2e_keys M-m
e2e_wait_for "Import Market Grid Data from Data Service? Y"
e2e_keys Enter
e2e_wait_for "Loading Data Service Program..."
e2e_wait_for "DATASVC.EXE: the data service program is not part of this installation"
e2e_wait_for "Press Enter to continue"
next="$(e2e_segment_text "$(e2e_segment_file "$ws")" 0)"
ret="$(e2e_segment_text "$(e2e_segment_file "$ws")" 126)"
[ "$next" = 'C:\PROGRAM\DATASVC.EXE JONES.LND E' ] || e2e_fail "next_command is '$next'"
[ "$ret" = 'C:\PROGRAM\LANDFORM.EXE JONES.LND' ] || e2e_fail "return_command is '$ret'"

e2e_keys Enter
e2e_wait_for "**** SALES COMPARISON ANALYSIS ****"
e2e_save_and_leave
e2e_quit_selector
[ -f "$ws/DATA/JONES.LNK" ] || e2e_fail "no backup after the second save"
echo "ok"
