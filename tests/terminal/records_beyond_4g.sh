# Every record of a file of more records than 32 bits can count is reached: a sparse
# GLIMPLAY.DAT of 4,294,967,298 records whose last record is a copy of the demo's second.
# [ from record 1 wraps to the real last record, shows its number and data, a change is
# written at its own place, and ] wraps back to record 1.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"

tt_demo
count=$(((1 << 32) + 2))
last=$((count - 1))
if ! truncate -s $((count * 97)) "$demo/GLIMPLAY.DAT" 2>/dev/null; then
  echo "the file system refuses a file of $((count * 97)) bytes: skipping"
  exit 77
fi
dd if="$demo/GLIMPLAY.DAT" of="$demo/GLIMPLAY.DAT" bs=97 skip=1 seek=$last count=1 \
  conv=notrunc status=none
TT_CWD="$demo" tt_start xterm-256color C.UTF-8 "$program"
wait_or_fail "Record Number: 1 of 4294967298" "start: the full count"
tt_keys [
wait_or_fail "Record Number: 4294967298 of 4294967298" "[ wraps to the last record"
wait_or_fail "Real Name    : Alice Meadows" "the last record's data"
tt_keys c
wait_or_fail "Enter # of Gems (0-16,000)?" "gems box"
tt_keys -l 321
tt_keys Enter
wait_or_fail "Gems Found    : 321" "gems redrawn"
tt_keys ]
wait_or_fail "Record Number: 1 of 4294967298" "] wraps back to the first record"
wait_or_fail "Real Name    : Bob Thornton" "the first record's data"
tt_keys q
wait_or_fail "Credits" "credits"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "quit: exit status not 0"
# The gems (offset 87, 16 bits) of the last record hold 321; the size is unchanged.
gems="$(od -An -tu2 -j $((last * 97 + 87)) -N2 "$demo/GLIMPLAY.DAT" | tr -d ' ')"
[ "$gems" = 321 ] || fail "the last record's gems are '$gems'"
[ "$(stat -c %s "$demo/GLIMPLAY.DAT")" = $((count * 97)) ] || fail "the file's size changed"

tt_finish records_beyond_4g
