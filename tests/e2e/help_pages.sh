# Alt-H through the real program opens the help of the field under the cursor: a text field
# and a group of check boxes off the grid both show page 0, which explains text fields and
# check boxes, PgDn turns to page 1 and any other key gives the page back; a field of the
# sales grid shows page 2.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-help-pages-$$"
e2e_setup
ws="$E2E_DIR/workspace"

# Alt-H, the help page titled $1 ("... Page N"), then Esc back to the field code $2.
help_shows() {
  e2e_keys M-h
  e2e_wait_for "$1"
  e2e_keys Escape
  e2e_wait_for_code "$2"
}

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"

# A-1-1, a text field: page 0, and PgDn the further keys of the fields on page 1.
e2e_wait_for_code A-1-1
e2e_keys M-h
e2e_wait_for "HELP - TEXT FIELDS AND CHECK BOXES"
e2e_wait_for "Page 0"
e2e_wait_for "Alt-A       addendum section (ADDEND)"
e2e_keys PgDn
e2e_wait_for "HELP - MORE KEYS OF THE FIELDS"
e2e_wait_for "Page 1"
e2e_keys Escape
e2e_wait_for "**** SUBJECT ****"
e2e_wait_for_code A-1-1

# B-1-1, the "LOCATION" check boxes: the same page 0.
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys B
e2e_wait_for "**** NEIGHBORHOOD ****"
e2e_wait_for_code B-1-1
help_shows "HELP - TEXT FIELDS AND CHECK BOXES" B-1-1

# E-1-1, the subject's column of the sales grid: page 2.
e2e_keys F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys E
e2e_wait_for_code E-1-1
help_shows "HELP - SALES COMPARISON GRID" E-1-1

e2e_save_and_leave
e2e_quit_selector
echo "ok"
