# SIGTERM, SIGHUP and Ctrl-C reaching the editor while a box is open, during a 3-second
# wait, between two keys and during a long search: each ends the editor with its exit
# status, the terminal put back, and GLIMPLAY.DAT holding the whole records written before.
# Every other signal that ends a process ends the editor by that signal, the terminal put
# back. A file error ends it the same way, with its report left readable and harmless.
set -u
source "$(dirname "$0")/lib.sh"
# Signals that dump core must not leave core files about.
ulimit -c 0

module="$TT_DIR/module"
TT_CWD="$module"
"$BUILD_DIR/make_demo" "$module" >/dev/null || { echo "make_demo failed"; exit 1; }
cp "$module/GLIMPLAY.DAT" "$TT_DIR/original"
# Key 7 on the first player (a rescued one) clears the flag at byte 76 of the file.
cp "$TT_DIR/original" "$TT_DIR/toggled"
printf '\000' | dd of="$TT_DIR/toggled" bs=1 seek=76 conv=notrunc status=none

# The modes of a pane whose program changed none.
tt_start xterm-256color C.UTF-8 true
tt_exit_status >/dev/null
pristine="$(tt_tty_modes)"

# restored CASE: the terminal is as before the program: modes, cursor, screen, mouse.
restored() {
  [ "$(tt_terminal_state)" = "1 0 0" ] || fail "$1: terminal left as $(tt_terminal_state)"
  [ "$(tt_tty_modes)" = "$pristine" ] || fail "$1: terminal modes left as $(tt_tty_modes)"
}

# check MOMENT SIGNAL STATUS: a write, then the moment, then the signal.
check() {
  local moment="$1" signal="$2" status="$3" case="$1 by $2"
  cp "$TT_DIR/original" "$module/GLIMPLAY.DAT"
  tt_start xterm-256color C.UTF-8 "$BUILD_DIR/rodededa"
  tt_wait_for "Record Number: 1 of" || { fail "$case: no record screen"; return; }
  tt_keys 7
  tt_wait_for "Nope!" || { fail "$case: the toggle did not show"; return; }
  case "$moment" in
    box) tt_keys c && tt_wait_for "Gems Change" ;;
    wait) tt_keys 3 && tt_wait_for "3-second delay" ;;
    keys) true ;;
  esac || { fail "$case: never reached"; return; }
  case "$signal" in
    C-c) tt_keys C-c ;;
    *) kill -"$signal" "$(tt_pid)" ;;
  esac
  local got
  got="$(tt_exit_status)"
  [ "$got" = "$status" ] || fail "$case: exit status $got, wanted $status"
  restored "$case"
  cmp -s "$module/GLIMPLAY.DAT" "$TT_DIR/toggled" || fail "$case: GLIMPLAY.DAT is not as written"
}

for moment in box wait keys; do
  check "$moment" TERM 143
  check "$moment" HUP 129
  check "$moment" C-c 255
done

# Each of the other signals whose default ends a process: the shell sees the editor die of it.
for signal in QUIT ILL TRAP ABRT BUS FPE SEGV USR1 USR2 PIPE ALRM XCPU VTALRM PROF SYS PWR; do
  cp "$TT_DIR/original" "$module/GLIMPLAY.DAT"
  tt_start xterm-256color C.UTF-8 "$BUILD_DIR/rodededa"
  tt_wait_for "Record Number: 1 of" || { fail "SIG$signal: no record screen"; continue; }
  kill -"$signal" "$(tt_pid)"
  got="$(tt_exit_status)"
  want=$((128 + $(kill -l "$signal")))
  [ "$got" = "$want" ] || fail "SIG$signal: exit status $got, wanted $want"
  restored "SIG$signal"
done

# A search over 100,000,000 records (a sparse file) runs for minutes; an exit signal ends it.
# The search has begun once the editor has read more records than a scan of the demo holds.
bytes_read() { awk '/^rchar/ { print $2 }' "/proc/$1/io" 2>/dev/null || echo 0; }
searching() { [ "$(bytes_read "$1")" -gt 1000000 ]; }
for signal in TERM HUP C-c; do
  cp "$TT_DIR/original" "$module/GLIMPLAY.DAT"
  truncate -s 9700000000 "$module/GLIMPLAY.DAT" || { fail "no sparse file"; break; }
  tt_start xterm-256color C.UTF-8 "$BUILD_DIR/rodededa"
  tt_wait_for "Record Number: 1 of 100000000" || { fail "search by $signal: no record screen"; continue; }
  tt_keys x
  tt_wait_for "Player Search" || { fail "search by $signal: no search box"; continue; }
  pid="$(tt_pid)"
  tt_keys -l "nobody by this name"
  tt_keys Enter
  tt_wait_until searching "$pid" || { fail "search by $signal: the search did not start"; continue; }
  case "$signal" in
    C-c) tt_keys C-c ;;
    *) kill -"$signal" "$pid" ;;
  esac
  got="$(tt_exit_status)"
  case "$signal" in TERM) want=143 ;; HUP) want=129 ;; *) want=255 ;; esac
  [ "$got" = "$want" ] || fail "search by $signal: exit status $got, wanted $want"
  restored "search by $signal"
  kill -KILL "$pid" 2>/dev/null && fail "search by $signal: the editor still runs"
done

# SIGXFSZ stays ignored: a write beyond the file-size limit is run-time error 101. Record 12
# lies beyond the first 1024 bytes.
cp "$TT_DIR/original" "$module/GLIMPLAY.DAT"
tt_start xterm-256color C.UTF-8 bash -c 'ulimit -f 1 && exec "$0"' "$BUILD_DIR/rodededa"
tt_wait_for "Record Number: 1 of" || fail "size limit: no record screen"
tt_keys ] ] ] ] ] ] ] ] ] ] ]
tt_wait_for "Record Number: 12 of" || fail "size limit: record 12 not reached"
tt_keys 7
got="$(tt_exit_status)"
[ "$got" = 101 ] || fail "size limit: exit status $got, wanted 101"
tt_capture | grep -qF "Runtime error 101 at WriteCurrentRecord (" || fail "size limit: no report"
cmp -s "$module/GLIMPLAY.DAT" "$TT_DIR/original" || fail "size limit: GLIMPLAY.DAT changed"

: >"$module/GLIMPLAY.DAT"
tt_start xterm-256color C.UTF-8 "$BUILD_DIR/rodededa"
got="$(tt_exit_status)"
[ "$got" = 100 ] || fail "empty database: exit status $got, wanted 100"
restored "empty database"
tt_capture | grep -qF "Runtime error 100 at ReadCurrentRecord (" || fail "empty database: no report"

# A directory whose name holds an escape sequence that would set the terminal's title: the
# report shows each byte as its glyph and the whole path, and the title stays.
hostile="$TT_DIR/"$'\e]2;PWNED\a'"dir"
mkdir -p "$hostile"
: >"$hostile/GLIMPLAY.DAT"
printf '%s/\r\n' "$hostile" >"$module/RODEDEDA.CFG"
tt_start xterm-256color C.UTF-8 "$BUILD_DIR/rodededa"
got="$(tt_exit_status)"
[ "$got" = 100 ] || fail "escape in the path: exit status $got, wanted 100"
[ "$(tt_format '#{pane_title}')" != PWNED ] || fail "escape in the path: the title was set"
tt_capture -J | grep -qF "/←]2;PWNED•DIR/GLIMPLAY.DAT)." || fail "escape in the path: report not as glyphs"

tt_finish signals
