# Every CP437 byte in every attribute reaches a real terminal as its glyph and colours,
# texts holding escape sequences stay glyphs, and every way out restores the terminal.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/tests/paint_screen"

page_shows() { tt_capture -e | "$program" check "$@" >/dev/null; }

# check_pages TERM LANG LAST [ascii]: pages 0 to LAST of the painting match, cell by cell.
check_pages() {
  local term="$1" lang="$2" last="$3" ascii="${4:-}" page
  tt_start "$term" "$lang" "$program" paint
  local title
  title="$(tt_format '#{pane_title}')"
  for ((page = 0; page <= last; page++)); do
    if ! tt_wait_until page_shows "$page" $ascii; then
      fail "$term $lang page $page"
      tt_capture -e | "$program" check "$page" $ascii
      return
    fi
    tt_keys x
  done
  [ "$(tt_format '#{pane_title}')" = "$title" ] || fail "$term: a painted text set the title"
}

pages=$("$program" pages)
check_pages xterm-256color C.UTF-8 $((pages - 1))
[ "$(tt_exit_status)" = 0 ] || fail "paint did not end with 0 after its last page"
check_pages xterm C.UTF-8 $((pages - 1))
for term in screen-256color tmux-256color linux; do check_pages "$term" C.UTF-8 2; done
check_pages xterm-256color C 2 ascii

# expect_exit HOW ACTION STATUS [TEXT]: ends "exit HOW" by ACTION, then checks the status,
# the terminal's state and a text left readable.
expect_exit() {
  local how="$1" action="$2" status="$3" text="${4:-}"
  tt_start xterm-256color C.UTF-8 "$program" exit "$how"
  tt_wait_for READY || { fail "$how: never ready"; return; }
  case "$action" in
    key) tt_keys x ;;
    ctrl-c) tt_keys C-c ;;
    TERM | HUP) kill -"$action" "$(tt_pid)" ;;
  esac
  local got
  got="$(tt_exit_status)"
  [ "$got" = "$status" ] || fail "$how by $action: exit status $got, wanted $status"
  [ "$(tt_terminal_state)" = "1 0 0" ] || fail "$how by $action: terminal left as $(tt_terminal_state)"
  if [ -n "$text" ]; then
    tt_capture | grep -qF -- "$text" || { fail "$how by $action: no '$text'"; tt_capture; }
  fi
  tt_capture -e | grep -q $'\e\\[4[0-7]m' && fail "$how by $action: colours left on the screen"
}

expect_exit quit key 0
expect_exit report key 2 "Runtime error 002 at 0000:0042."
expect_exit keep key 0 "The database is «missing»."
expect_exit quit ctrl-c 255
expect_exit quit TERM 143
expect_exit quit HUP 129
expect_exit wait TERM 143
expect_exit throw key 1 "RODEDEDA stopped: disk on fire"
expect_exit crash key 134

# A dropped session: the pane goes away; the program must end, not hang or spin.
tt_start xterm-256color C.UTF-8 "$program" exit quit
tt_wait_for READY
pid="$(tt_pid)"
tt_tmux kill-pane
tt_wait_until test ! -d "/proc/$pid" || fail "program still running after its terminal closed"

# Standard input that is not a terminal is refused with one line.
message="$("$program" paint </dev/null 2>&1)"
[ $? = 1 ] && [ "$(echo "$message" | wc -l)" = 1 ] || fail "not refused without a terminal: $message"

tt_finish paint_screen
