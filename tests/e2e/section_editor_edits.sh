# The section editor's edits through the real program: Del on a paragraph's
# last character keeps the paragraphs apart and Del at its end joins them, F2
# blanks the start of the bottom row, Tab reaches its stop on a line that fills
# up on the way, a block moved from the end of its line leaves the cursor in the
# section, and Enter on the file picker's empty input ends the picker.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-section-editor-edits-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_open_section r

# Two paragraphs; Del on the last character of the first deletes it alone.
e2e_keys -l "abc def"
e2e_keys Enter
e2e_keys -l "ghi jkl"
e2e_keys Up End Left DC
e2e_wait_addendum_row 14 "abc de"
e2e_wait_addendum_row 15 "ghi jkl"
# Del at the end of the paragraph joins the next one.
e2e_keys DC
e2e_wait_addendum_row 14 "abc de ghi jkl"

# F2 saves; columns 0 to 21 of row 24 are blank but for the insert mode word.
e2e_keys F2
e2e_wait_file "$ws/ADDENDUM/SMITH.LNA"
for ((i = 0; i < 100; i++)); do
  bottom="$(e2e_screen | sed -n 25p | cut -c1-22)"
  [ "$bottom" = "  INSERT              " ] && break
  sleep 0.05
done
[ "$bottom" = "  INSERT              " ] || e2e_fail "row 24 starts with: $bottom"

# A ruler with a left stop at column 20 over a line of 73 characters; Tab at
# column 2 refills the line on the way and still reaches the stop.
e2e_keys End Enter M-i
for i in $(seq 20); do e2e_keys Right; done
e2e_keys l Down
e2e_keys -l "ab word word word word word word word word word word word word word tail1"
e2e_keys Home Right Right Tab
e2e_wait_for "Column: 20"
e2e_wait_addendum_row 16 "ab                   word word word word word word word word word word word"
e2e_wait_addendum_row 17 "word word tail1"

# The last line marked from its end to its start and moved with the cursor at
# its end: the moved text stays, and the next character goes into the line
# before the block.
e2e_keys Down End C-k b Home C-k k End C-k v
e2e_keys -l "X"
e2e_wait_addendum_row 16 "Xab                   word word word word word word word word word word word"
e2e_wait_addendum_row 17 "word word tail1"

# ^K R, then Enter on the empty input: the picker ends and nothing is read.
e2e_keys C-k r
e2e_wait_for "Read Block Name:"
e2e_keys Enter
e2e_wait_gone "Read Block Name:"
e2e_wait_addendum_row 17 "word word tail1"

e2e_leave_section_and_quit
echo "ok"
