# landreport load and a report open in the module: the load is refused ("Report in use by
# another program", exit 1) and the file left as it was, so the module's save cannot
# overwrite it; once the module has ended the load goes through and the module shows it.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-landreport-in-use-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' JONES.LND"
e2e_wait_for_code A-1-1
e2e_keys "2024-002" Enter
e2e_wait_for_code A-1-2
e2e_keys "OLD" F2
e2e_wait_file "$ws/DATA/JONES.LND"
e2e_wait_for "Census Tract: OLD"
cp "$ws/DATA/JONES.LND" "$E2E_DIR/saved"

status=0
echo '{"A-1-2": "LOADED"}' | "$build/landreport" load "$ws/DATA/JONES.LND" 2>"$E2E_DIR/err" ||
  status=$?
[ "$status" = 1 ] || e2e_fail "a load into a report in use ended with $status"
grep -qF "Report in use by another program" "$E2E_DIR/err" ||
  e2e_fail "the refusal does not say the report is in use: $(cat "$E2E_DIR/err")"
cmp -s "$ws/DATA/JONES.LND" "$E2E_DIR/saved" || e2e_fail "the refused load changed the report"

e2e_save_and_leave
e2e_expect_report_value "$build" "$ws/DATA/JONES.LND" A-1-2 OLD
echo '{"A-1-2": "LOADED"}' | "$build/landreport" load "$ws/DATA/JONES.LND" ||
  e2e_fail "the load after the module ended failed"
e2e_keys JONES.LND Enter
e2e_wait_for "Census Tract: LOADED"
e2e_keys F3
e2e_wait_for "Are you sure <Y/N>? Y"
e2e_keys Enter
e2e_wait_for "Report name (Enter to quit):"
e2e_expect_report_value "$build" "$ws/DATA/JONES.LND" A-1-2 LOADED
e2e_quit_selector
echo "ok"
