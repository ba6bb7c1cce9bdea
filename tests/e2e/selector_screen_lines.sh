# With the file selector on the screen, the lines the programs leave on the terminal as they
# end (the module's "Loading File Selector...", menuhost's "ended abnormally" note) do not
# pile up over a session: after two rounds through the module, one of them killed, and Esc in
# the selector, the terminal holds none of them.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-selector-screen-lines-$$"
e2e_setup
ws="$E2E_DIR/workspace"

# F3 and Enter in the module: back to the file selector.
leave_to_selector() {
  e2e_keys F3
  e2e_wait_for "Are you sure <Y/N>? Y"
  e2e_keys Enter
  e2e_wait_for "Enter Open  Ins New"
}

e2e_start "env -u MENUHOST_SELECTOR '$build/menuhost' --workspace '$ws'"
e2e_wait_for "File Selector"
e2e_keys IC
e2e_wait_for "New report name:"
e2e_keys smith Enter
e2e_wait_for_code A-1-1
leave_to_selector
e2e_keys Enter
e2e_wait_for_code A-1-1
module="$(e2e_pid_of landform)"
[ -n "$module" ] || e2e_fail "no module process"
kill -KILL "$module"
e2e_wait_for "ended abnormally (signal 9)"
e2e_wait_for "Press Enter to continue:"
e2e_keys Enter
e2e_wait_for "File Selector"
e2e_keys Enter
e2e_wait_for_code A-1-1
leave_to_selector
e2e_keys Escape
code="$(e2e_wait_exit)"
[ "$code" = "0" ] || e2e_fail "menuhost ended with $code"
screen="$(e2e_screen)"
for line in "Loading File Selector..." "ended abnormally"; do
  ! grep -qF -- "$line" <<<"$screen" || e2e_fail "the terminal still shows \"$line\": $screen"
done
echo "ok"
