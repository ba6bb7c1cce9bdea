# A report left on a page of the second set (R) opens on the menu page; the
# same report started with "create" opens at page A.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-nav-resume-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/DATA"

e2e_start_on_menu_page R
e2e_keys F3
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector

rm -f "$E2E_DIR/exit_code"
e2e_stop_server
e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND create"
e2e_wait_for "**** SUBJECT ****"
e2e_save_and_leave
e2e_quit_selector
echo "ok"
