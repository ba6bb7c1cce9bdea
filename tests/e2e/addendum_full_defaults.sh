# A full addendum whose site comments section holds only its default text: Alt-A on the site
# comments C-2-12 finds no line left to type into after the default text, keeps the comment in
# the field with a beep and "Addendum Full: Text Kept in Field", and the saved report holds it.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-addendum-full-defaults-$$"
e2e_setup
ws="$E2E_DIR/workspace"

e2e_write_full_addendum "$ws/ADDENDUM/SMITH.LNA"
# The defaults addendum: the site comments (section 3) hold one line, the others are empty.
marker="$E2E_EMPTY_SECTION"
text="The site is typical of the area."
mkdir -p "$ws/DEFAULTS"
{
  printf '\002'
  for section in 0 1 2; do printf "$marker"; done
  printf "\\$(printf '%03o' $((${#text} + 7)))\\377\\377\\377\\377%s\\000\\001\\000" "$text"
  for section in 4 5 6 7 8; do printf "$marker"; done
} >"$ws/DEFAULTS/DEFAULTS.LNA"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for "**** SUBJECT ****"
e2e_watch_output

e2e_site_comments_kept_in_field "$build" "$ws/DATA/SMITH.LND" "Level." "Level."
echo "ok"
