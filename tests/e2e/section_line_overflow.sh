# Text that a key puts into a full line of the section editor flows on into the paragraph:
# a character typed at the end of a line of 78 characters read from the addendum file goes on
# into a new line with the last word, and the date of Alt-T at the end of the line before
# goes on into that line with the word it joins.  The saved addendum holds every character.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-section-line-overflow-$$"
e2e_setup
ws="$E2E_DIR/workspace"

# The addendum file: version 2, empty-section markers for every section but R (7), which
# holds one line of 78 characters ending its paragraph.
marker='\007\377\377\377\377\000\000\000'
words="aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa"
full="$words bbb"
[ "${#full}" -eq 78 ] || e2e_fail "the line is ${#full} characters long"
mkdir -p "$ws/ADDENDUM"
{
  printf '\002'
  for section in 0 1 2 3 4 5 6; do printf "$marker"; done
  printf "\\$(printf '%03o' $((${#full} + 7)))\\000\\000\\377\\377%s\\000\\001\\000" "$full"
  printf "$marker"
} >"$ws/ADDENDUM/SMITH.LNA"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_open_section r
e2e_wait_addendum_row 14 "$full"
e2e_wait_for "Column: 78"

e2e_keys -l "XY"
e2e_wait_addendum_row 14 "$words"
e2e_wait_addendum_row 15 "bbbXY"
e2e_wait_for "Remaining Lines: 390"

# The date as Alt-T writes it ("%2d/%2d/%2s"), read before and after the key so that a
# midnight in between is seen.
today() { printf '%2d/%2d/%s' "$((10#$(date +%m)))" "$((10#$(date +%d)))" "$(date +%y)"; }
before="$(today)"
e2e_keys Up End M-t
e2e_keys -l "Z"
date_text=""
for ((i = 0; i < 100; i++)); do
  row="$(e2e_addendum_row 15 | sed 's/[_ ]*$//')"
  for d in "$before" "$(today)"; do
    [ "$row" = "aaaa${d}Z bbbXY" ] && date_text="$d" && break 2
  done
  sleep 0.05
done
[ -n "$date_text" ] || e2e_fail "row 15 is '$row'"
e2e_wait_addendum_row 14 "${words% aaaa}"
e2e_wait_addendum_row 15 "aaaa${date_text}Z bbbXY"

e2e_leave_section_and_quit
addendum="$ws/ADDENDUM/SMITH.LNA"
grep -qaF "${words% aaaa}" "$addendum" || e2e_fail "the first line was not saved"
grep -qaF "aaaa${date_text}Z bbbXY" "$addendum" || e2e_fail "the flowed line was not saved"
echo "ok"
