# Auto-save with autosave_interval 3: the report is written when the fourth
# screen is drawn and then on every third screen after it.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-nav-autosave-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws"
echo "autosave_interval = 3" >"$ws/menuhost.ini"

saved() { ls "$ws/DATA" 2>/dev/null | grep -qi '^SMITH.LND$'; }
# The save may land a moment after the screen shows the new page.
saved_soon() {
  local i
  for ((i = 0; i < 50; i++)); do saved && return 0; sleep 0.1; done
  return 1
}
page_down_to() {
  e2e_keys PageDown
  e2e_wait_for_code "$1"
  e2e_wait_for "Are these OK <Y/N>? Y"
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
page_down_to B-1-1
page_down_to B-2-1
! saved || e2e_fail "saved before the fourth screen"
page_down_to B-3-1
saved_soon || e2e_fail "not saved on the fourth screen"
rm -f "$ws/DATA/"*
page_down_to C-1-1
page_down_to C-2-1
! saved || e2e_fail "saved again too early"
page_down_to D-1-1
saved_soon || e2e_fail "not saved on the seventh screen"

e2e_keys F3  # answers the prompt on D: leave
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
echo "ok"
