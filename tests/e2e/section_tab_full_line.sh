# Tab on a full line of a full addendum through the real program: section R begins with a ruler
# whose stop is at column 5 and a line of 78 characters, and the pool has no line left; Tab at
# the start of that line beeps and keeps every character of it, also in the addendum saved.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-section-tab-full-line-$$"
e2e_setup
ws="$E2E_DIR/workspace"

dots="$(printf '\371%.0s' {1..5})"
ruler="${dots}L$(printf '\371%.0s' {1..72})"
full="abcde abcde abcde abcde abcde abcde abcde abcde abcde abcde abcde abcde abcdef"
e2e_write_full_addendum "$ws/ADDENDUM/SMITH.LNA" "020:$ruler" "001:$full"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_watch_output

e2e_open_section r
e2e_wait_for "Remaining Lines:   0"
e2e_keys C-Home Down
e2e_wait_addendum_row 15 "$full" exact
e2e_wait_for "Column:  0"
bells="$(e2e_bells)"
e2e_keys Tab
e2e_wait_for_bells $((bells + 1))
e2e_wait_addendum_row 15 "$full" exact
e2e_leave_section_and_quit
grep -qaF "$full" "$ws/ADDENDUM/SMITH.LNA" || e2e_fail "the addendum saved lost the line's end"
echo "ok"
