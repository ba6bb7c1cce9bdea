# A report left on a page after J opens on the menu page. Leaving it straight
# from there (to the print program and back, or with F3) keeps that: the
# report opens on the menu page again, not on page A.  After a section opened from the
# menu page's list, it opens on the section's field.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menu-position-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA"

e2e_start_on_menu_page R
e2e_keys M-p
e2e_wait_for "Press Enter to return to the report"
e2e_keys Enter
# The return command starts the module on the same report.
e2e_wait_for "Please Make a Selection < >"
e2e_screen | grep -q 'SUBJECT' && e2e_fail "opened on page A after the print program"
e2e_keys F3
e2e_wait_for "Report name (Enter to quit):"
e2e_keys SMITH.LND Enter
e2e_wait_for "Please Make a Selection < >"

# A section opened from the menu page's Alt-A list makes its field current: left from the
# menu page after it, the report opens on that field's screen.
e2e_keys M-a
e2e_wait_for "ADDENDUM WRITER SECTIONS"
e2e_keys b Enter
e2e_wait_for "Remaining Lines:"
e2e_leave_section
e2e_keys SMITH.LND Enter
e2e_wait_for_code B-3-1
e2e_wait_for "**** NEIGHBORHOOD ****"
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
echo "ok"
