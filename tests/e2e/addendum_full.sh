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
e2e_site_comments_kept_in_field "$build" "$ws/DATA/SMITH.LND" "$comment" "Typical of the area;"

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
