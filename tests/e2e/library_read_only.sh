# A field's library file that cannot be opened for writing (read-only): storing into it ends the
# module with "write_doc - ERROR #5" and "Hit RETURN when ready"; the report is saved first with
# what was typed, and the library file is left as it was.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-library-ro-$$"
e2e_setup
ws="$E2E_DIR/workspace"
library="$ws/LIBRARY/A-1-3.LND"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_keys Enter Enter
e2e_wait_for_code A-1-3
e2e_keys -l "Oak Lane"
e2e_keys F6 F6 F6
e2e_wait_for "<Doc saved as 1>"
cp "$library" "$E2E_DIR/before"
chmod a-w "$library"

e2e_keys C-y
e2e_wait_for "Property Address: ____"
e2e_keys -l "12 Main St"
e2e_keys F6 F6 F6
e2e_wait_for "write_doc - ERROR #5"
e2e_wait_for "Hit RETURN when ready"
e2e_keys Enter
e2e_wait_for "Report name (Enter to quit):"

e2e_expect_report_value "$build" "$ws/DATA/SMITH.LND" A-1-3 "12 Main St"
cmp "$library" "$E2E_DIR/before" || e2e_fail "the read-only library file changed"
[ ! -e "${library%?}\$" ] || e2e_fail "a temporary library file was left behind"
e2e_quit_selector
echo "ok"
