# A full addendum through the real program: section R holds every line the pool has left
# ("Remaining Lines:   0"); Alt-A on the site comments C-2-12, whose comment needs two lines,
# keeps the comment whole in the field, beeps and says "Addendum Full: Text Kept in Field", and
# the saved report holds the whole comment; Enter in the full section R beeps and splits
# nothing.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-addendum-full-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_write_full_addendum "$ws/ADDENDUM/SMITH.LNA"

comment="Typical of the area; no apparent adverse easements or encroachments. The site is not in a FEMA special flood hazard area."

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_watch_output

# C-2-12: the menu page, page C, its second screen, eleven fields on.
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys C
e2e_wait_for_code C-1-1
e2e_next_screen C-2-1
for i in $(seq 11); do e2e_keys Enter; done
e2e_wait_for_code C-2-12
e2e_keys -l "$comment"
e2e_wait_for "COMMENTS: Typical of the area;"
bells="$(e2e_bells)"
e2e_keys M-a
e2e_wait_for "Addendum Full: Text Kept in Field"
e2e_wait_for_bells $((bells + 1))
! e2e_screen | grep -qF "RETURN TO FORM" || e2e_fail "the addendum window opened"
e2e_keys x
e2e_wait_gone "Addendum Full"
e2e_wait_for "COMMENTS: Typical of the area;"
! e2e_screen | grep -qF "See Attached Addendum." || e2e_fail "the field took the note"
e2e_keys F2
e2e_wait_file "$ws/DATA/SMITH.LND"
e2e_expect_report_value "$build" "$ws/DATA/SMITH.LND" C-2-12 "$comment"

# Section R, full: Enter at the end of its last line beeps and adds no line.
e2e_open_section r
e2e_wait_for "Remaining Lines:   0"
e2e_wait_for "Paragraph 392."
bells="$(e2e_bells)"
e2e_keys Enter
e2e_wait_for_bells $((bells + 1))
e2e_keys -l "X"
e2e_wait_for "Paragraph 392.X"
e2e_leave_section_and_quit
e2e_expect_report_value "$build" "$ws/DATA/SMITH.LND" C-2-12 "$comment"
echo "ok"
