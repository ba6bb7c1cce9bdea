# landform started without the loader: "MUST RUN WITH MENUHOST", the wait for
# RETURN, the message left on the restored terminal, exit code 1.  Without a
# terminal it refuses at once.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-landform-alone-$$"
e2e_setup

e2e_start "env -u MENUHOST_SEGMENT '$build/landform' SMITH.LND"
e2e_wait_for "MUST RUN WITH MENUHOST"
e2e_wait_for "Hit RETURN when ready"
e2e_keys x
sleep 0.3
[ ! -s "$E2E_DIR/exit_code" ] || e2e_fail "ended before RETURN"
e2e_keys Enter
code="$(e2e_wait_exit)"
[ "$code" = "1" ] || e2e_fail "landform ended with $code"
e2e_screen | grep -qF "MUST RUN WITH MENUHOST" || e2e_fail "message not left on the terminal"

set +e
"$build/landform" SMITH.LND </dev/null >"$E2E_DIR/out" 2>&1
code=$?
set -e
[ "$code" = "1" ] || e2e_fail "without a terminal landform ended with $code"
grep -qF "landform needs a terminal" "$E2E_DIR/out" || e2e_fail "no message without a terminal"
echo "ok"
