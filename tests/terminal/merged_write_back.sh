# A write-back on the real binary while another process changes the same record: the game
# sets the first record's gold while the operator has the gems box open; both changes are
# in the file afterwards, and the whole record screen is redrawn to show the new gold.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"

tt_start_demo "$program"
wait_or_fail "Gold Found   : 52,340" "gold before"
tt_keys c
wait_or_fail "Enter # of Gems (0-16,000)?" "gems box"
# The other process: record 0's gold (offset 89, 4 bytes) becomes 123,456,789 (0x075BCD15).
printf '\025\315\133\007' | dd of="$demo/GLIMPLAY.DAT" bs=1 seek=89 conv=notrunc status=none
tt_keys -l 77
tt_keys Enter
wait_or_fail "Gems Found    : 77" "gems redrawn"
wait_or_fail "Gold Found   : 123,456,789" "the other process's gold shown"
tt_capture | grep -qF "Enter # of Gems" && fail "the gems box is still on the screen"
tt_capture | grep -qF "Record Number: 1 of 20" || fail "the redrawn screen lacks its title lines"
tt_keys q
wait_or_fail "Credits" "credits"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "quit: exit status not 0"
# Only record 0's gems (offset 87: 12 became 77, octal 14 and 115) and gold (offsets 89-92:
# 116 204 0 0 became 025 315 133 007) differ.
differences="$(cmp -l "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" | tr -s ' ' | sed 's/^ //' |
  tr '\n' ',')"
[ "$differences" = "88 14 115,90 164 25,91 314 315,92 0 133,93 0 7," ] ||
  fail "file differs in: $differences"

tt_finish merged_write_back
