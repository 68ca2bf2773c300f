# At 80x24, the size most terminal windows open with, the editor shows 24 of its 25 rows: the
# top ones while all it draws fits there, else scrolled by one row so that the open box and
# the notice are whole; a click lands on the cell it is shown over.
set -u
source "$(dirname "$0")/lib.sh"
editor="$BUILD_DIR/rodededa"
export TT_ROWS=24

# whole_box WHAT TEXT: the screen shows TEXT and a box around it, top and bottom frame both.
whole_box() {
  tt_wait_for "$2" >/dev/null 2>&1 || { fail "$1: no '$2'"; return; }
  local screen top bottom
  screen="$(tt_capture)"
  [ "$(tt_format '#{pane_height}')" = 24 ] || fail "$1: the pane is not 24 rows"
  top="$(printf '%s\n' "$screen" | grep -n '╔' | head -n 1 | cut -d: -f1)"
  bottom="$(printf '%s\n' "$screen" | grep -n '╚' | tail -n 1 | cut -d: -f1)"
  if [ -z "$top" ] || [ -z "$bottom" ] || [ "$top" -ge "$bottom" ]; then
    fail "$1: the box is not whole"
    printf '%s\n' "$screen"
  fi
}

# closed TEXT: waits until the box that showed TEXT has closed, so that an Esc before it is not
# taken with the next key as Alt+key.
closed() { tt_wait_until sh -c "! tmux -u -L '$TT_SOCKET' capture-pane -p | grep -qF -- '$1'"; }

# The installation box, on a first run.
mkdir -p "$TT_DIR/empty"
TT_CWD="$TT_DIR/empty" tt_start xterm-256color C.UTF-8 "$editor"
whole_box "installation" "Enter dir. path to Glimmerfen IGM"
tt_stop

tt_demo
TT_CWD="$demo" tt_start xterm-256color C.UTF-8 "$editor" /DEBUG
wait_or_fail "Record Number: 1 of 20" "start"
tt_capture | head -n 1 | grep -qF "Glimmerfen Player Database Editor" || fail "the title is not on top"
tt_capture | sed -n 17p | grep -qF "Input key to change, or Q to Quit and Save." ||
  fail "the record screen is not whole"

tt_keys 1
whole_box "text box" "Enter REAL name for player"
tt_keys Escape
closed "Enter REAL name" || fail "the text box did not close"
tt_keys 4
whole_box "number box" "Enter Visits Today (0-10)?"
tt_keys 9 9 Enter
whole_box "message" "Validation Error"
tt_keys Enter
closed "Validation Error" || fail "the message did not close"
tt_keys Escape
closed "Enter Visits Today" || fail "the number box did not close"
tt_keys x B o b Enter
whole_box "yes/no box" "Are you looking for:"
tt_keys Escape
wait_or_fail "No match found" "search"
tt_keys Enter
closed "No match found" || fail "the search's message did not close"

# The notice of /DEBUG reaches the last row: the view scrolls to it, and the player number
# box opens over the record screen with the notice still in view.
tt_keys 3
tt_wait_for "CAUTION because it is a VERY important database field." 8 >/dev/null ||
  fail "the notice's last row is not in view"
whole_box "player number box" "(0-160)?"
tt_capture | head -n 1 | grep -qF "Record Number: 1 of 20" || fail "the view did not scroll by one row"
# A click on the up mark lands on the screen's row below the terminal's: the box's field row.
tt_click_on "▲"
tt_wait_for "(0-160)? 2" >/dev/null 2>&1 || fail "the click on the up mark missed"
tt_click_on " OK "
wait_or_fail "(3) Player #: 2" "the click on OK"
tt_capture | head -n 1 | grep -qF "Glimmerfen Player Database Editor" ||
  fail "the view did not go back to the top"

tt_keys q
whole_box "credits" "Credits:"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "the editor did not end with 0"
[ "$(tt_terminal_state)" = "1 0 0" ] || fail "terminal left as $(tt_terminal_state)"

tt_finish small_terminal
