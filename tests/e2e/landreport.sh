#!/bin/bash
# landreport as a user runs it: the field list, a dump and JSON of a report
# file, and refusals with a non-zero exit for files that are not reports;
# values loaded from JSON, and the report printed as text and PDF.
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

# Reports in as JSON, and printed.
printf '{"A-1-1": "F-1", "A-1-3": "1417 Meadowbrook Lane", "B-3-1": "Quiet street."}' |
  "$tool" load NEW.LND
check "load writes a new report" test "$("$tool" dump NEW.LND | grep '^A-1-3	' | cut -f2)" = "1417 Meadowbrook Lane"
cp NEW.LND BEFORE.LND
printf '{"A-1-6": "TOO LONG"}' | "$tool" load NEW.LND 2>err.txt
check "a value longer than its field is refused with 1" test $? -eq 1
check "the refusal names the field" grep -q "^landreport: A-1-6: the value has 8 characters, the field holds 5$" err.txt
check "a refused load leaves the report" cmp -s NEW.LND BEFORE.LND
printf '{"A-1-6": "MO"}' | "$tool" load NEW.LND
check "load changes the named field" test "$("$tool" dump NEW.LND | grep '^A-1-6	' | cut -f2)" = "MO"
check "load keeps the other fields" test "$("$tool" dump NEW.LND | grep '^A-1-1	' | cut -f2)" = "F-1"
"$tool" json NEW.LND | "$tool" load COPY.LND
check "json and load give the same bytes" cmp -s NEW.LND COPY.LND

# Host paths: a new report is written under the name given, small letters and all.
printf '{"A-1-1": "F-2"}' | "$tool" load cb2.lnd
check "a new lower-case name is written as given" test -f cb2.lnd -a ! -e CB2.LND
check "and dumps by that name" test "$("$tool" dump cb2.lnd | grep '^A-1-1	' | cut -f2)" = "F-2"
cp cb2.lnd before.lnd
printf '{"A-1-1": "F-3"}' | "$tool" load CB2.LND 2>err.txt
check "a name another file spells otherwise is refused with 1" test $? -eq 1
check "the refusal names the other file" grep -q "^landreport: CB2.LND: cb2.lnd is there" err.txt
check "and writes nothing" test ! -e CB2.LND -a "$(cmp -s cb2.lnd before.lnd && echo same)" = same

"$tool" text NEW.LND >out.txt
check "text has two pages" test "$(tr -cd '\f' <out.txt | wc -c)" -eq 1
check "text shows the value" grep -q "Property Address: 1417 Meadowbrook Lane" out.txt
"$tool" pdf NEW.LND out.pdf --paper a4
check "pdf has two pages" test "$(pdfinfo out.pdf | awk '/^Pages:/ {print $2}')" = 2
check "pdf is on A4" grep -q "595.276 x 841.89" <(pdfinfo out.pdf)
"$tool" pdf NEW.LND all.pdf --all-pages
check "all pages" test "$(pdfinfo all.pdf | awk '/^Pages:/ {print $2}')" = 25
"$tool" text EMPTY.LND >/dev/null 2>err.txt
check "an empty report has no page to print" test $? -eq 1
"$tool" pdf NEW.LND >/dev/null 2>&1
check "pdf without an output is a usage error" test $? -eq 2
"$tool" pdf NEW.LND x.pdf --paper a5 >/dev/null 2>&1
check "an unknown paper is refused" test $? -eq 2

# A report in a workspace's DATA directory prints with its addendum from ADDENDUM beside it.
mkdir -p ws/DATA ws/ADDENDUM
cp NEW.LND ws/DATA/SMITH.LND
{ printf '\002\007\377\377\377\377\000\000\000'
  printf '\023\377\377\377\377Lot 14 line.\000\001\000'
  for _ in 1 2 3 4 5 6 7; do printf '\007\377\377\377\377\000\000\000'; done; } >ws/ADDENDUM/SMITH.LNA
"$tool" text ws/DATA/SMITH.LND >out.txt
check "the addendum of the workspace prints" grep -q "^ Lot 14 line.$" out.txt
exit $fail
