# SIGTERM, SIGHUP and Ctrl-C reaching the editor while a box is open, during a 3-second
# wait and between two keys: each ends the editor with its exit status, the terminal put
# back, and GLIMPLAY.DAT holding the whole records written before. A file error ends it
# the same way, with its report left readable.
set -u
source "$(dirname "$0")/lib.sh"

module="$TT_DIR/module"
TT_CWD="$module"
"$BUILD_DIR/make_demo" "$module" >/dev/null || { echo "make_demo failed"; exit 1; }
cp "$module/GLIMPLAY.DAT" "$TT_DIR/original"
# Key 7 on the first player (a rescued one) clears the flag at byte 76 of the file.
cp "$TT_DIR/original" "$TT_DIR/toggled"
printf '\000' | dd of="$TT_DIR/toggled" bs=1 seek=76 conv=notrunc status=none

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
  [ "$(tt_terminal_state)" = "1 0 0" ] || fail "$case: terminal left as $(tt_terminal_state)"
  cmp -s "$module/GLIMPLAY.DAT" "$TT_DIR/toggled" || fail "$case: GLIMPLAY.DAT is not as written"
}

for moment in box wait keys; do
  check "$moment" TERM 143
  check "$moment" HUP 129
  check "$moment" C-c 255
done

: >"$module/GLIMPLAY.DAT"
tt_start xterm-256color C.UTF-8 "$BUILD_DIR/rodededa"
got="$(tt_exit_status)"
[ "$got" = 100 ] || fail "empty database: exit status $got, wanted 100"
[ "$(tt_terminal_state)" = "1 0 0" ] || fail "empty database: terminal left as $(tt_terminal_state)"
tt_capture | grep -qF "Runtime error 100 at ReadCurrentRecord (" || fail "empty database: no report"

tt_finish signals
