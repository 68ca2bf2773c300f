# The command line of the built program, run with no terminal: for each parameter list its
# exit status, what it prints, and a fingerprint of the directories around it (names, sizes,
# modes, times and contents), which no refusal, answer or batch mode may change.
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"
tree="$SCRATCH/tree"
"$BUILD_DIR/make_demo" "$tree/demo" >/dev/null || fail "make_demo failed"
echo x >"$tree/demo/GLIMPLAY.DAX"  # the editor would delete it at start-up
mkdir "$tree/empty" "$tree/wrong"
printf 'demo\r\n' >"$tree/wrong/RODEDEDA.CFG"  # relative, and without its final /

fingerprint() {
  find "$tree" -printf '%p %s %m %T@\n' | sort
  find "$tree" -type f -exec cksum {} + | sort
}
before="$(fingerprint)"

# check STATUS OUT ERR DIR PARAMETER...: run in $tree/DIR; standard output must hold OUT and
# standard error ERR (fixed texts; "-" for empty), and the tree must be as it was.
check() {
  local want="$1" out="$2" err="$3" dir="$4" status=0
  shift 4
  local shown="rodededa $*"
  (cd "$tree/$dir" && "$program" "$@" </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err") || status=$?
  [ "$status" = "$want" ] || fail "$shown (in $dir): exit status $status, not $want"
  if [ "$out" = - ]; then
    [ ! -s "$SCRATCH/out" ] || fail "$shown: printed $(head -c 200 "$SCRATCH/out")"
  else
    grep -qF -- "$out" "$SCRATCH/out" || fail "$shown: no '$out' in $(head -c 200 "$SCRATCH/out")"
  fi
  if [ "$err" = - ]; then
    [ ! -s "$SCRATCH/err" ] || fail "$shown: said $(cat "$SCRATCH/err")"
  else
    grep -qF -- "$err" "$SCRATCH/err" || fail "$shown: no '$err' in $(cat "$SCRATCH/err")"
  fi
  [ "$(fingerprint)" = "$before" ] || fail "$shown: the directory changed"
}

usage="Usage: rodededa"
try="(try 'rodededa --help')"
check 0 "$usage" - demo -h
check 0 "$usage" - demo --help
check 0 "$usage" - demo --help /DEBUG
check 0 "$usage" - demo -C /nonexistent --help
check 0 "$usage" - demo -V -h
check 0 "rodededa $VERSION" - demo -V
check 0 "rodededa $VERSION" - demo --version
check 64 - "rodededa: unknown option '-x' $try" demo -x
check 64 - "unknown option '--hepl'" demo --hepl
check 64 - "unknown option '--HELP'" demo --HELP
check 64 - "unknown option '--version=1'" demo --version=1
check 64 - "unknown option '--'" demo -- /DEBUG
check 64 - "unknown option '-RV'" demo -RV
check 64 - "unknown option '-x'" demo --help -x
check 64 - "unknown option '-x'" demo /DEBUG -x
check 64 - "option '-C' needs a directory $try" demo -C
check 64 - "option '--export' needs a format, csv or json $try" demo --export
check 64 - "needs a format, csv or json, not 'xml'" demo --export xml
check 64 - "unexpected parameter '/srv/lord/glimplay.dat' for --check" demo --check /srv/lord/glimplay.dat
check 64 - "unexpected parameter 'more' for --export" demo --export json more
check 64 - "--export and --check exclude each other" demo --check --export csv
check 66 - "rodededa: cannot enter the directory '/nonexistent': path not found" demo -C /nonexistent
check 66 - "cannot enter the directory 'missing'" demo -C missing --check
check 66 - "RODEDEDA.CFG is not in the current directory" empty --check
check 66 - "RODEDEDA.CFG is not in the current directory" empty --export csv
check 66 - "RODEDEDA.CFG is not in the current directory" demo -C ../empty --export json
check 0 "Record,RealName,LordName," - demo --export csv
check 0 "Record,RealName,LordName," - empty -C ../demo --export=csv
check 0 '{"Record":20,' - empty --directory ../demo --export json -R
check 1 "record 15: LordPlayerNumber 200 is outside 0 to 160" - demo --check
check 1 "record 15:" - empty -C .. -C demo -R --check
check 2 - "rodededa: GLIMPLAY.DAT was not found" wrong --check
check 2 - "The line does not end in / or \\, so GLIMPLAY.DAT is joined" wrong --export csv
# Anything else starts the editor, which refuses to start without a terminal.
for parameters in "" /DEBUG /debug -R "-R /DEBUG" "-C ../demo" "x --read-only"; do
  check 1 - "needs a terminal" empty $parameters
done

# --help and --version look at no file beyond the shared libraries the loader opens.
if command -v strace >/dev/null 2>&1; then
  for option in --help --version -h -V; do
    strace -f -e trace=%file -o "$SCRATCH/trace" "$program" "$option" </dev/null >/dev/null 2>&1
    looked="$(grep -v execve "$SCRATCH/trace" | grep -o '"[^"]*"' | tr -d '"' |
      grep -vE '^$|^/etc/ld\.so\.(cache|preload)$|\.so(\.[0-9]+)*$' || true)"
    [ -z "$looked" ] || fail "$option looked at: $looked"
    rm "$SCRATCH/trace"
  done
else
  echo "strace is not installed: the check for files looked at is left out"
fi

# A text that cannot be written is an error, not a silent success.
for parameters in --help --version "--export csv" --check; do
  status=0
  (cd "$tree/demo" && "$program" $parameters </dev/null >/dev/full 2>"$SCRATCH/err") || status=$?
  [ "$status" = 74 ] || fail "$parameters to a full disk: exit status $status, not 74"
  grep -qF "cannot write to standard output" "$SCRATCH/err" ||
    fail "$parameters to a full disk: no message"
done

# make_demo takes nothing that begins with "-" for its directory.
(cd "$SCRATCH" && "$BUILD_DIR/make_demo" --help >"$SCRATCH/out") || fail "make_demo --help failed"
grep -qF "usage: make_demo DIR" "$SCRATCH/out" || fail "make_demo --help printed no usage"
status=0
(cd "$SCRATCH" && "$BUILD_DIR/make_demo" -x 2>"$SCRATCH/err") || status=$?
[ "$status" = 2 ] && grep -qF "usage: make_demo DIR" "$SCRATCH/err" || fail "make_demo -x: $status"
[ ! -e "$SCRATCH/--help" ] && [ ! -e "$SCRATCH/-x" ] || fail "make_demo made a directory of an option"

finish command_line
