# A bad line in menuhost.ini: menuhost names it and waits for Enter before the form takes
# the screen, so the warning is read; the line keeps its default.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menuhost-settings-warning-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws"
printf '# made by hand\ngross_guideline = 200\n' >"$ws/menuhost.ini"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "menuhost.ini: line 2:"
e2e_wait_for "these lines keep their defaults"
e2e_wait_for "Press Enter to continue:"
! e2e_screen | grep -qF "Land Appraisal Report" || e2e_fail "the form hid the warning"
e2e_keys Enter
e2e_wait_for_code "A-1-1"
e2e_save_and_leave
e2e_quit_selector
echo "ok"
