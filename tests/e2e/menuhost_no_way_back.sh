# A hand-off that leaves no command to come back by: after Alt-P the return command starts
# the module again, which ends at once (the report became an old version it cannot read)
# and writes no command lines.  menuhost says so and goes on to the file selector instead
# of ending with no way back to the report (after the program that ran before the module,
# the print program, which cannot read the report either).
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menuhost-no-way-back-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code "A-1-1"
e2e_keys F1
e2e_wait_for "Please Make a Selection"
e2e_keys M-p
e2e_wait_for "Press Enter to return to the report:"
{
  printf 'LFR:\0\0\2'
  head -c 200 /dev/zero
} >"$ws/DATA/SMITH.LND"
e2e_keys Enter
e2e_wait_for "Hit RETURN when ready"
e2e_keys Enter
e2e_wait_for "LANDFORM.EXE left no command to come back to the report."
e2e_wait_for "menuhost: the file selector follows."
# The program that ran before the module, the print program, comes first; it cannot read
# the report either.
e2e_wait_for "Cannot print SMITH.LND"
e2e_keys Enter
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
echo "ok"
