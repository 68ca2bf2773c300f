# --help and --version of the built program answer at once, with no terminal, and leave the
# directory they ran in as it was; every other first parameter still starts the editor.
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"
cd "$SCRATCH"
echo x >GLIMPLAY.DAX  # the editor would delete it at start-up

# run PARAMETER...: the program with no terminal, its status in $status, its texts in files.
run() {
  status=0
  "$program" "$@" </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err" || status=$?
}

run --version
[ "$status" = 0 ] || fail "--version: exit status $status"
[ "$(cat out)" = "rodededa $VERSION" ] || fail "--version printed '$(cat out)'"
[ ! -s err ] || fail "--version wrote to stderr: $(cat err)"

run --help /DEBUG
[ "$status" = 0 ] || fail "--help: exit status $status"
head -n 1 out | grep -qx 'Usage: rodededa \[/DEBUG\]' || fail "--help printed: $(head -n 1 out)"
grep -qF 'man rodededa' out || fail "--help does not name the manual"
[ ! -s err ] || fail "--help wrote to stderr: $(cat err)"

rm out err
[ "$(ls -A)" = GLIMPLAY.DAX ] || fail "the directory changed: $(ls -A | tr '\n' ' ')"

# Not a look at any file beyond the shared libraries the loader opens.
if command -v strace >/dev/null 2>&1; then
  for option in --help --version; do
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
for option in --help --version; do
  status=0
  "$program" "$option" </dev/null >/dev/full 2>"$SCRATCH/err" || status=$?
  [ "$status" = 1 ] || fail "$option to a full disk: exit status $status"
  grep -qF "cannot write to standard output" "$SCRATCH/err" ||
    fail "$option to a full disk: no message"
done

# Anything else is the editor's, which refuses to start without a terminal.
for parameter in /DEBUG /debug --HELP -h --version=1 ""; do
  run "$parameter"
  [ "$status" = 1 ] && grep -qF "needs a terminal" "$SCRATCH/err" ||
    fail "'$parameter' did not start the editor (status $status)"
done

finish command_line
