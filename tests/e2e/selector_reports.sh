# The file selector as an appraiser meets it: menuhost without a report shows the list; Ins
# starts two reports; typing part of an address narrows the list to one; Enter opens it in
# the module; F3 comes back to the list with that report highlighted; F5 copies it and the
# copy opens with the same values; F2 shows reports added meanwhile; Esc quits with exit
# code 0.  Without a terminal menuhost
# keeps its one-line prompt.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-selector-reports-$$"
e2e_setup
ws="$E2E_DIR/workspace"

# The line on which the selector names the highlighted report (row 23).
status_line() { e2e_screen | sed -n 24p; }
wait_status() {
  local i
  for ((i = 0; i < 100; i++)); do
    case "$(status_line)" in "$1"*) return 0 ;; esac
    sleep 0.1
  done
  e2e_screen >&2
  e2e_fail "the status line does not start with: $1"
}

# A new report from the list: its file number, address and city, saved with F3.
new_report() {
  local name="$1" number="$2" address="$3" city="$4"
  e2e_keys IC
  e2e_wait_for "New report name:"
  e2e_keys "$name" Enter
  e2e_wait_for_code A-1-1
  e2e_keys "$number" Enter
  e2e_wait_for_code A-1-2
  e2e_keys Enter
  e2e_wait_for_code A-1-3
  e2e_keys "$address" Enter
  e2e_wait_for_code A-1-4
  e2e_keys "$city" Enter
  e2e_wait_for_code A-1-5
  e2e_keys F3
  e2e_wait_for "Are you sure <Y/N>? Y"
  e2e_keys Enter
  e2e_wait_for "File Selector"
}

e2e_start "env -u MENUHOST_SELECTOR '$build/menuhost' --workspace '$ws'"
e2e_wait_for "File Selector"
e2e_wait_for "+DEFAULTS.LND           (not saved yet)"
e2e_wait_for "No reports in C:\\DATA\\ yet: Ins starts one"

new_report smith 2024-001 "123 Maple Street" Springfield
wait_status "SMITH.LND  123 Maple Street, Springfield  saved "
new_report jones 2024-002 "45 Oak Avenue" Shelbyville
e2e_wait_for " SMITH.LND    2024-001  123 Maple Street     Springfield"
e2e_wait_for " JONES.LND    2024-002  45 Oak Avenue        Shelbyville"
e2e_wait_for "3 of 3  sorted by last saved"

# Part of an address narrows the list to one report.
e2e_keys "oak a"
e2e_wait_for "1 of 3  sorted by last saved"
e2e_screen | grep -qF "SMITH.LND" && e2e_fail "SMITH is still listed"
e2e_keys Enter
e2e_wait_for_code A-1-5  # where it was left
e2e_wait_for "Property Address: 45 Oak Avenue"
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "File Selector"
wait_status "JONES.LND  45 Oak Avenue, Shelbyville"  # highlighted again, the search gone
e2e_wait_for "3 of 3"

# F5 copies the highlighted report; the copy opens with the same values.
e2e_keys F5
e2e_wait_for "Copy JONES.LND to:"
e2e_keys brown Enter
e2e_wait_for "JONES.LND copied to BROWN.LND"
e2e_wait_for " BROWN.LND    2024-002  45 Oak Avenue        Shelbyville"
cmp -s "$ws/DATA/JONES.LND" "$ws/DATA/BROWN.LND" || e2e_fail "the copy differs from the report"
e2e_keys Enter
e2e_wait_for_code A-1-5
e2e_wait_for "BROWN"
e2e_wait_for "File Number: 2024-002"
e2e_wait_for "Property Address: 45 Oak Avenue"
e2e_wait_for "City:Shelbyville"
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "File Selector"
wait_status "BROWN.LND"

# Reports that another program puts into the data directory while the list is on the screen
# show after F2, which reads the directory again; a newer version is marked as one.
cp "$ws/DATA/JONES.LND" "$ws/DATA/GREEN.LND"
cp "$ws/DATA/JONES.LND" "$ws/DATA/NEWER.LND"
printf '\007' | dd of="$ws/DATA/NEWER.LND" bs=1 seek=6 conv=notrunc 2>/dev/null
e2e_keys F2
e2e_wait_for "6 of 6  sorted by name"
e2e_wait_for " GREEN.LND    2024-002  45 Oak Avenue        Shelbyville"
e2e_wait_for "!NEWER.LND              (a newer version than this program reads)"

e2e_keys Escape
code="$(e2e_wait_exit)"
[ "$code" = "0" ] || e2e_fail "menuhost ended with $code"

# Without a terminal: the one-line prompt, and Enter quits.
out="$(printf '\n' | env -u MENUHOST_SELECTOR "$build/menuhost" --workspace "$ws" 2>&1)" ||
  e2e_fail "menuhost without a terminal ended with $?"
case "$out" in *"Report name (Enter to quit):"*) ;; *) e2e_fail "no prompt without a terminal: $out" ;; esac
echo "ok"
