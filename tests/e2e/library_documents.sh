# The document library in a field: a wording stored with F6 F6 F6 comes back with F6 and its
# number; F6 with no number opens the browser, which sorts the documents and finds a word;
# the library file lies under LIBRARY/ with the field code's name.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-library-$$"
e2e_setup
ws="$E2E_DIR/workspace"
library="$ws/LIBRARY/A-1-3.LND"

# Stores the text as a new document of the field and waits for its number.
store() {
  e2e_keys C-y
  e2e_keys "$1"
  e2e_wait_for "Property Address: $1"
  e2e_keys F6
  e2e_wait_for "~"
  e2e_keys F6 F6
  e2e_wait_for "<Doc saved as $2>"
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_keys Enter Enter
e2e_wait_for_code A-1-3
store "12 Main St" 1
[ -f "$library" ] || e2e_fail "no library file $library"

# Emptied, then brought back by number.
e2e_keys C-y
e2e_wait_for "Property Address: ____"
e2e_keys F6 1
e2e_wait_for "Property Address: ~1"
e2e_keys Enter
e2e_wait_for "Property Address: 12 Main St___"

store "beta road" 2
store "Alpha lane acreage" 3

# F6 and RETURN with no number: the browser lists the three.
e2e_keys C-y F6 Enter
e2e_wait_for "VIEW DOCUMENTS (A-1-3), 3 Available"
e2e_wait_for "  3: Alpha lane acreage"
e2e_keys a
e2e_wait_for "Alphabetize Documents <Y/N>? N"
e2e_keys y
e2e_wait_for "  2: Alpha lane acreage"
e2e_wait_for "  3: beta road"

# Find a word: the browser shows it again, and the number chosen after it comes into the field.
e2e_keys f
e2e_wait_for "Doc Find String:"
e2e_keys acre Enter
e2e_wait_gone "Doc Find String:"
e2e_wait_for "Enter Document Number:"
e2e_keys 2 Enter
e2e_wait_gone "VIEW DOCUMENTS"
e2e_wait_for "Property Address: Alpha lane acreage"

expected="$E2E_DIR/expected"
printf '\377\001\003\00012 Main St\000\032Alpha lane acreage\000\032beta road\000\032' >"$expected"
cmp "$library" "$expected" || e2e_fail "the library file is not what was stored and sorted"

e2e_save_and_leave
e2e_quit_selector
echo "ok"
