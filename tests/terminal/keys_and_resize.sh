# Keys, clicks and typed text reach the program as DOS keys through a real terminal, and a
# terminal too small for the screen shows a notice until it is large enough again.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/tests/paint_screen"

count=0
# expect_key WANT SEND...: sends keys (tmux send-keys arguments); the program shows WANT.
expect_key() {
  local want="$1"
  shift
  count=$((count + 1))
  tt_keys "$@"
  tt_wait_for "$count $want" 2 >/dev/null || fail "keys '$*' did not give '$want'"
}

tt_start xterm-256color C.UTF-8 "$program" keys
tt_wait_for READY
expect_key "KEY 0 71" -H 1b 5b 31 7e  # Home as tmux sends it under TERM=xterm-256color
expect_key "KEY 0 79" -H 1b 4f 46  # End in its SS3 form
expect_key "KEY 0 79" -H 1b 5b 38 7e  # End as rxvt sends it
expect_key "KEY 0 72" Up
expect_key "KEY 0 59" F1
expect_key "KEY 0 134" F12
expect_key "KEY 0 152" M-Up
expect_key "KEY 0 15" BTab
expect_key "KEY 0 24" M-o
expect_key "KEY 27 0" Escape
expect_key "KEY 130 0" -l "é"
tt_keys -l "€"  # no CP437 form: a beep and no key
expect_key "KEY 8 0" BSpace
expect_key "CLICK 12 7" -H 1b 5b 3c 30 3b 31 32 3b 37 4d
expect_key "KEY 13 0" Enter

tt_tmux resize-window -x 60 -y 20
tt_wait_for "RODEDEDA needs a terminal of at least 80x24 (now 60x20)." 2 || fail "no notice"
tt_keys z  # unseen while the notice shows: dropped
# One row or one column too few: the notice says how to leave.
for size in "79 24" "80 23"; do
  set -- $size
  tt_tmux resize-window -x "$1" -y "$2"
  tt_wait_for "RODEDEDA needs a terminal of at least 80x24 (now $1x$2)." 2 || fail "no notice at $1x$2"
  tt_capture | grep -qxF "Ctrl-C ends RODEDEDA." || fail "the notice at $1x$2 does not name Ctrl-C"
done
tt_tmux resize-window -x 80 -y 24
tt_wait_for READY 2 || fail "80x24 shows the notice"
tt_tmux resize-window -x 80 -y 25
tt_wait_for READY 2 || fail "screen not back after the resize"
tt_capture | grep -qF "$count KEY 13 0" || fail "screen not whole after the resize"
expect_key "KEY 121 0" y

tt_keys C-c
[ "$(tt_exit_status)" = 255 ] || fail "Ctrl-C did not end with 255"

tt_finish keys_and_resize
