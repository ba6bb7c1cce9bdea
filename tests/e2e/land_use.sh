# The neighbourhood checks on page B: land use over 100 percent shows "Total Land Use Over
# 100%" and keeps the cursor in the land-use block when Enter leaves its last field; corrected
# to exactly 100 the cursor goes on to "LAND USE CHANGE"; a predominant price above its range
# holds the cursor with "Predominant Value Out of Range"; a Poor rating on B-2 colours its
# label, and the comments page B-3 shows its notes.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-land-use-$$"
e2e_setup
ws="$E2E_DIR/workspace"

# The field code now on row 0.
code_shown() { e2e_screen | head -n 1 | cut -d' ' -f1; }
# Waits until row 0 no longer shows the field code $1.
wait_code_gone() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ "$(code_shown)" != "$1" ] && return 0
    sleep 0.05
  done
  e2e_fail "the cursor stayed on $1"
}
# Enter, field after field, until the cursor is on field $1 (at most 20 fields on).
enter_until() {
  local i before
  for ((i = 0; i < 20; i++)); do
    before="$(code_shown)"
    [ "$before" = "$1" ] && return 0
    e2e_keys Enter
    wait_code_gone "$before"
  done
  e2e_fail "no Enter reached $1"
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_jump_to_page b B-1-1
for _ in 1 2 3 4 5 6; do e2e_keys Enter; done
e2e_wait_for_code B-1-19
e2e_enter 55 B-1-20
e2e_enter 35 B-1-21
e2e_enter 15 B-1-22
e2e_wait_for "Total          105%"
e2e_wait_for "Total Land Use Over 100%"
e2e_keys Enter Enter
e2e_wait_for_code B-1-24
e2e_keys Enter
# Held on B-1-24: the code stays and the message with it.
e2e_wait_for_code B-1-24
e2e_wait_for "Total Land Use Over 100%"
e2e_keys PgDn
e2e_wait_for_code B-1-24

e2e_keys Up Up Up
e2e_wait_for_code B-1-21
e2e_keys C-y
e2e_enter 10 B-1-26
e2e_wait_for "Total          100%"
e2e_wait_gone "Total Land Use Over 100%"

# The price range: low 100, high 200, predominant 250.
enter_until B-1-37
e2e_enter 100 B-1-38
e2e_enter 200 B-1-39
e2e_keys -l 250
e2e_keys Enter
e2e_wait_for "Predominant Value Out of Range"
e2e_wait_for_code B-1-39
e2e_keys C-y
e2e_enter 150 B-1-40
e2e_wait_gone "Predominant Value Out of Range"

# A Poor rating for the appeal to market.
e2e_next_screen B-2-1
for _ in 1 2 3 4 5 6 7 8 9 10 11; do e2e_keys Enter; done
e2e_wait_for_code B-2-45
e2e_keys 4
e2e_wait_for "Are these OK <Y/N>? Y"
e2e_row_with_colours 18 | grep -qE '41m *Appeal to Market' || e2e_fail "Appeal to Market is not marked"
e2e_keys Y
e2e_wait_for_code B-3-1
e2e_wait_for "Note Neighborhood Analysis Exceptions"
if e2e_screen | grep -qF "Note Total Land Usage Under 100%"; then e2e_fail "the land use is 100"; fi

# Land use under 100 brings the other note.
e2e_jump_to_page b B-1-1
for _ in 1 2 3 4 5 6; do e2e_keys Enter; done
e2e_wait_for_code B-1-19
e2e_keys C-y
e2e_enter 54.5 B-1-20
e2e_wait_for "Total           99%"
e2e_keys PgDn
e2e_wait_for "Are these OK <Y/N>? Y"
e2e_next_screen B-3-1
e2e_wait_for "Note Total Land Usage Under 100%"
e2e_wait_for "Note Neighborhood Analysis Exceptions"
e2e_save_and_leave
e2e_expect_report_value "$build" "$ws/DATA/SMITH.LND" B-1-25 "  99"
e2e_quit_selector
echo "ok"
