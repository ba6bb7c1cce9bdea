# Values typed on several pages survive F3 and a new start, and the report
# opens again where it was left: C-1 at its second field.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-nav-values-$$"
e2e_setup
ws="$E2E_DIR/workspace"

code_is() { e2e_wait_for_code "$1"; }

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
code_is A-1-1
e2e_keys F-77 Enter
code_is A-1-2
e2e_keys CT9 Enter
code_is A-1-3
e2e_keys F10
e2e_wait_for "Are these OK <Y/N>? Y"
e2e_keys c
e2e_wait_for "**** SITE ****"
code_is C-1-1
e2e_keys 100x200 Enter
code_is C-1-2
e2e_save_and_leave

e2e_keys SMITH.LND Enter
e2e_wait_for "**** SITE ****"
code_is C-1-2
e2e_screen | grep -qF "Dimensions: 100x200" || e2e_fail "the C value was not kept"
e2e_keys F10
e2e_wait_for "Are these OK <Y/N>? Y"
e2e_keys a
e2e_wait_for "**** SUBJECT ****"
e2e_screen | grep -qF "File Number: F-77" || e2e_fail "the File Number was not kept"
e2e_screen | grep -qF "Census Tract: CT9" || e2e_fail "the Census Tract was not kept"
e2e_save_and_leave
e2e_quit_selector
echo "ok"
