# The release of this build, which menuhost writes into the release version file beside the
# module on first use, on the menu page's border and on the diagnostic screen (Alt-T).
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-release-version-$$"
e2e_setup
ws="$E2E_DIR/workspace"
release="$(e2e_release "$build")"
[ -n "$release" ] || e2e_fail "no project version in the build"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
[ -f "$ws/PROGRAM/LND_MAP.FMI" ] || e2e_fail "no release version file in PROGRAM/"
e2e_keys F1
e2e_wait_for "Please Make a Selection"
e2e_screen | sed -n 24p | grep -qF -- "$release" || e2e_fail "the menu page does not show $release"
e2e_screen | grep -qF "1.63.??" && e2e_fail "the menu page shows the default release"
e2e_keys M-t
e2e_wait_for "Release version: $release"
e2e_keys x
e2e_wait_for "Please Make a Selection"
e2e_keys F3  # from the menu page the module leaves at once
e2e_wait_for "Report name (Enter to quit):"
e2e_quit_selector
echo "ok"
