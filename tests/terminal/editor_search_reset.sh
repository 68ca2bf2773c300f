# Search and reset on a real terminal: one search accepted with Enter, one declined with
# Alt+N, and a reset with its advisory boxes, each checked on the screen and in the file.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"

tt_start_demo "$program"

# Accepted with Enter: Alice's record becomes the one on screen.
tt_keys x
wait_or_fail " Enter full or partial name: " "search box"
tt_keys -l alice
tt_keys Enter
wait_or_fail "Are you looking for:" "question"
wait_or_fail '`#Lady Alice known as Alice Meadows?' "question's names"
tt_keys Enter
wait_or_fail "Record Number: 2 of 20" "accepted record"
wait_or_fail "Real Name    : Alice Meadows" "accepted record's name"

# Declined with Alt+N: the only candidate goes, the message names the text as typed.
tt_keys x
wait_or_fail " Player Search " "second search box"
tt_keys -l bOb
tt_keys Enter
wait_or_fail '`%Bob`2the`0Brave known as Bob Thornton?' "second question"
tt_keys M-n
wait_or_fail "No match found for bOb!" "no match"
tt_keys Enter
wait_or_fail "Record Number: 2 of 20" "record kept after the search"
cmp -s "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" || fail "the searches changed the file"

# Reset of Alice: one box per field off target, in order, then the record written.
tt_keys '*'
wait_or_fail "Running \"Reset Player's Stats\" process. 3-second delay." "reset notice"
for text in "Lay Points" "HitMax Points" "Strength Points" "Defense Points" "Charm Points" \
  "Forest Fights" "Gems" "Gold" "Wisdom Gained/Lost"; do
  tt_wait_for " Resetting the $text field to Zero." >/dev/null 2>&1 ||
    { fail "reset: no box for $text"; break; }
  tt_keys Enter
done
wait_or_fail "Max HitPoints: None" "screen after the reset"
tt_keys q
wait_or_fail "Credits" "credits"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "exit status not 0"

# Record 1 keeps its names and player number 2; every other byte from 73 to 96 is 0.
fields="$(od -An -tu1 -j $((97 + 72)) -N 25 "$demo/GLIMPLAY.DAT" | tr -s ' \n' ' ')"
[ "$fields" = " 2$(printf ' 0%.0s' $(seq 24)) " ] || fail "record 1 after the reset: $fields"
cmp -s <(head -c 169 "$TT_DIR/before.dat") <(head -c 169 "$demo/GLIMPLAY.DAT") ||
  fail "bytes before record 1's numbers changed"
cmp -s <(tail -c +195 "$TT_DIR/before.dat") <(tail -c +195 "$demo/GLIMPLAY.DAT") ||
  fail "bytes after record 1 changed"

tt_finish editor_search_reset
