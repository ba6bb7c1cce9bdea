#!/bin/bash
# landreport as a user runs it: the field list, a dump and JSON of a report
# file, and refusals with a non-zero exit for files that are not reports.
# Arguments: BUILD_DIR SOURCE_DIR.
set -u
build=$1
tool="$build/landreport"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
check() {  # description, then the test command
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; fail=1; fi
}

check "fields prints 623 lines" test "$("$tool" fields | wc -l)" -eq 623
check "fields lines have 13 columns" test "$("$tool" fields | awk -F'\t' 'NF != 13' | wc -l)" -eq 0

printf '"Lot Size",12,NUMBER,2\r\n' >LAND.FRM
check "fields apply the custom page" test "$("$tool" fields | grep '^U-1-1	' | cut -f5,8,9,11)" = "Lot Size	12	5	2"
rm LAND.FRM

# An all-empty report: the header, the marker and 623 zero bytes.
{ printf 'LFR:\0\0\5'; head -c 121 /dev/zero; printf '\032'; head -c 623 /dev/zero; } >EMPTY.LND
check "empty report is 752 bytes" test "$(stat -c %s EMPTY.LND)" -eq 752
check "dump of an empty report" test "$("$tool" dump EMPTY.LND | wc -l)" -eq 624
check "dump header line" test "$("$tool" dump EMPTY.LND | head -1 | cut -c1-11)" = "# version 5"
check "dump names U-1-20 last" test "$("$tool" dump EMPTY.LND | tail -1)" = "U-1-20	"
if command -v python3 >/dev/null; then
  check "json parses with 624 keys" test "$("$tool" json EMPTY.LND | python3 -c 'import json,sys; print(len(json.load(sys.stdin)))')" = 624
fi

echo "just some text" >NOTES.TXT
"$tool" dump NOTES.TXT >out.txt 2>err.txt
check "text file refused" test $? -ne 0
check "refusal says why" grep -q "too short" err.txt
check "nothing on stdout for a refusal" test ! -s out.txt
"$tool" json missing.lnd >/dev/null 2>&1
check "missing file refused" test $? -ne 0
"$tool" >/dev/null 2>&1
check "no command is a usage error" test $? -eq 2
"$tool" dump >/dev/null 2>&1
check "dump without a file is a usage error" test $? -eq 2
exit $fail
