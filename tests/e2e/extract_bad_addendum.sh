# Alt-X from a report whose addendum file is cut short: JONES's addendum is cut to 40 bytes;
# SMITH's neighbourhood comments (section B-3-1) hold three lines.  Taking page B of JONES with
# its addendum (Y), and Replace in the section editor, both say "Error...Incompatible or Bad
# Addendum!" and leave SMITH's section as it was, on the screen and in the file it saves.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-extract-bad-addendum-$$"
e2e_setup
ws="$E2E_DIR/workspace"
message="Error...Incompatible or Bad Addendum!"

# From a page: the section editor of the neighbourhood comments, by way of the menu page.
open_section_b() {
  e2e_keys F1
  e2e_wait_for "Please Make a Selection < >"
  e2e_keys M-a
  e2e_wait_for "ADDENDUM WRITER SECTIONS"
  e2e_keys B Enter
  e2e_wait_for "Remaining Lines:"
}

# JONES gets an addendum of its own, then loses all but its first 40 bytes.
e2e_start "'$build/menuhost' --workspace '$ws' JONES.LND"
e2e_wait_for "**** SUBJECT ****"
open_section_b
e2e_keys -l "Jones wrote about the neighbourhood at some length here."
e2e_wait_for "Jones wrote about"
e2e_keys F3
e2e_wait_for "* B. Neighborhood Comments"
e2e_keys Escape
e2e_wait_gone "ADDENDUM WRITER SECTIONS"
e2e_keys F3  # the menu page's F3 saves and goes to the file selector
e2e_wait_for "Report name (Enter to quit):"
jones="$ws/ADDENDUM/JONES.LNA"
[ "$(stat -c %s "$jones")" -gt 40 ] || e2e_fail "JONES's addendum file is too small to cut"
head -c 40 "$jones" >"$jones.cut"
mv "$jones.cut" "$jones"

# SMITH's section B holds three lines.
e2e_keys -l SMITH.LND
e2e_keys Enter
e2e_wait_for "**** SUBJECT ****"
open_section_b
for i in 1 2 3; do
  e2e_keys -l "Smith line $i"
  e2e_keys Enter
done
e2e_wait_for "Smith line 3"
e2e_keys F3
e2e_wait_for "* B. Neighborhood Comments"
e2e_keys Escape
e2e_wait_gone "ADDENDUM WRITER SECTIONS"

# Page B of JONES with its addendum: refused.
e2e_keys B
e2e_wait_for "**** NEIGHBORHOOD ****"
e2e_wait_for_code B-1-1
e2e_keys M-x
e2e_wait_for "Extract Section From Report"
e2e_keys -l jones
e2e_keys Enter
e2e_wait_for "Extract Addendum with Section (Y/N):"
e2e_keys y Enter
e2e_wait_for "$message"
e2e_keys Space
e2e_wait_gone "Extract Section From Report"
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-a
e2e_wait_for "* B. Neighborhood Comments"

# Replace in the section editor: refused too, and the three lines are still there.
e2e_keys B Enter
e2e_wait_for "Smith line 3"
e2e_keys M-x
e2e_wait_for "Extract Section From Report"
e2e_keys -l jones
e2e_keys Enter
e2e_wait_for "Insert/Append/Replace (I/A/R):"
e2e_keys r Enter
e2e_wait_for "$message"
e2e_keys Space
e2e_wait_gone "Extract Section From Report"
for i in 1 2 3; do e2e_wait_for "Smith line $i"; done
e2e_keys F3
e2e_wait_for "* B. Neighborhood Comments"
e2e_keys Escape
e2e_wait_gone "ADDENDUM WRITER SECTIONS"
e2e_keys F3
e2e_wait_for "Report name (Enter to quit):"

for i in 1 2 3; do
  grep -aqF "Smith line $i" "$ws/ADDENDUM/SMITH.LNA" || e2e_fail "SMITH's addendum lost line $i"
done
[ "$(stat -c %s "$jones")" -eq 40 ] || e2e_fail "JONES's addendum file was changed"
e2e_quit_selector
echo "ok"
