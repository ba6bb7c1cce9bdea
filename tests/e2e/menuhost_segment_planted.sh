# Whatever is planted at a run's host segment name (menuhost.PID.seg) is refused and left as
# it is: a link's target is never written, a FIFO never hangs menuhost.  The file of a run
# that has ended is cleared away at the next start.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-menuhost-segment-planted-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws"
printf 'keep me' >"$E2E_DIR/target"

# The shell plants at its own pid, then becomes menuhost (exec keeps the pid).
for plant in "ln -s '$E2E_DIR/target'" "mkfifo"; do
  rm -f "$E2E_DIR/exit_code"
  e2e_start "bash -c '$plant \"$ws/menuhost.\$\$.seg\"; exec \"$build/menuhost\" --workspace \"$ws\" SMITH.LND'"
  code="$(e2e_wait_exit)"
  [ "$code" = "1" ] || e2e_fail "menuhost ended with $code beside a planted $plant"
  e2e_wait_for "the name of the host segment is taken"
  e2e_wait_for "menuhost: remove it and start again"
  [ "$(cat "$E2E_DIR/target")" = "keep me" ] || e2e_fail "the link's target was written"
  [ ! -e "$ws/DATA/SMITH.LND" ] || e2e_fail "the module ran"
  rm -f "$ws"/menuhost.*.seg
  e2e_stop_server
done

# A file left by a run that ended without removing it (SIGKILL) goes at the next start.
sh -c 'exit 0' &
ended=$!
wait "$ended"
head -c 2048 /dev/zero >"$ws/menuhost.$ended.seg"
rm -f "$E2E_DIR/exit_code"
e2e_start "'$build/menuhost' --workspace '$ws'"
e2e_wait_for "Report name (Enter to quit):"
[ ! -e "$ws/menuhost.$ended.seg" ] || e2e_fail "the ended run's file is still there"
e2e_segment_file "$ws" >/dev/null
e2e_quit_selector
echo "ok"
