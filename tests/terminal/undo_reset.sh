# Undo on the real program: G goes to a player with every statistic off target, * resets him
# through his advisory boxes, and U takes the whole reset back, leaving GLIMPLAY.DAT
# byte-identical to before; F1 shows the keys and Esc puts the screen back.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"

tt_start_demo "$program"

tt_keys g
wait_or_fail "Go to record 1" "go-to box"
tt_keys -l 15
tt_keys Enter
wait_or_fail "Record Number: 15 of 20" "record 15"
wait_or_fail "Real Name    : Oscar Lind" "record 15's name"

tt_keys '*'
wait_or_fail "Running \"Reset Player's Stats\" process. 3-second delay." "reset notice"
for text in "Resetting LORD Player # field to 160." "Resetting the Visits Today field to Zero." \
  "Resetting the Adoptions field to Zero." "Resetting the Lay Points field to Zero." \
  "Resetting the HitMax Points field to Zero." "Resetting the Strength Points field to Zero." \
  "Resetting the Defense Points field to Zero." "Resetting the Charm Points field to Zero." \
  "Resetting the Forest Fights field to Zero." "Resetting the Gems field to Zero." \
  "Resetting the Gold field to Zero." "Resetting the Wisdom Gained/Lost field to Zero."; do
  tt_wait_for " $text" >/dev/null 2>&1 || { fail "reset: no box '$text'"; break; }
  tt_keys Enter
done
wait_or_fail "Max HitPoints: None" "screen after the reset"
wait_or_fail "Player #: 160" "player number after the reset"
cmp -s "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" && fail "the reset changed nothing"

tt_keys u
wait_or_fail "Max HitPoints: 500" "screen after the undo"
wait_or_fail "Player #: 200" "player number after the undo"
wait_or_fail "Record Number: 15 of 20" "record after the undo"
cmp -s "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" || fail "the undo did not restore the file"

before="$(tt_capture)"
tt_keys F1
wait_or_fail "Undo the last change" "keys box"
tt_keys Escape
for _ in $(seq 100); do [ "$(tt_capture)" = "$before" ] && break; sleep 0.05; done
[ "$(tt_capture)" = "$before" ] || fail "the keys box did not put the screen back"

tt_keys q
wait_or_fail "Credits" "credits"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "exit status not 0"
cmp -s "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" || fail "the file changed by the end"

tt_finish undo_reset
