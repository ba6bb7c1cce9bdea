# menuhost on a fresh workspace: the module's first screen, F3 and Enter to leave, the
# file selector's command line in the host segment, and a clean exit.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menuhost-f3-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "Land Appraisal Report"
e2e_wait_for "**** SUBJECT ****"
[ -f "$ws/menuhost.ini" ] || e2e_fail "no settings file written"
[ -d "$ws/DATA" ] && [ -d "$ws/PROGRAM" ] || e2e_fail "suite directories missing"

e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "Loading File Selector..."
e2e_wait_for "PICKER.EXE: the file selector is not part of this installation"
e2e_wait_for "Report name (Enter to quit):"
next="$(e2e_segment_text "$(e2e_segment_file "$ws")" 0)"
[ "$next" = "PICKER.EXE" ] || e2e_fail "next_command is '$next'"
ls "$ws/DATA" | grep -qi '^SMITH.LND$' || e2e_fail "the report was not saved"

e2e_quit_selector
echo "ok"
