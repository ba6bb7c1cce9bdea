# The site area on page C: dimensions joined by X give the area in C-1-2; three dimensions ask
# the triangle question, four open the menu, each of whose choices gives its own area (the
# angle and the diagonal typed into their boxes); a different area is asked about under the
# settings' carry mode 1; the area and the view of C-2 reach the grid's Site/View row; with
# the acres option set by Alt-O on C-1 the area is in acres.  The saved report holds the same.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-site-area-$$"
e2e_setup
ws="$E2E_DIR/workspace"

# Types dimensions over C-1-1 (the cursor on it) and presses Enter.
dimensions() {
  e2e_keys C-y
  e2e_keys -l -- "$1"
  e2e_keys Enter
}
# Answers the carry question that a different area brings with Y.
replace_area() {
  e2e_wait_for "Carry forward destination field contains:"
  e2e_wait_for "Do you wish to replace with:"
  e2e_keys y
}
# Waits for the area in C-1-2 and goes back up to C-1-1.
expect_area() {
  e2e_wait_for "Site Area: $1"
  e2e_wait_for_code C-1-2
  e2e_keys Up
  e2e_wait_for_code C-1-1
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page c C-1-1

dimensions 75x120 # a small x multiplies too
expect_area "9000 Sq.Ft. +/-_"

dimensions 60X80X100
e2e_wait_for "Calculate 3-Dimension Site Area as Triangular (y/n):"
e2e_keys y
replace_area
expect_area "2400 Sq.Ft. +/-_"

# Answered N, the triangle question leaves the area as it was.
dimensions 60X80X101
e2e_wait_for "Calculate 3-Dimension Site Area as Triangular (y/n):"
e2e_keys n
e2e_wait_for_code C-1-2
e2e_wait_for "Site Area: 2400 Sq.Ft. +/-_"
e2e_keys Up
e2e_wait_for_code C-1-1

# The four-dimension menu, once for each choice (the dimensions alternate between X and x so
# that the field changes each time).
four_sides() {
  dimensions "$1"
  e2e_wait_for "Calculate 4-Dimension Site Area as"
  e2e_wait_for "5. Irregular"
  e2e_wait_for "(1,2,3,4,5,N):"
  e2e_keys "$2"
}
four_sides 60X45X80X50 1
replace_area
expect_area "3325 Sq.Ft. +/-_"
four_sides 60x45x80x50 2
replace_area
expect_area "3204 Sq.Ft. +/-_"
four_sides 60X45X80X50 3
e2e_wait_for "Enter Angle of First and Last Dimension: _______ Degrees"
e2e_keys -l 100
e2e_keys Enter
replace_area
expect_area "3248 Sq.Ft. +/-_"
four_sides 60x45x80x50 4
e2e_wait_for "Enter Diagonal of First and Last Dimension: _______ Feet"
e2e_keys -l 90
e2e_keys Enter
replace_area
expect_area "3190 Sq.Ft. +/-_"
four_sides 60X45X80X50 5
replace_area
expect_area "Irregular_"
four_sides 60x45x80x50 Escape
e2e_wait_for_code C-1-2
e2e_wait_for "Site Area: Irregular_"
e2e_keys Up
e2e_wait_for_code C-1-1

# A triangle that cannot close: the message, a key, and the empty area asked about.
dimensions 10X10X30
e2e_wait_for "Calculate 3-Dimension Site Area as Triangular (y/n):"
e2e_keys y
e2e_wait_for "Cannot calculate area from given dimensions."
e2e_keys Space
replace_area
e2e_wait_for_code C-1-2
e2e_wait_for "Site Area: ______________________________"
e2e_keys Up
e2e_wait_for_code C-1-1

dimensions 150X200
expect_area "30000 Sq.Ft. +/-_"

# The view of C-2 joins the area in the grid.
e2e_next_screen C-2-1
e2e_keys Enter Enter Enter Enter
e2e_wait_for_code C-2-5
e2e_enter "Wooded Ravine" C-2-6
e2e_jump_to_page e E-1-1
e2e_wait_for "30000/Wooded │"

# Alt-O on C-1 sets the acres option; the next dimensions give acres.
e2e_jump_to_page c C-1-1
e2e_keys M-o
e2e_wait_for "Calculate Site Area as ACRES (y/n): _"
e2e_keys Y Enter
e2e_wait_gone "Calculate Site Area as ACRES (y/n):"
dimensions 208.71X208.71
replace_area
expect_area "1.00 Acres +/-_"
e2e_save_and_leave

report="$ws/DATA/SMITH.LND"
expect_value() { e2e_expect_report_value "$build" "$report" "$1" "$2"; }
expect_value C-1-1 "208.71X208.71"
expect_value C-1-2 "1.00 Acres +/-"
expect_value T-1-1 "Y"
expect_value E-1-8 "1.00/Wooded R"
e2e_quit_selector
echo "ok"
