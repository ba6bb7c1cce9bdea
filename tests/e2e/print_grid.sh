# The sales comparison grid as Alt-P prints it: each row carries its item caption (the unit and
# the rows named on page D included); with "Print Adjustment Percentages" set to Y on Alt-O the
# gross and net percentages print apart from each other, the indicated value on a row of its
# own; set to N they are left out and the indicated value stays on its row.  The PDF page of
# the grid holds the captions on the lines of their values.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-print-grid-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "LANDFORM_LP=/nonexistent '$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page d D-1-1
e2e_enter Sq.Ft. D-1-2
e2e_enter Topography D-1-3

e2e_jump_to_page f F-1-13
e2e_enter "1502 Oak Ridge" F-1-14
e2e_keys Enter Enter
e2e_wait_for_code F-1-16
e2e_enter_worked_comparable
e2e_keys Enter Enter Enter Enter
e2e_wait_for_code F-1-29
e2e_enter Rolling F-1-30
e2e_wait_for "27.00%17.00%\$  117000"

# Alt-O, "Print Adjustment Percentages": Y.
set_print_percentages() {
  e2e_keys M-o
  e2e_wait_for "Market Grid Options"
  e2e_keys p Enter
  e2e_wait_for "Print Adjustment Percentages (y/n):"
  e2e_keys "$1" Enter
  e2e_wait_gone "Print Adjustment Percentages (y/n):"
  e2e_keys Escape
  e2e_wait_gone "Market Grid Options"
}

# F1, Alt-P: the print program writes the files; Enter returns into the report, on the grid
# page where F1 was pressed.  The text of the grid's page is left in grid.txt.  The terminal's
# normal screen still shows the last print's lines when the next print starts, so the text
# file is removed first and awaited: it is replaced in one step before the lines are printed.
print_report() {
  rm -f "$ws/PRINT/SMITH.txt"
  e2e_keys F1
  e2e_wait_for "Please Make a Selection < >"
  e2e_keys M-p
  e2e_wait_file "$ws/PRINT/SMITH.txt"
  e2e_wait_for "Press Enter to return to the report"
  awk 'BEGIN { RS = "\f" } /SALES COMPARISON ANALYSIS/' "$ws/PRINT/SMITH.txt" >"$E2E_DIR/grid.txt"
  e2e_keys Enter
  e2e_wait_for_code F-1-13
}
# Fails with $3 unless a line of the grid's text that holds $1 also holds $2 (grep -F).
expect_line() {
  local lines
  lines="$(grep -F -- "$1" "$E2E_DIR/grid.txt" || true)"
  grep -qF -- "$2" <<<"$lines" || e2e_fail "$3: $(cat "$E2E_DIR/grid.txt")"
}

set_print_percentages Y
print_report
expect_line " Price/ Sq.Ft.        │" "N/A" "no caption of the price per unit"
expect_line " Topography           │" "Rolling" "no caption of the first user row"
expect_line " Address" "1502 Oak Ridge" "the address is not beside its caption"
expect_line " Sales or Financing" "-5000" "the concession is not beside its caption"
expect_line " Date of Sale/Time" "12000" "the time adjustment is not beside its caption"
expect_line "27.00% 17.00%" "│" "the percentages do not stand apart"
expect_line " Indicated Value" "\$  117000" "the indicated value is not beside its caption"
if grep -F "27.00%" "$E2E_DIR/grid.txt" | grep -qF 117000; then
  e2e_fail "the indicated value is on the percentages' line"
fi
expect_line " Indicated Value" "│\$" "the subject's value is not beside the indicated values"
if grep -qF "_" "$E2E_DIR/grid.txt"; then
  e2e_fail "underscores on paper: $(cat "$E2E_DIR/grid.txt")"
fi
pdftotext -layout -f 2 -l 2 "$ws/PRINT/SMITH.pdf" "$E2E_DIR/grid.pdf.txt"
grep -qE "Price/ Sq.Ft. +N/A" "$E2E_DIR/grid.pdf.txt" ||
  e2e_fail "the PDF's grid lacks the captions: $(cat "$E2E_DIR/grid.pdf.txt")"
grep -qE "Indicated Value .*117000" "$E2E_DIR/grid.pdf.txt" ||
  e2e_fail "the PDF's indicated value is not beside its caption"

# Back in the grid, the option set to N: no percentages on paper, the value on its row.
set_print_percentages N
print_report
if grep -qE "%|GROSS" "$E2E_DIR/grid.txt"; then
  e2e_fail "percentages printed with the option N: $(cat "$E2E_DIR/grid.txt")"
fi
expect_line " Indicated Value" "\$  117000" "the indicated value left its row"
expect_line " Net Adj.(total)" "NET \$   17000" "the net adjustment is not beside its caption"

e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
e2e_expect_report_value "$build" "$ws/DATA/SMITH.LND" T-1-6 N
echo "ok"
