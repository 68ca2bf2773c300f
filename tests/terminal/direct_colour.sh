# A terminal type with direct colours, compiled here with tic so that no extra package is
# needed: its colour numbers are RGB values, so the 16 colours must go out as the PC's RGB
# values, never as palette numbers (which would be near-black), and no text may vanish into
# its background.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/tests/paint_screen"
command -v tic >/dev/null 2>&1 || { echo "tic is not installed: skipping"; exit 77; }

cat >"$TT_DIR/direct.ti" <<'ENTRY'
rodededa-direct|xterm whose colour numbers are RGB values,
	colors#0x1000000, pairs#0x10000, RGB,
	setab=\E[48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm,
	setaf=\E[38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm,
	use=xterm-256color,
ENTRY
tic -x -o "$TT_DIR/terminfo" "$TT_DIR/direct.ti" || { fail "tic could not compile the entry"; tt_finish direct_colour; }

# Every attribute over three pages of the painting, each cell in its RGB colours.
page_shows() { tt_capture -e | "$program" check "$1" direct >/dev/null; }
tt_start rodededa-direct C.UTF-8 env TERMINFO="$TT_DIR/terminfo" "$program" paint
for page in 0 1 2; do
  if ! tt_wait_until page_shows "$page"; then
    fail "page $page"
    tt_capture -e | "$program" check "$page" direct
    break
  fi
  tt_keys x
done

# The editor itself: title, labels and values all readable.
tt_demo
TT_CWD="$demo" tt_start rodededa-direct C.UTF-8 env TERMINFO="$TT_DIR/terminfo" "$BUILD_DIR/rodededa"
wait_or_fail "Record Number: 1 of 20" "start"
tt_capture -e | "$program" distinct || fail "the record screen has text in its background colour"
tt_capture -e | grep -qF $'\e[38;2;255;255;85m' || fail "yellow is not sent as its RGB value"
tt_keys c
wait_or_fail "Enter # of Gems (0-16,000)?" "gems box"
tt_capture -e | "$program" distinct || fail "the box has text in its background colour"
tt_keys Escape
tt_wait_until sh -c "! tmux -u -L '$TT_SOCKET' capture-pane -p | grep -qF 'Enter # of Gems'"
tt_keys q
wait_or_fail "Credits:" "credits"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "the editor did not end with 0"

tt_finish direct_colour
