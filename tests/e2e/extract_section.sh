# Alt-X off the grid and in the section editor through the real program: JONES gets a property
# address on page A and a legal description in the addendum section of A-1-8; SMITH takes page A
# of JONES with its addendum section (Y), then, in that section's editor, appends the same
# section of JONES once more; both are on the screen and in SMITH's saved files.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-extract-section-$$"
e2e_setup
ws="$E2E_DIR/workspace"
legal="Lot 4 of block 7 in the Maple Addition."

e2e_start "'$build/menuhost' --workspace '$ws' JONES.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_keys Enter Enter
e2e_wait_for_code A-1-3
e2e_enter "123 Maple Street" A-1-4
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-a
e2e_wait_for "ADDENDUM WRITER SECTIONS"
e2e_keys A Enter
e2e_wait_for "Remaining Lines:"
e2e_keys -l "$legal"
e2e_wait_for "$legal"
e2e_keys F3
e2e_wait_for "* A. Legal Description"
e2e_keys Escape
e2e_wait_gone "ADDENDUM WRITER SECTIONS"
e2e_keys F3  # the menu page's F3 saves and goes to the file selector
e2e_wait_for "Report name (Enter to quit):"
[ -s "$ws/ADDENDUM/JONES.LNA" ] || e2e_fail "JONES has no addendum file"

# SMITH takes page A of JONES, with the addendum section.
e2e_keys -l SMITH.LND
e2e_keys Enter
e2e_wait_for "**** SUBJECT ****"
e2e_keys M-x
e2e_wait_for "Extract Section From Report"
e2e_keys -l JONES
e2e_keys Enter
e2e_wait_for "Extract Addendum with Section (Y/N):"
e2e_keys y Enter
e2e_wait_gone "Extract Section From Report"
e2e_wait_for "Property Address: 123 Maple Street"

# The section editor of A-1-8: Alt-X appends the same section of JONES.
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-a
e2e_wait_for "* A. Legal Description"
e2e_keys A Enter
e2e_wait_for "$legal"
e2e_keys M-x
e2e_wait_for "Extract Section From Report"
e2e_keys -l jones
e2e_keys Enter
e2e_wait_for "Insert/Append/Replace (I/A/R):"
e2e_keys a Enter
e2e_wait_gone "Extract Section From Report"
e2e_wait_for " ADDENDUM "
[ "$(e2e_screen | grep -cF "$legal")" -eq 2 ] || e2e_fail "the section does not hold the text twice"
e2e_keys F3
e2e_wait_for "ADDENDUM WRITER SECTIONS"
e2e_keys Escape
e2e_wait_gone "ADDENDUM WRITER SECTIONS"
e2e_keys F3  # the menu page's F3 saves and goes to the file selector
e2e_wait_for "Report name (Enter to quit):"

e2e_expect_report_value "$build" "$ws/DATA/SMITH.LND" A-1-3 "123 Maple Street"
[ "$(grep -aoF "$legal" "$ws/ADDENDUM/SMITH.LNA" | wc -l)" -eq 2 ] ||
  e2e_fail "SMITH's addendum file does not hold the text twice"
e2e_quit_selector
echo "ok"
