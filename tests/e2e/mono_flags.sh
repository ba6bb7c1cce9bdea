# With NO_COLOR the screen is monochrome, and what the colours told apart still stands out:
# on page F an adjustment beyond the line guideline (12000 of a sales price of 100000) is in
# reverse video, where an adjustment within it (10000) is only bold like any value, and page
# I's "Note Adjustments Outside Guidelines" is in reverse video too.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-mono-flags-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_start "NO_COLOR=1 '$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page f F-1-13
e2e_keys Enter Enter Enter
e2e_wait_for_code F-1-16
e2e_enter 100000 F-1-17
e2e_keys Enter Enter Enter Enter Enter
e2e_wait_for_code F-1-22
e2e_enter 10% F-1-23
e2e_keys Enter
e2e_wait_for_code F-1-24
e2e_enter 12000 F-1-25
e2e_wait_for "NET \$   22000"

# The style before a value: the last SGR sequence in front of it on its row.
style_before() { e2e_row_with_colours "$1" | grep -oE $'\e\\[[0-9;]*m *'"$2" | head -n 1; }
flagged="$(style_before 12 12000)"
plain="$(style_before 11 10000)"
[[ "$flagged" == *$'\e[1;7m'* ]] || e2e_fail "12000 is not in reverse video: $(cat -v <<<"$flagged")"
[[ "$plain" == *$'\e[1m'* ]] || e2e_fail "10000 is not plain bold: $(cat -v <<<"$plain")"
# Nothing of the screen is in colour.
! e2e_tmux capture-pane -p -e -t main | grep -qE $'\e\\[[0-9;]*(3|4|9|10)[0-7]m' ||
  e2e_fail "a colour is drawn"

e2e_jump_to_page i I-1-1
e2e_wait_for "Note Adjustments Outside Guidelines"
row="$(e2e_screen | grep -n "Note Adjustments Outside Guidelines" | cut -d: -f1)"
note="$(style_before $((row - 1)) "Note Adjustments")"
[[ "$note" == *$'\e[1;7m'* ]] || e2e_fail "the note is not in reverse video: $(cat -v <<<"$note")"
e2e_save_and_leave
e2e_quit_selector
echo "ok"
