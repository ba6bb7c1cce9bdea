# Alt-P from the menu page runs the print program on the report: it writes PRINT/SMITH.pdf and
# PRINT/SMITH.txt in the workspace with the typed values and the addendum section, gives the
# PDF to the printer, waits for Enter, and the report opens again where it was left.  The
# paper is Letter until "paper = a4" in menuhost.ini asks for A4, and LANDFORM_PAPER names
# another one for a single run.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-print-report-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/ADDENDUM"

# Started by hand, without the loader, the print program says so and ends with 1.
set +e
env -u MENUHOST_SEGMENT "$build/landprint" SMITH.LND </dev/null >/dev/null 2>"$E2E_DIR/alone.err"
code=$?
set -e
[ "$code" = 1 ] || e2e_fail "landprint alone ended with $code"
grep -qx "landprint: MUST RUN WITH MENUHOST" "$E2E_DIR/alone.err" || e2e_fail "landprint alone: $(cat "$E2E_DIR/alone.err")"

# The addendum file: version 2, then the nine sections; the Legal Description (the second
# section) holds one line, every other section the empty-section marker.
# A line record: the length of what follows (text + 7), the two links, the text and its zero,
# the flags (1: end of paragraph) and the reserved byte.
empty='\007\377\377\377\377\000\000\000'
line="Recorded in Plat Book 12, page 7."
{
  printf '\002'
  printf "$empty"
  printf "\\$(printf %03o $((${#line} + 7)))\377\377\377\377%s\000\001\000" "$line"
  for _ in 1 2 3 4 5 6 7; do printf "$empty"; done
} >"$ws/ADDENDUM/SMITH.LNA"

# A printer that keeps its arguments.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/lp.args"\n' "$E2E_DIR" >"$E2E_DIR/lp"
chmod +x "$E2E_DIR/lp"

e2e_start "LANDFORM_LP='$E2E_DIR/lp' '$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
e2e_keys F-2024-117 Enter Enter
e2e_wait_for_code A-1-3
e2e_keys "1417 Meadowbrook Lane" Enter
e2e_wait_for_code A-1-4
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-p
e2e_wait_for "Press Enter to return to the report"
e2e_wait_for "PDF:  $ws/PRINT/SMITH.pdf"
e2e_wait_for "Text: $ws/PRINT/SMITH.txt"
e2e_wait_for "The PDF was sent to the printer."

pdf="$ws/PRINT/SMITH.pdf"
page_size() { pdfinfo "$pdf" | sed -n 's/^Page size: *//p'; }
# The address typed on page A was carried into the grid's subject column, so the grid prints
# too: page A, the grid, the Legal Description.
[ "$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')" = 3 ] || e2e_fail "the PDF does not have 3 pages"
case "$(page_size)" in "612 x 792 pts (letter)"*) ;; *) e2e_fail "not on Letter: $(page_size)" ;; esac
grep -qx "paper = letter" "$ws/menuhost.ini" || e2e_fail "menuhost.ini does not name the paper"
pdftotext -layout -f 1 -l 1 "$pdf" - | grep -q "File Number: F-2024-117" ||
  e2e_fail "page 1 lacks the file number"
pdftotext -layout -f 1 -l 1 "$pdf" - | grep -q "Property Address: 1417 Meadowbrook Lane" ||
  e2e_fail "page 1 lacks the address"
pdftotext -layout -f 2 -l 2 "$pdf" - | grep -q "1417 Meadowbr" ||
  e2e_fail "page 2 is not the grid with the subject's address"
pdftotext -layout -f 3 -l 3 "$pdf" - | grep -q "A. Legal Description" ||
  e2e_fail "page 3 is not the Legal Description"
pdftotext -layout -f 3 -l 3 "$pdf" - | grep -q "Recorded in Plat Book 12, page 7." ||
  e2e_fail "page 3 lacks the addendum text"
grep -q "│ File Number: F-2024-117 " "$ws/PRINT/SMITH.txt" || e2e_fail "the text copy lacks the value"
grep -qF "$pdf" "$E2E_DIR/lp.args" || e2e_fail "the printer did not get the PDF"

e2e_keys Enter
e2e_wait_for_code A-1-4
e2e_save_and_leave
e2e_quit_selector

# The paper setting reaches the print program through the host segment.
print_again() {
  rm -f "$E2E_DIR/exit_code"
  e2e_stop_server
  e2e_start "$1 '$build/menuhost' --workspace '$ws' SMITH.LND"
  e2e_wait_for_code A-1-4
  e2e_keys F1
  e2e_wait_for "Please Make a Selection < >"
  e2e_keys M-p
  e2e_wait_for "Press Enter to return to the report"
  e2e_keys Enter
  e2e_wait_for_code A-1-4
  e2e_save_and_leave
  e2e_quit_selector
}
sed -i 's/^paper = letter$/paper = a4/' "$ws/menuhost.ini"
print_again "LANDFORM_LP=/nonexistent"
case "$(page_size)" in "595.276 x 841.89 pts (A4)"*) ;; *) e2e_fail "not on A4: $(page_size)" ;; esac
print_again "LANDFORM_LP=/nonexistent LANDFORM_PAPER=letter"
case "$(page_size)" in "612 x 792 pts (letter)"*) ;; *) e2e_fail "the override is not Letter: $(page_size)" ;; esac
echo "ok"
