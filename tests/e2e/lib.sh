# Shared helpers of the end-to-end scripts: a tmux server of the script's own
# (tmux -L NAME), an 80x25 window running a program, screen captures and waits.
# Each script sets E2E_SOCKET before using them.

# menuhost asks for report names on one line in these scripts, also in tmux; the scripts of
# the full-screen file selector start menuhost with "env -u MENUHOST_SELECTOR".  (The tmux
# server of a script takes the script's environment.)
export MENUHOST_SELECTOR=line

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

# Starts a command in a detached 80x25 session "main"; its exit code is
# written to $E2E_DIR/exit_code when it ends.
e2e_start() {
  e2e_tmux new-session -d -s main -x 80 -y 25 \
    "env TERM=xterm-256color $*; echo \$? > '$E2E_DIR/exit_code'; sleep 30"
}

# The screen of session "main", or of the session named by $1.
e2e_screen() { e2e_tmux capture-pane -p -t "${1:-main}"; }

# Screen row $1 (from 0) with the terminal's colour sequences, to see what is drawn in which
# colour: with the default colours the message colour is a red background ("41m") and the
# highlight a white one ("47m").
e2e_row_with_colours() { e2e_tmux capture-pane -p -e -t main | sed -n "$(($1 + 1))p"; }

# Waits until the screen shows the text (grep -F); fails after $2 seconds.
e2e_wait_for() { e2e_wait_for_on main "$@"; }

# e2e_wait_for on the session named by $1.
e2e_wait_for_on() {
  local session="$1" text="$2" limit="${3:-10}" i
  for ((i = 0; i < limit * 20; i++)); do
    if e2e_screen "$session" | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  echo "timed out waiting for: $text" >&2
  e2e_screen "$session" >&2
  return 1
}

# Waits until row 0 begins with the field code $1 (the code shown while a field
# is edited or a page is confirmed); fails after $2 seconds.  A screen drawn
# after a key may still show the previous page's prompt, so wait for the code.
e2e_wait_for_code() {
  local code="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    if e2e_screen | head -n 1 | grep -q -- "^$code\( \|$\)"; then return 0; fi
    sleep 0.1
  done
  e2e_screen >&2
  e2e_fail "the field code is not $code"
}

# Types a text into the field under the cursor, presses Enter and waits for the field code $2.
e2e_enter() {
  e2e_keys -l -- "$1"
  e2e_keys Enter
  e2e_wait_for_code "$2"
}

# From F-1-16, the sales price of comparable 1, the worked example of the grid: a sales price of
# 100000 and the adjustments -5000, 10% and 12000; the cursor ends at F-1-25.
e2e_enter_worked_comparable() {
  e2e_enter 100000 F-1-17
  e2e_keys Enter Enter Enter
  e2e_wait_for_code F-1-20
  e2e_enter -5000 F-1-21
  e2e_keys Enter
  e2e_wait_for_code F-1-22
  e2e_enter 10% F-1-23
  e2e_keys Enter
  e2e_wait_for_code F-1-24
  e2e_enter 12000 F-1-25
}

# F10, then the page letter $1 at "Are these OK <Y/N>? Y"; waits for the field code $2.
e2e_jump_to_page() {
  e2e_keys F10
  e2e_wait_for "Are these OK <Y/N>? Y"
  e2e_keys "$1"
  e2e_wait_for_code "$2"
}

# Whether the report file $2, dumped with the landreport of build directory $1, holds the value
# $4 in field $3 (the whole value).  The dump is read whole before it is searched: grep -q
# stopping early in a pipe would end the writer with SIGPIPE, which pipefail counts as failure.
e2e_report_has() {
  local dump
  dump="$("$1/landreport" dump "$2")" || return 1
  grep -qxF -- "$(printf '%s\t%s' "$3" "$4")" <<<"$dump"
}

# Fails unless the report file $2 (dumped with the landreport of build directory $1) holds the
# value $4 in field $3, naming what the field holds instead.
e2e_expect_report_value() {
  e2e_report_has "$1" "$2" "$3" "$4" ||
    e2e_fail "$3 is not '$4': $("$1/landreport" dump "$2" | awk -F'\t' -v c="$3" '$1 == c')"
}

# PgDn to the next screen of the page and N at its "Are these OK <Y/N>? Y": the cursor on
# its first field, whose code is $1.
e2e_next_screen() {
  e2e_keys PgDn
  e2e_wait_for "Are these OK <Y/N>? Y"
  e2e_keys N
  e2e_wait_for_code "$1"
}

# The release of the build in directory $1 (its project version), which menuhost writes into
# the release version file that the module shows.
e2e_release() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"; }

# Waits for the program started by e2e_start to end; prints its exit code.
e2e_wait_exit() {
  local limit="${1:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    if [ -s "$E2E_DIR/exit_code" ]; then cat "$E2E_DIR/exit_code"; return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for the program to end" >&2
  e2e_screen >&2
  return 1
}

e2e_keys() { e2e_tmux send-keys -t main "$@"; }

# Ends the tmux server and waits until it has gone: a client that reaches a server still
# on its way out fails with "server exited unexpectedly" instead of starting a new one.
e2e_stop_server() {
  local i answer
  e2e_tmux kill-server 2>/dev/null || true
  for ((i = 0; i < 100; i++)); do
    answer="$(e2e_tmux ls 2>&1 || true)"
    case "$answer" in *"no server running"* | *"No such file"*) return 0 ;; esac
    sleep 0.05
  done
  e2e_fail "the tmux server did not end"
}

# A zero-terminated text of the host segment file at a byte offset.
e2e_segment_text() {
  local file="$1" offset="$2" size="${3:-126}"
  dd if="$file" bs=1 skip="$offset" count="$size" 2>/dev/null | tr '\0' '\n' | head -n 1
}

# The host segment file of the one menuhost run in workspace $1 (menuhost.PID.seg).
e2e_segment_file() {
  local files=("$1"/menuhost.*.seg)
  [ "${#files[@]}" -eq 1 ] && [ -f "${files[0]}" ] || e2e_fail "not one host segment file in $1"
  echo "${files[0]}"
}

# The process id of the program $1 (menuhost, landform) that the shell of tmux window $2
# (default main) started, directly or through menuhost.
e2e_pid_of() {
  local name="$1" target="${2:-main}" shell menuhost
  shell="$(e2e_tmux display -p -t "$target" '#{pane_pid}')"
  menuhost="$(pgrep -P "$shell" -x menuhost || true)"
  if [ "$name" = menuhost ]; then echo "$menuhost"; else pgrep -P "$menuhost" -x "$name" || true; fi
}

e2e_setup() {
  E2E_DIR="$(mktemp -d)"
  trap e2e_cleanup EXIT
}

# Ends the tmux server and removes the scratch directory on the way out, keeping the script's
# own exit status: a program the server's hang-up ends may still be writing its last save into
# the directory, so the removal is tried again for a while and never fails the script.
e2e_cleanup() {
  local status=$? i
  set +e
  e2e_tmux kill-server 2>/dev/null
  for ((i = 0; i < 50; i++)); do
    rm -rf "$E2E_DIR" 2>/dev/null && [ ! -e "$E2E_DIR" ] && break
    sleep 0.1
  done
  exit "$status"
}

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits until the screen no longer shows the text (grep -F); fails after $2 seconds.
e2e_wait_gone() {
  local text="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    if ! e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "the screen still shows: $text"
}

# Waits until the file exists and holds something; fails after $2 seconds (10 unless told).
e2e_wait_file() {
  local file="$1" limit="${2:-10}" i
  for ((i = 0; i < limit * 10; i++)); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  e2e_fail "no file $file"
}

# F3 in the form, Enter at "Are you sure <Y/N>? Y": saves and waits for the file selector.
e2e_save_and_leave() {
  e2e_keys F3
  e2e_wait_for "Are you sure <Y/N>? Y"
  e2e_keys Enter
  e2e_wait_for "Report name (Enter to quit):"
}

# Enter on an empty report name at the file selector; fails unless menuhost ends with 0.
e2e_quit_selector() {
  local code
  e2e_keys Enter
  code="$(e2e_wait_exit)"
  [ "$code" = "0" ] || e2e_fail "menuhost ended with $code"
}

# Writes a version 5 report file of empty values but the first, saved on page $2
# (sub-screen 0, field 0); $3 is the check byte as a printf escape ('\017'), $4 the first
# value.
e2e_write_report() {
  local file="$1" page="$2" check="$3" first="${4:-}"
  {
    printf 'LFR:\0\0\5'
    head -c 11 /dev/zero
    printf '%s\0\0' "$page"
    head -c 106 /dev/zero
    printf "$check\\032"
    printf '%s' "$first"
    head -c 623 /dev/zero
  } >"$file"
}

# Starts menuhost ($build) on SMITH.LND of the workspace $ws: an empty report whose saved
# position is page $1, sub-screen 0, field 0 (a page after J, so that it opens on the menu
# page); waits for the menu page.
e2e_start_on_menu_page() {
  e2e_write_report "$ws/DATA/SMITH.LND" "$1" '\0'
  e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
  e2e_wait_for "Please Make a Selection < >"
}

# From a form page: the menu page, Alt-A and the addendum section of key $1 (r, a, 1 ...);
# waits for the section editor.
e2e_open_section() {
  e2e_keys F1
  e2e_wait_for "Please Make a Selection < >"
  e2e_keys M-a
  e2e_wait_for "ADDENDUM WRITER SECTIONS"
  e2e_keys "$1" Enter
  e2e_wait_for "Remaining Lines:"
}

# From the section editor opened by e2e_open_section: back through the sections menu and
# the menu page (F3 saves) to the one-line file selector.
e2e_leave_section() {
  e2e_keys F3
  e2e_wait_for "ADDENDUM WRITER SECTIONS"
  e2e_keys Escape
  e2e_wait_gone "ADDENDUM WRITER SECTIONS"
  e2e_keys F3
  e2e_wait_for "Report name (Enter to quit):"
}

# e2e_leave_section, and Enter ends the file selector.
e2e_leave_section_and_quit() {
  e2e_leave_section
  e2e_quit_selector
}

# Text row $1 (14 to 23) of the addendum window, columns 1 to 78 (counted in characters: the
# frame is drawn in UTF-8), as shown.
e2e_addendum_row() {
  local line
  line="$(e2e_screen | sed -n "$(($1 + 1))p")"
  LC_ALL=C.UTF-8 bash -c 'printf "%s\n" "${1:1:78}"' _ "$line"
}

# Waits until text row $1 of the addendum window reads $2: with its trailing blanks and
# underscores cut, or, with $3 "exact", followed by nothing but blanks; fails after 5 seconds.
e2e_wait_addendum_row() {
  local row="$1" want="$2" mode="${3:-}" shown="" i
  [ "$mode" = exact ] && want="$(printf '%-78s' "$want")"
  for ((i = 0; i < 100; i++)); do
    shown="$(e2e_addendum_row "$row")"
    [ "$mode" = exact ] || shown="$(printf '%s\n' "$shown" | sed 's/[_ ]*$//')"
    [ "$shown" = "$want" ] && return 0
    sleep 0.05
  done
  e2e_screen >&2
  e2e_fail "row $row is not '$want' but '$shown'"
}

# From here on, what the program sends to the terminal of session "main" is kept in
# $E2E_DIR/output, so that its bells can be counted (a refused key beeps; the screen may
# not change).
e2e_watch_output() {
  : >"$E2E_DIR/output"
  e2e_tmux pipe-pane -o -t main "cat >> '$E2E_DIR/output'"
}

# The bells sent since e2e_watch_output.
e2e_bells() { tr -cd '\a' <"$E2E_DIR/output" | wc -c; }

# Waits until at least $1 bells have been sent; fails after 10 seconds.
e2e_wait_for_bells() {
  local want="$1" i
  for ((i = 0; i < 100; i++)); do
    [ "$(e2e_bells)" -ge "$want" ] && return 0
    sleep 0.1
  done
  e2e_fail "$(e2e_bells) beeps instead of $want"
}

# Prints the command that runs a command in a mount namespace of its own ("unshare -m" as
# root, "unshare -rm" in a user namespace); says it is skipped and fails where neither
# is allowed (the caller exits 77).
e2e_mount_namespace() {
  if unshare -m true 2>/dev/null; then
    echo "unshare -m"
  elif unshare -rm true 2>/dev/null; then
    echo "unshare -rm"
  else
    echo "skipped: no mount namespace may be made here" >&2
    return 1
  fi
}

# Sets E2E_NS to the command that runs a command in a mount namespace of its own (see
# e2e_mount_namespace) in which the directory $1 can be bound read-only; ends the script with 77
# (skipped) where that is not allowed.
e2e_need_read_only_bind() {
  E2E_NS="$(e2e_mount_namespace)" || exit 77
  $E2E_NS sh -c "mount --bind '$1' '$1' && mount -o remount,bind,ro '$1'" 2>/dev/null || {
    echo "skipped: $1 may not be bound read-only here"
    exit 77
  }
}

# Starts, in session "main" and in the namespace of e2e_need_read_only_bind, a pane that binds
# the directory $1 read-only, writes "read-only" into $E2E_DIR/mount.txt if writing into $1
# then fails, and runs the command $2 as e2e_start does.
e2e_start_read_only() {
  printf '%s\n' "mount --bind '$1' '$1' && mount -o remount,bind,ro '$1' || exit 1" \
    "touch '$1/PROBE' 2>/dev/null || echo read-only > '$E2E_DIR/mount.txt'" \
    "env TERM=xterm-256color $2" "echo \$? > '$E2E_DIR/exit_code'" "sleep 30" >"$E2E_DIR/pane.sh"
  e2e_tmux new-session -d -s main -x 80 -y 25 "$E2E_NS sh '$E2E_DIR/pane.sh'"
}

# The empty-section marker of an addendum file, as a printf format.
E2E_EMPTY_SECTION='\007\377\377\377\377\000\000\000'

# Writes the addendum file $1 (version 2) in which every section but R holds its empty-section
# marker and R holds the one-line paragraphs "Paragraph 1." to "Paragraph 392.": loaded, the
# nine sections use every line of the pool ("Remaining Lines:   0").  Further arguments, each
# an octal flags byte, a colon and a text ("020:..." a ruler line, "001:..." a paragraph's end),
# are R's first lines, in place of as many of the paragraphs at its end.
e2e_write_full_addendum() {
  local file="$1" marker="$E2E_EMPTY_SECTION" n text next flags last LC_ALL=C
  shift
  last=$((392 - $#))
  mkdir -p "$(dirname "$file")"
  {
    printf '\002'
    for n in 0 1 2 3 4 5 6; do printf "$marker"; done
    for text in "$@"; do
      flags="${text%%:*}"
      text="${text#*:}"
      printf "\\$(printf '%03o' $((${#text} + 7)))\\000\\000\\000\\000%s\\000\\$flags\\000" "$text"
    done
    for ((n = 1; n <= last; n++)); do
      text="Paragraph $n."
      next='\000\000'
      ((n < last)) || next='\377\377'
      printf "\\$(printf '%03o' $((${#text} + 7)))\\000\\000$next%s\\000\\001\\000" "$text"
    done
    printf "$marker"
  } >"$file"
}

# From the first page of a report whose addendum is full: types the comment $3 into the site
# comments C-2-12 (shown as "COMMENTS: $4"), where Alt-A keeps it in the field with a beep and
# "Addendum Full: Text Kept in Field" without opening the addendum window; F2 then saves the
# report $2 (in the data directory), which holds the comment.  $1 is the build directory.
e2e_site_comments_kept_in_field() {
  local bells i
  e2e_keys F1
  e2e_wait_for "Please Make a Selection < >"
  e2e_keys C
  e2e_wait_for_code C-1-1
  e2e_next_screen C-2-1
  for i in $(seq 11); do e2e_keys Enter; done
  e2e_wait_for_code C-2-12
  e2e_keys -l "$3"
  e2e_wait_for "COMMENTS: $4"
  bells="$(e2e_bells)"
  e2e_keys M-a
  e2e_wait_for "Addendum Full: Text Kept in Field"
  e2e_wait_for_bells $((bells + 1))
  ! e2e_screen | grep -qF "RETURN TO FORM" || e2e_fail "the addendum window opened"
  e2e_keys x
  e2e_wait_gone "Addendum Full"
  e2e_wait_for "COMMENTS: $4"
  ! e2e_screen | grep -qF "See Attached Addendum." || e2e_fail "the field took the note"
  e2e_keys F2
  e2e_wait_file "$2"
  e2e_expect_report_value "$1" "$2" C-2-12 "$3"
}
