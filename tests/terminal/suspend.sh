# Suspending the editor under a job-control shell, as with less and vim: Ctrl-Z, SIGTSTP,
# SIGTTIN or SIGTTOU put the terminal back (the shell's prompt shows, with the cursor, the
# normal screen and no mouse reporting) and stop the editor; fg sets the terminal up again and
# redraws the whole screen, the open box included. A stop the editor cannot catch (SIGSTOP) is
# redrawn on fg too. A Ctrl-Z inside pasted text is dropped. Started in the background, the
# editor waits, stopped, for fg.
set -u
source "$(dirname "$0")/lib.sh"

tt_demo
TT_CWD="$demo"
prompt="ready>"
tt_start xterm-256color C.UTF-8 env PS1="$prompt " bash --norc --noprofile -i
tt_wait_for "$prompt" || { fail "no shell prompt"; # SIGTSTP during a search over 100,000,000 records (a sparse file, minutes of work) stops the
# editor between two records with the terminal put back; after fg the search goes on.
bytes_read() { awk '/^rchar/ { print $2 }' "/proc/$pid/io" 2>/dev/null || echo 0; }
searching() { [ "$(bytes_read)" -gt "$1" ]; }
truncate -s 9700000000 "$demo/GLIMPLAY.DAT" || fail "no sparse file"
tt_keys -l "clear; $BUILD_DIR/rodededa"
tt_keys Enter
tt_wait_for "Record Number: 1 of 100000000" || fail "search: no record screen"
pid="$(editor)"
tt_keys x
tt_wait_for "Player Search" || fail "search: no search box"
tt_keys -l "nobody by this name"
tt_keys Enter
tt_wait_until searching 1000000 || fail "search: it did not start"
kill -TSTP "$pid"
tt_wait_until stopped || fail "search: SIGTSTP did not stop it"
[ "$(tt_terminal_state)" = "1 0 0" ] || fail "search: terminal left as $(tt_terminal_state)"
read_when_stopped="$(bytes_read)"
tt_keys -l "fg"
tt_keys Enter
tt_wait_until searching "$read_when_stopped" || fail "search: it did not go on after fg"
[ "$(tt_format '#{alternate_on} #{mouse_any_flag}')" = "1 1" ] ||
  fail "search: the terminal is not set up again"
kill -TERM "$pid"
tt_wait_until sh -c "! kill -0 $pid 2>/dev/null" || fail "search: SIGTERM did not end it"

tt_finish suspend; }
tt_keys -l "$BUILD_DIR/rodededa"
tt_keys Enter
tt_wait_for "Record Number: 1 of 20" || { fail "no record screen"; tt_finish suspend; }
shell="$(tt_format '#{pane_pid}')"
editor() { pgrep -P "$(pgrep -P "$shell")" rodededa; }
pid="$(editor)"
state() { awk '{ print $3 }' "/proc/$pid/stat"; }
stopped() { [ "$(state)" = T ]; }
running() { [ "$(state)" != T ]; }

# at_least TEXT N: at least N rows of the screen hold the text.
at_least() { [ "$(tt_capture | grep -cF -- "$1")" -ge "$2" ]; }
round=0
# suspend_and_resume HOW SCREEN: stops the editor by HOW (Ctrl-Z or a signal's name); the
# shell's prompt shows on the normal screen; fg brings back the screen holding SCREEN.
suspend_and_resume() {
  local how="$1" screen="$2"
  round=$((round + 1))
  if [ "$how" = C-z ]; then tt_keys C-z; else kill -"$how" "$pid"; fi
  tt_wait_until stopped || { fail "$how: the editor did not stop"; return; }
  tt_wait_until at_least Stopped "$round" || fail "$how: no report of the stop"
  tt_wait_until at_least "$prompt" $((round + 1)) || fail "$how: no prompt"
  tt_capture | grep -qF "Record Number" && fail "$how: the editor's screen stayed"
  [ "$(tt_terminal_state)" = "1 0 0" ] || fail "$how: terminal left as $(tt_terminal_state)"
  tt_keys -l "fg"
  tt_keys Enter
  tt_wait_until running || fail "$how: fg did not resume the editor"
  tt_wait_for "$screen" || fail "$how: the screen is not back"
  tt_capture | grep -qF "Stopped" && fail "$how: the shell's text is still on the screen"
  [ "$(tt_format '#{alternate_on} #{mouse_any_flag}')" = "1 1" ] ||
    fail "$how: the terminal is not set up again"
}

# Ctrl-Z on the record screen, then in an open box, which is back after fg.
suspend_and_resume C-z "Record Number: 1 of 20"
tt_keys c
tt_wait_for "Gems Change" || fail "the gems box did not open"
suspend_and_resume C-z "Enter # of Gems (0-16,000)?"
# Pasted, a Ctrl-Z is text like any other control byte.
tt_keys -H 1b 5b 32 30 30 7e 1a 1b 5b 32 30 31 7e
sleep 0.2
stopped && fail "a pasted Ctrl-Z stopped the editor"

for signal in TSTP TTIN TTOU STOP; do
  round=$((round + 1))
  kill -"$signal" "$pid"
  tt_wait_until stopped || { fail "SIG$signal: the editor did not stop"; continue; }
  # The shell reports each stop on the normal screen, under the reports of the rounds before;
  # the stop the editor cannot see is reported over the editor's own screen.
  reports=$round
  [ "$signal" = STOP ] && reports=1
  tt_wait_until at_least Stopped "$reports" || fail "SIG$signal: no report of the stop"
  if [ "$signal" != STOP ]; then
    tt_wait_until at_least "$prompt" $((round + 1)) || fail "SIG$signal: no prompt"
    tt_capture | grep -qF "Gems Change" && fail "SIG$signal: the editor's screen stayed"
    [ "$(tt_terminal_state)" = "1 0 0" ] || fail "SIG$signal: terminal left as $(tt_terminal_state)"
  fi
  tt_keys -l "fg"
  tt_keys Enter
  tt_wait_until running || fail "SIG$signal: fg did not resume the editor"
  tt_wait_for "Record Number: 1 of 20" || fail "SIG$signal: the record screen is not back"
  tt_wait_for "Enter # of Gems (0-16,000)?" >/dev/null || fail "SIG$signal: the box is not back"
  tt_capture | grep -qF "Stopped" && fail "SIG$signal: the shell's text is still on the screen"
  [ "$(tt_format '#{alternate_on} #{mouse_any_flag}')" = "1 1" ] ||
    fail "SIG$signal: the terminal is not set up again"
done

# The box still answers, and the editor ends as usual.
tt_keys 4 2 Enter
tt_wait_for "(C) Gems Found    : 42" || fail "the box did not take the new value"
tt_keys q
tt_wait_for "Credits:" || fail "no credits box"
tt_keys Enter
tt_wait_for "$prompt" || fail "no prompt after the editor"
tt_keys -l 'echo "status $?"'
tt_keys Enter
tt_wait_for "status 0" || fail "the editor did not end with 0"
[ "$(tt_terminal_state)" = "1 0 0" ] || fail "terminal left as $(tt_terminal_state)"

# Started in the background, it stops before it touches the terminal, and fg brings it up.
tt_keys -l "clear; $BUILD_DIR/rodededa &"
tt_keys Enter
tt_wait_until editor >/dev/null || fail "background: the editor did not start"
pid="$(editor)"
tt_wait_until stopped || fail "background: the editor did not stop"
[ "$(tt_terminal_state)" = "1 0 0" ] || fail "background: terminal changed to $(tt_terminal_state)"
tt_keys -l "fg"
tt_keys Enter
tt_wait_for "Record Number: 1 of 20" || fail "background: fg did not bring the editor up"
tt_keys q
tt_wait_for "Credits:" || fail "background: no credits box"
tt_keys Enter
tt_wait_for "$prompt" || fail "background: no prompt after the editor"

tt_finish suspend
