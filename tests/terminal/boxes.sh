# The boxes answered on a real terminal: once with Alt+letter, once with a mouse click.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/tests/box_demo"

# answer TERM YES-NO-WAY MESSAGE-WAY STATUS TEXT
answer() {
  local term="$1" yes_no="$2" message="$3" status="$4" text="$5"
  tt_start "$term" C.UTF-8 "$program"
  tt_wait_for "Answer me?" || { fail "$term: no yes/no box"; return; }
  case "$yes_no" in
    alt-n) tt_keys M-n ;;
    click-yes) tt_click_on " Yes " ;;
  esac
  tt_wait_for "$text" || { fail "$term $yes_no: no '$text'"; return; }
  case "$message" in
    alt-o) tt_keys M-o ;;
    click-ok) tt_click_on " OK " ;;
  esac
  local got
  got="$(tt_exit_status)"
  [ "$got" = "$status" ] || fail "$term $yes_no then $message: exit status $got, wanted $status"
  [ "$(tt_terminal_state)" = "1 0 0" ] || fail "$term: terminal left as $(tt_terminal_state)"
}

for term in xterm-256color tmux-256color; do
  answer "$term" alt-n click-ok 2 "You answered No."
  answer "$term" click-yes alt-o 1 "You answered Yes."
done

tt_finish boxes
