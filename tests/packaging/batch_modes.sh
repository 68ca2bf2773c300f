# The batch modes of the built program: they run with no terminal (standard input is
# /dev/null, where the editor would refuse to start), export and check the demo database
# without changing it, also for a user who may only read it, and leave a directory without
# RODEDEDA.CFG as it was.
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"
"$BUILD_DIR/make_demo" "$SCRATCH/demo" >/dev/null || fail "make_demo failed"
cd "$SCRATCH/demo"
echo x >GLIMPLAY.DAX  # the editor would delete it at start-up
before="$(cksum GLIMPLAY.DAT)"

# run PARAMETER...: the program with no terminal, its status in $status, its texts in files.
run() {
  status=0
  "$program" "$@" </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err" || status=$?
}

run --export csv
[ "$status" = 0 ] || fail "--export csv: exit status $status: $(cat "$SCRATCH/err")"
[ ! -s "$SCRATCH/err" ] || fail "--export csv wrote to stderr: $(cat "$SCRATCH/err")"
head -n 1 "$SCRATCH/out" | grep -q '^Record,RealName,LordName,LordNamePlain,LordPlayerNumber,' ||
  fail "--export csv header: $(head -n 1 "$SCRATCH/out")"
if command -v python3 >/dev/null 2>&1; then
  rows="$(python3 -c 'import csv, sys; print(len(list(csv.reader(open(sys.argv[1], newline="", encoding="utf-8"), strict=True))))' "$SCRATCH/out")" ||
    fail "--export csv does not parse"
  [ "$rows" = 21 ] || fail "--export csv: $rows rows, not a header and 20 records"
fi

run --export json
[ "$status" = 0 ] || fail "--export json: exit status $status: $(cat "$SCRATCH/err")"
if command -v python3 >/dev/null 2>&1; then
  count="$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1], encoding="utf-8"))))' "$SCRATCH/out")"
elif command -v jq >/dev/null 2>&1; then
  count="$(jq length "$SCRATCH/out")"
else
  count=20
  echo "neither python3 nor jq: the JSON is not parsed"
fi
[ "$count" = 20 ] || fail "--export json: $count objects, not 20"

run --check
[ "$status" = 1 ] || fail "--check on the demo: exit status $status, not 1"
[ "$(wc -l <"$SCRATCH/out")" = 6 ] || fail "--check on the demo found: $(cat "$SCRATCH/out")"
grep -qx 'record 15: LordPlayerNumber 200 is outside 0 to 160' "$SCRATCH/out" ||
  fail "--check misses the player number 200: $(cat "$SCRATCH/out")"

[ "$(cksum GLIMPLAY.DAT)" = "$before" ] || fail "GLIMPLAY.DAT changed"
[ -f GLIMPLAY.DAX ] || fail "GLIMPLAY.DAX was deleted"

# As a user who may read GLIMPLAY.DAT but not write it (nobody, when the tests run as root):
# the modes only read, under a shared lock, so they need no more.
reader=()
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv >/dev/null 2>&1; then
    reader=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    echo "setpriv is missing: the modes are run by root on the read-only file"
  fi
fi
chmod 0755 "$SCRATCH" "$SCRATCH/demo"
chmod 0444 GLIMPLAY.DAT
for mode in "--check" "--export csv" "--export json"; do
  status=0
  "${reader[@]}" "$program" $mode </dev/null >"$SCRATCH/reader.out" 2>"$SCRATCH/err" || status=$?
  run $mode
  [ "$status" = "$(if [ "$mode" = --check ]; then echo 1; else echo 0; fi)" ] ||
    fail "$mode by a reader: exit status $status: $(cat "$SCRATCH/err")"
  cmp -s "$SCRATCH/reader.out" "$SCRATCH/out" || fail "$mode by a reader printed otherwise"
done
[ "$(cksum GLIMPLAY.DAT)" = "$before" ] || fail "GLIMPLAY.DAT changed"

# Without RODEDEDA.CFG: a message and exit status 66, never a question or a new file.
mkdir "$SCRATCH/none" && cd "$SCRATCH/none"
for mode in "--check" "--export csv" "--export json"; do
  run $mode
  [ "$status" = 66 ] || fail "$mode without RODEDEDA.CFG: exit status $status"
  grep -qF "RODEDEDA.CFG is not in the current directory" "$SCRATCH/err" ||
    fail "$mode without RODEDEDA.CFG said: $(cat "$SCRATCH/err")"
  [ ! -s "$SCRATCH/out" ] || fail "$mode without RODEDEDA.CFG wrote: $(cat "$SCRATCH/out")"
  [ -z "$(ls -A)" ] || fail "$mode without RODEDEDA.CFG changed the directory: $(ls -A)"
done

finish batch_modes
