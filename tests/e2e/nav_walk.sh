# The walk through a new report: A to J with F10 and Enter at each "Are these
# OK <Y/N>? Y" ends on the menu page; PgDn pages through B 1 to 3 with their
# field codes; "R" from the menu page and PgDn through R 1 to 6 come back to
# the menu page; F3 there leaves for the file selector.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-nav-walk-$$"
e2e_setup
ws="$E2E_DIR/workspace"

prompt_gone() {
  local i
  for ((i = 0; i < 100; i++)); do
    if ! e2e_screen | tail -n 1 | grep -qF "Are these OK"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "the prompt stayed"
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
titles=("SUBJECT" "NEIGHBORHOOD" "NEIGHBORHOOD" "NEIGHBORHOOD" "SITE" "SITE"
  "SALES COMPARISON ITEM LABELS" "SALES COMPARISON ANALYSIS" "SALES COMPARISON ANALYSIS"
  "SALES COMPARISON ANALYSIS" "SALES COMPARISON ANALYSIS" "COMMENTS ON SALES COMPARISON"
  "FINAL RECONCILIATION")
for title in "${titles[@]}"; do
  e2e_wait_for "**** $title ****"
  e2e_keys F10
  e2e_wait_for "Are these OK <Y/N>? Y"
  e2e_keys Enter
  prompt_gone
done
e2e_wait_for "Please Make a Selection < >"
e2e_wait_for "U. Custom"
# The release of this build, from the release version file menuhost writes.
release="$(e2e_release "$build")"
e2e_screen | sed -n 24p | grep -qF -- "$release" || e2e_fail "no release version on the menu page"

# Back to A from the menu page, then PgDn through B.
e2e_keys a
e2e_wait_for "**** SUBJECT ****"
for n in 1 2 3; do
  e2e_keys PageDown
  e2e_wait_for_code "B-$n-1"
  e2e_wait_for "Are these OK <Y/N>? Y"
  e2e_screen | grep -qF "**** NEIGHBORHOOD ****" || e2e_fail "B-$n-1 is not the neighbourhood page"
done
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"

# R and its six screens from the menu page.
e2e_keys r
e2e_wait_for "**** ADDITIONAL COMMENTS ****"
for n in 2 3 4 5 6; do
  e2e_keys PageDown
  e2e_wait_for_code "R-$n-1"
  e2e_wait_for "Are these OK <Y/N>? Y"
done
e2e_keys PageDown
e2e_wait_for "Please Make a Selection < >"

e2e_keys F3
e2e_wait_for "Report name (Enter to quit):"
ls "$ws/DATA" | grep -qi '^SMITH.LND$' || e2e_fail "the report was not saved"
e2e_quit_selector
echo "ok"
