# Installing as a Linux program: cmake --install puts the five programs in bin/ and FORM.HLP in
# share/landform/, the installed menuhost finds the help file there and the print program and
# the file selector beside itself; cpack makes a Debian package that depends on cairo and the
# DejaVu fonts.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-install-layout-$$"
e2e_setup
prefix="$E2E_DIR/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in landform menuhost picker landprint landreport; do
  [ -x "$prefix/bin/$program" ] || e2e_fail "bin/$program is not installed"
done
[ -f "$prefix/share/landform/FORM.HLP" ] || e2e_fail "share/landform/FORM.HLP is not installed"
[ ! -e "$prefix/bin/FORM.HLP" ] || e2e_fail "the help file went into bin/"

ws="$E2E_DIR/workspace"
e2e_start "LANDFORM_LP=/nonexistent '$prefix/bin/menuhost' --workspace '$ws' T.LND"
e2e_wait_for_code A-1-1
cmp -s "$prefix/share/landform/FORM.HLP" "$ws/PROGRAM/FORM.HLP" ||
  e2e_fail "the workspace did not get the installed help file"
e2e_keys F-7 Enter F1
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-h
e2e_wait_for "HELP - MENU PAGE"
e2e_keys Escape
e2e_wait_for "Please Make a Selection < >"
e2e_keys M-p
e2e_wait_for "Press Enter to return to the report"
[ -s "$ws/PRINT/T.pdf" ] || e2e_fail "the installed print program made no PDF"
e2e_keys Enter
e2e_wait_for_code A-1-2
e2e_save_and_leave
e2e_quit_selector

# The installed menuhost runs the installed file selector beside itself, which lists the report.
e2e_tmux new-session -d -s installed -x 80 -y 25 \
  "env -u MENUHOST_SELECTOR TERM=xterm-256color '$prefix/bin/menuhost' --workspace '$ws'; sleep 30"
e2e_wait_for_on installed "File Selector"
e2e_wait_for_on installed " T.LND"
e2e_tmux send-keys -t installed Escape

if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$E2E_DIR/package" >"$E2E_DIR/cpack.log" 2>&1 ||
    { cat "$E2E_DIR/cpack.log" >&2; e2e_fail "cpack failed"; }
  deb="$(ls "$E2E_DIR"/package/landform_*.deb)"
  depends="$(dpkg-deb -f "$deb" Depends)"
  case "$depends" in *libcairo2*) ;; *) e2e_fail "the package does not depend on cairo: $depends" ;; esac
  case "$depends" in *fonts-dejavu-core*) ;; *) e2e_fail "the package lacks the font: $depends" ;; esac
  contents="$(dpkg-deb -c "$deb")"
  grep -q "./usr/share/landform/FORM.HLP" <<<"$contents" || e2e_fail "the package lacks FORM.HLP"
  grep -q "./usr/bin/landprint" <<<"$contents" || e2e_fail "the package lacks landprint"
  grep -q "./usr/bin/picker" <<<"$contents" || e2e_fail "the package lacks picker"
fi
echo "ok"
