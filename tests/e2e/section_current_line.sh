# The line being typed on in the section editor, through the real program: blanks past its
# text while characters are typed at its end and at a decimal tab stop, as on the window's
# other lines; a character taken off its end leaves the fill "_" until the line is drawn again.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-section-current-line-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_open_section r

e2e_keys -l "the comment"
e2e_keys -l "."
e2e_wait_for "Column: 12"
e2e_wait_addendum_row 14 "the comment." exact
e2e_keys BSpace
e2e_wait_for "Column: 11"
e2e_wait_addendum_row 14 "the comment_" exact
e2e_keys Up
e2e_wait_addendum_row 14 "the comment" exact

# A ruler with a decimal stop at column 20, and 0.34 typed at it on the next line.
e2e_keys End Enter M-i
for i in $(seq 20); do e2e_keys Right; done
e2e_keys d Down Tab
e2e_wait_for "Decimal"
e2e_keys -l "0.34"
e2e_wait_for "Column: 23"
e2e_wait_addendum_row 16 "                   0.34" exact

e2e_leave_section_and_quit
echo "ok"
