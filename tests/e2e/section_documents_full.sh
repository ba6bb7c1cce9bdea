# Documents into a full addendum through the real program: section R holds every line the pool
# has left; F6 at the end of its last line with a document longer than the line can take puts
# in what fits on that line, beeps for the rest, and the addendum saved holds the line as shown.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-section-documents-full-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_write_full_addendum "$ws/ADDENDUM/SMITH.LNA"
# The library of R-1-1: the mark 511, one document of one line, its end byte.
document="The site is level and rectangular, with public water, sewer, gas and electricity along its frontage, and a paved street."
mkdir -p "$ws/LIBRARY"
printf '\377\001\001\000%s\000\032' "$document" >"$ws/LIBRARY/R-1-1.LND"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_watch_output

e2e_open_section r
e2e_wait_for "Remaining Lines:   0"
e2e_wait_addendum_row 22 "Paragraph 392."
e2e_keys Space
bells="$(e2e_bells)"
e2e_keys F6
e2e_wait_for "Documents Available:"
e2e_keys 1 Enter
e2e_wait_gone "Documents Available:"
shown="Paragraph 392. The site is level and rectangular, with public water, sewer,"
e2e_wait_addendum_row 22 "$shown"
e2e_wait_for_bells $((bells + 1))
e2e_wait_addendum_row 23 ""
e2e_leave_section_and_quit
grep -qF "$shown" "$ws/ADDENDUM/SMITH.LNA" || e2e_fail "the addendum saved lacks the line"
! grep -qF "frontage" "$ws/ADDENDUM/SMITH.LNA" || e2e_fail "the addendum saved holds the rest"
echo "ok"
