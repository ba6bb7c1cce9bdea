# Quick entries on page F: "==" copies the subject column into comparable 1 (and recomputes
# it), the key letter G becomes "Good", and "Inferior" puts "+" before the adjustment typed
# next.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-grid-quick-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page e E-1-1
e2e_enter "12 Main St" E-1-2
e2e_keys Enter
e2e_wait_for_code E-1-3
e2e_enter 150000 E-1-4
e2e_keys Enter Enter Enter
e2e_wait_for_code E-1-7
e2e_enter Suburban E-1-8
e2e_jump_to_page f F-1-13
e2e_enter "==" F-1-14
e2e_wait_for "12 Main St___│12 Main St"
e2e_wait_for "\$      150000│N/A       \$    150000"
e2e_wait_for "Suburban_____│Suburban"
e2e_wait_for "\$      150000│_____%_____%\$  150000"

for ((i = 14; i < 25; i++)); do e2e_keys Enter; done
e2e_wait_for_code F-1-25
e2e_keys C-y
e2e_enter g F-1-26
e2e_wait_for "Suburban_____│Good_________"
e2e_keys Enter
e2e_wait_for_code F-1-27
e2e_enter Inferior F-1-28
e2e_wait_for "Inferior_____ +"
e2e_enter 3000 F-1-29
e2e_wait_for "Inferior_____   +3000"
e2e_wait_for "NET \$    3000"
e2e_wait_for "\$  153000"
e2e_save_and_leave
e2e_quit_selector
echo "ok"
