# The editor on a real terminal: a change through the gems box, steps both ways and the
# quit, checked on the screen, in the file's bytes and in the exit status; then the first
# run's installation box, and the missing database's text still readable after the end.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"

# Change the gems of record 1, step forwards and backwards, quit.
tt_start_demo "$program"
tt_keys c
wait_or_fail "Enter # of Gems (0-16,000)?" "gems box"
tt_keys -l 77
tt_keys Enter
wait_or_fail "Gems Found    : 77" "gems redrawn"
tt_keys ]
wait_or_fail "Record Number: 2 of 20" "next record"
tt_keys [ [
wait_or_fail "Record Number: 20 of 20" "wrap round backwards"
tt_keys ]
wait_or_fail "Record Number: 1 of 20" "wrap round forwards"
tt_keys q
wait_or_fail "Database Path: ${demo^^}/GLIMPLAY.DAT" "credits"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "quit: exit status not 0"
[ "$(tt_terminal_state)" = "1 0 0" ] || fail "quit: terminal left as $(tt_terminal_state)"
# Only the low byte of record 0's gems (offset 87) differs: 12 became 77 (octal 14 and 115).
differences="$(cmp -l "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" | tr -s ' ' | sed 's/^ //')"
[ "$differences" = "88 14 115" ] || fail "file differs in: $differences"

# The first run asks for the module's directory and writes RODEDEDA.CFG.
rm "$demo/RODEDEDA.CFG"
TT_CWD="$demo" tt_start xterm-256color C.UTF-8 "$program"
wait_or_fail "Enter dir. path to Glimmerfen IGM" "installation box"
tt_keys -l "$demo"
tt_keys Enter
wait_or_fail "Record Number: 1 of 20" "start after installing"
tt_keys q
wait_or_fail "Credits" "credits after installing"
tt_keys Escape
[ "$(tt_exit_status)" = 0 ] || fail "installation run: exit status not 0"
[ "$(od -An -c "$demo/RODEDEDA.CFG" | tr -d ' \n')" = "$(printf '%s/\\r\\n' "${demo^^}")" ] ||
  fail "RODEDEDA.CFG holds $(od -An -c "$demo/RODEDEDA.CFG")"

# A missing database: the text stays readable in the terminal after the end.
printf '%s/nowhere/\r\n' "$TT_DIR" >"$TT_DIR/RODEDEDA.CFG"
TT_CWD="$TT_DIR" tt_start xterm-256color C.UTF-8 "$program"
[ "$(tt_exit_status)" = 0 ] || fail "missing database: exit status not 0"
for text in "ERROR:  RODEDEDA could not locate the Glimmerfen's" \
  "${TT_DIR^^}/NOWHERE/GLIMPLAY.DAT" "Terminating RODEDEDA after 3 seconds delay."; do
  tt_capture | grep -qF -- "$text" || fail "missing database: '$text' not left on the screen"
done

tt_finish editor_session
