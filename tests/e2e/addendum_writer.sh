# The addendum writer through the real program: Alt-A on the menu page, three
# paragraphs and a ruler with aligned figures in a section, a comment field
# that outgrows itself into its section ("See Attached Addendum."), a wording
# stored in that field's document library and brought into its section with
# F6 and its number, a block written with ^K W and read into another section
# with ^K R, and the addendum reloaded into the same lines after a save and a
# new start.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-addendum-writer-$$"
e2e_setup
ws="$E2E_DIR/workspace"

para1="The subject site is a level rectangular lot with frontage on a paved street and all public utilities available."
para2="Zoning permits single family residential use; the present use conforms to the zoning regulations of the county."
para3="No adverse easements or encroachments were noted."

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_open_section r

# Three paragraphs, each longer than a line.
e2e_keys -l "$para1"
e2e_keys Enter
e2e_keys -l "$para2"
e2e_keys Enter
e2e_keys -l "$para3"
e2e_keys Enter
e2e_wait_for "No adverse easements or encroachments were noted."
e2e_screen | grep -qF "The subject site is a level rectangular lot with frontage on a paved street" ||
  e2e_fail "the first paragraph did not wrap at a word"

# A ruler with a left stop at column 20 and a right stop at column 40, then
# aligned figures on the line below it.
e2e_keys M-i
for i in $(seq 20); do e2e_keys Right; done
e2e_keys l
for i in $(seq 19); do e2e_keys Right; done
e2e_keys r Down
e2e_keys -l "Land"
e2e_keys Tab
e2e_keys -l "Price"
e2e_keys Tab
e2e_keys -l "12500"
aligned="Land                Price          12500"
e2e_wait_for "$aligned"
e2e_wait_for "Right"

# Back to the menu, which marks the section.
e2e_keys F3
e2e_wait_for "* R. Additional Comments"
e2e_keys Escape
e2e_wait_gone "ADDENDUM WRITER SECTIONS"

# Page A, field A-1-8 (58 characters): the text outgrows it in its section.
e2e_keys A
e2e_wait_for_code "A-1-1"
for i in $(seq 7); do e2e_keys Enter; done
e2e_wait_for_code "A-1-8"
e2e_wait_for "ADDEND"
# First a wording stored as document 1 of the field, then the field emptied.
e2e_keys -l "Parcel 9 of the county map"
e2e_wait_for "Legal Desc.: Parcel 9 of the county map"
e2e_keys F6
e2e_wait_for "~"
e2e_keys F6 F6
e2e_wait_for "<Doc saved as 1>"
[ -f "$ws/LIBRARY/A-1-8.LND" ] || e2e_fail "no document file A-1-8.LND"
e2e_keys C-y
e2e_wait_for "Legal Desc.: ____"
e2e_keys -l "Lot 5 Block 7 of the Smith Subdivision"
e2e_keys M-a
e2e_wait_for "RETURN TO FORM"
e2e_wait_for "Lot 5 Block 7 of the Smith Subdivision"
e2e_keys -l " as recorded in Plat Book 12 Page 34 of the county records"
e2e_keys F3
e2e_wait_for "Legal Desc.: See Attached Addendum."

# ^K B, ^K K over the legal description's line, ^K W to LEGAL; then ^K R in the
# ending section.
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-a
e2e_wait_for "* A. Legal Description"
e2e_keys a Enter
e2e_wait_for "RETURN TO FORM"
e2e_keys C-Home C-k b C-End C-k k C-k w
e2e_wait_for "Write Block Name:"
e2e_keys -l "LEGAL"
e2e_keys Enter
e2e_wait_gone "Write Block Name:"
[ -f "$ws/LIBRARY/LEGAL.LND" ] || e2e_fail "no block file LEGAL.LND"
head -c 4 "$ws/LIBRARY/LEGAL.LND" | od -An -tx1 | grep -q "ff 01 01 00" ||
  e2e_fail "the block file lacks its mark"
# The field's document 1 comes into its section: F6, its number, RETURN.
e2e_keys Enter F6
e2e_wait_for "Documents Available:"
e2e_keys 1 Enter
e2e_wait_gone "Documents Available:"
e2e_wait_for "Parcel 9 of the county map"
e2e_keys F3
e2e_wait_for "ADDENDUM WRITER SECTIONS"
e2e_keys 2 Enter
e2e_wait_for "RETURN TO FORM"
e2e_keys C-k r
e2e_wait_for "Read Block Name:"
e2e_wait_for "LEGAL"
e2e_keys -l "legal"
e2e_keys Enter
e2e_wait_gone "Read Block Name:"
e2e_wait_for "Lot 5 Block 7 of the Smith Subdivision"
e2e_keys F3
e2e_wait_for "* 2. <Ending Addenda>"
e2e_keys Escape
e2e_wait_gone "ADDENDUM WRITER SECTIONS"

# The menu page's F3 saves report and addendum and goes to the file selector.
e2e_keys F3
e2e_wait_for "Report name (Enter to quit):"
[ -s "$ws/ADDENDUM/SMITH.LNA" ] || e2e_fail "no addendum file"

# Started again: the same lines come back and the menu marks the sections.
e2e_keys -l "SMITH.LND"
e2e_keys Enter
e2e_wait_for "**** SUBJECT ****"
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-a
e2e_wait_for "* R. Additional Comments"
e2e_wait_for "* A. Legal Description"
e2e_wait_for "* 2. <Ending Addenda>"
e2e_keys r Enter
e2e_wait_for "RETURN TO FORM"
e2e_wait_for "$aligned"
e2e_keys C-Home
e2e_wait_for "The subject site is a level rectangular lot with frontage on a paved street"
e2e_wait_for "Zoning permits single family residential use; the present use conforms to"
e2e_wait_for "No adverse easements or encroachments were noted."
e2e_leave_section_and_quit
echo "ok"
