# Alt-D on the menu page through the real program: Apex II without its program shows its error
# box and goes back to the menu page; Planpad, with a stand-in PLANPAD.EXE where the loader says
# it is, saves the report and ends the module with "Loading Draw Program...", menuhost reports
# the command line left in the host segment and brings the report back with DRAW; Apex II,
# once APEX.EXE lies in the directory that APEX3 names, gets its transfer file and comes back
# with APEX.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-drawing-hand-off-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/SKETCH"

e2e_start "APEX3='mem;dir:c:\\sketch' '$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_enter 2024-001 A-1-2
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"

# Apex II is missing: its error box with the program path, then the menu page again.
e2e_keys M-d
e2e_wait_for "DRAW MENU"
e2e_wait_for "1. Planpad"
e2e_wait_for "2. Apex II"
e2e_keys 2 Enter
e2e_wait_for "Error...Cannot find APEX II program"
e2e_wait_for 'C:\SKETCH\APEX.EXE'
e2e_keys x
e2e_wait_gone "Error...Cannot find APEX II program"
e2e_wait_for "Please Make a Selection < >"
# Esc in the drawing menu goes back too.
e2e_keys M-d
e2e_wait_for "DRAW MENU"
e2e_keys Escape
e2e_wait_gone "DRAW MENU"

# Planpad: the report is saved, the module ends, menuhost shows the command and waits.
printf 'stand-in\n' >"$ws/PROGRAM/PLANPAD.EXE"
e2e_keys M-d
e2e_wait_for "DRAW MENU"
e2e_keys Enter
e2e_wait_for "Loading Draw Program..."
e2e_wait_for "PLANPAD.EXE: the drawing program is not part of this installation"
e2e_wait_for "Press Enter to continue"
segment="$(e2e_segment_file "$ws")"
next="$(e2e_segment_text "$segment" 0)"
ret="$(e2e_segment_text "$segment" 126)"
[ "$next" = 'C:\PROGRAM\PLANPAD.EXE C:\DRAWING\SMITH.LNP C:\DRAWING\DEFAULTS.LNP -LANDFORM:LAND-APPRAISAL-REPORT:01' ] ||
  e2e_fail "next_command is '$next'"
[ "$ret" = 'C:\PROGRAM\LANDFORM.EXE SMITH.LND DRAW' ] || e2e_fail "return_command is '$ret'"
e2e_expect_report_value "$build" "$ws/DATA/SMITH.LND" A-1-1 2024-001

# Enter: menuhost runs the return command and the report is back where it was left.
e2e_keys Enter
e2e_wait_for "**** SUBJECT ****"
e2e_wait_for "File Number: 2024-001"
e2e_wait_for_code A-1-2  # the field the menu page was opened from

# Apex II with its program: the transfer file of nine lines beside it, the command with the
# module's current directory, and back again with APEX.
printf 'stand-in\n' >"$ws/SKETCH/APEX.EXE"
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-d
e2e_wait_for "DRAW MENU"
e2e_keys 2 Enter
e2e_wait_for "Loading APEX II Program..."
e2e_wait_for "APEX.EXE: the drawing program is not part of this installation"
next="$(e2e_segment_text "$segment" 0)"
ret="$(e2e_segment_text "$segment" 126)"
[ "$next" = 'C:\SKETCH\APEX.EXE SMITH._LN -x C:\PROGRAM NUL SMITH' ] || e2e_fail "next_command is '$next'"
[ "$ret" = 'C:\PROGRAM\LANDFORM.EXE SMITH.LND APEX' ] || e2e_fail "return_command is '$ret'"
[ "$(cat "$ws/SKETCH/SMITH.API")" = "$(printf '2024-001\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r')" ] ||
  e2e_fail "the transfer file holds: $(od -c "$ws/SKETCH/SMITH.API" | head -3)"
[ "$(wc -c <"$ws/SKETCH/SMITH.API")" -eq 26 ] || e2e_fail "the transfer file is not nine lines"
e2e_keys Enter
e2e_wait_for "File Number: 2024-001"
e2e_save_and_leave
e2e_quit_selector
echo "ok"
