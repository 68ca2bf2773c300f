# --read-only on the real program, by a user who may read GLIMPLAY.DAT but not write it
# (nobody, when the tests run as root; the file has mode 0444 either way): the editor shows,
# steps and searches, refuses a change with its notice, and leaves the file as it was; started
# without --read-only it cannot open the file and ends with run-time error 005.
set -u
source "$(dirname "$0")/lib.sh"

tt_demo
chmod 0444 "$demo/GLIMPLAY.DAT"
chmod 0755 "$TT_DIR" "$demo"
reader=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null 2>&1 || { echo "setpriv is missing: skipping"; exit 77; }
  reader=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
TT_CWD="$demo"

tt_start xterm-256color C.UTF-8 "${reader[@]}" "$BUILD_DIR/rodededa" --read-only
wait_or_fail "Record Number: 1 of 20" "read-only start"
tt_keys 1
wait_or_fail " Read-Only " "key 1"
tt_capture | grep -qF "started with --read-only:" || fail "key 1: the notice does not say why"
tt_keys Enter
tt_keys ']'
wait_or_fail "Record Number: 2 of 20" "a step"
tt_keys X
wait_or_fail " Player Search " "the search box"
tt_keys -l "thorn"
tt_keys Enter
wait_or_fail "Are you looking for:" "the search"
tt_keys Enter
tt_keys '*'
wait_or_fail " Read-Only " "the reset"
tt_keys Enter q
wait_or_fail "Credits" "quit"
tt_keys Enter
status="$(tt_exit_status)"
[ "$status" = 0 ] || fail "read-only run: exit status $status"
cmp -s "$demo/GLIMPLAY.DAT" "$TT_DIR/before.dat" || fail "read-only run changed GLIMPLAY.DAT"

tt_start xterm-256color C.UTF-8 "${reader[@]}" "$BUILD_DIR/rodededa"
status="$(tt_exit_status)"
[ "$status" = 5 ] || fail "without --read-only: exit status $status, not 5"
tt_capture | grep -qF "Runtime error 005 at ReadCurrentRecord" ||
  fail "without --read-only: $(tt_capture | grep -v '^$')"
cmp -s "$demo/GLIMPLAY.DAT" "$TT_DIR/before.dat" || fail "the refused run changed GLIMPLAY.DAT"

tt_finish read_only
