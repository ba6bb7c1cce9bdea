# A directory named LAND.FRM in the program directory does not hide CUSTOM.FRM: page U
# shows the labels of CUSTOM.FRM.
set -euo pipefail
build="$1"
source="$2"
source "$source/tests/e2e/lib.sh"
E2E_SOCKET="e2e-custom-page-dir-$$"
e2e_setup
ws="$E2E_DIR/workspace"
mkdir -p "$ws/PROGRAM/LAND.FRM"
printf '"Corner Lot"\r\n' >"$ws/PROGRAM/CUSTOM.FRM"

e2e_start "'$build/menuhost' --workspace '$ws' SMITH.LND"
e2e_wait_for_code A-1-1
e2e_keys F1
e2e_wait_for "Please Make a Selection"
e2e_keys U
e2e_wait_for_code U-1-1
e2e_wait_for "*** CUSTOM ***"
e2e_wait_for "Corner Lot"
echo "ok"
