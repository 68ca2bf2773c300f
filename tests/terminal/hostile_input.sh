# Hostile input on the real terminal: escape sequences far longer than any key's, sent in one
# burst, and bracketed pastes onto the record screen and into a text and a number box. No
# byte of them may run a command; a paste into a field is typed into it. After the editor
# ends, by a quit or a signal, the terminal no longer brackets pastes.
set -u
source "$(dirname "$0")/lib.sh"
program="$BUILD_DIR/rodededa"

tt_start_demo "$program"

# The bytes of a text as send-keys -H arguments.
hex() { printf '%s' "$1" | od -An -tx1 -v | tr -s ' \n' '  '; }
# repeat N TEXT
repeat() { printf "%.0s$2" $(seq "$1"); }

# A step to the other of records 1 and 2 answers only on the record screen, and only after
# every byte sent before it has been read.
record=1
step() {
  if [ "$record" = 1 ]; then
    tt_keys ']'
    record=2
  else
    tt_keys '['
    record=1
  fi
  tt_wait_for "Record Number: $record of 20" >/dev/null 2>&1
}

# unchanged WHAT: the record screen still answers, and the file is as it was.
unchanged() {
  step || fail "$1: the record screen did not answer a step afterwards"
  tt_capture | grep -qE " Change|Running|Player Search" && fail "$1: something opened"
  cmp -s "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" || fail "$1: GLIMPLAY.DAT changed"
}

# long WHAT SEQUENCE: one burst of about 300 bytes, then the checks.
long() {
  tt_keys -H $(hex "$2")
  unchanged "$1"
}

esc=$'\e'
st="$esc\\"
long "CSI of stars" "$esc[$(repeat 300 '*')~"
long "CSI of digits" "$esc[$(repeat 300 1)~"
long "SS3 with parameters" "${esc}O$(repeat 300 1)P"
long "OSC ended by BEL" "$esc]$(repeat 295 a)"$'\a'
long "OSC ended by ST" "$esc]0;$(repeat 300 a)$st"
long "DCS" "${esc}P$(repeat 300 c)$st"
long "APC" "${esc}_$(repeat 300 c)$st"
long "PM" "$esc^$(repeat 300 7)"$'\a'
long "SOS" "${esc}X$(repeat 300 '*')$st"

# A paste of commands onto the record screen, a Ctrl-C among them: nothing runs, one beep.
[ "$(tt_format '#{window_bell_flag}')" = 0 ] || fail "a bell before the paste"
tt_tmux set-buffer -- $'*7X\003q1]'
tt_tmux paste-buffer -p
unchanged "paste on the record screen"
[ "$(tt_format '#{window_bell_flag}')" = 1 ] || fail "paste on the record screen: no beep"

# Into the real name's box: the line break and the Esc are dropped, the box stays open.
tt_keys 1
wait_or_fail "Enter REAL name for player" "real name box"
tt_tmux set-buffer -- "Zed${esc}"$'\n'"York"
tt_tmux paste-buffer -p
wait_or_fail "Enter REAL name for player ZedYork" "pasted name in the field"
tt_keys Enter
wait_or_fail "Real Name    : ZedYork" "pasted name stored"

# Into the gems box: x is refused with a beep, the line break does not press OK.
tt_keys c
wait_or_fail "Enter # of Gems (0-16,000)?" "gems box"
tt_tmux set-buffer -- $'4x2\n'
tt_tmux paste-buffer -p
wait_or_fail "Enter # of Gems (0-16,000)? 42" "pasted number in the field"
tt_capture | grep -qF " Gems Change" || fail "the paste closed the gems box"
tt_keys Enter
wait_or_fail "Gems Found    : 42" "pasted number stored"
tt_keys q
wait_or_fail "Credits" "credits"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "exit status not 0"
# Record 0 now holds the name ZedYork (its length, then the letters) and 42 gems.
[ "$(head -c 8 "$demo/GLIMPLAY.DAT" | od -An -c | tr -d ' \n')" = '\aZedYork' ] ||
  fail "name in the file: $(head -c 8 "$demo/GLIMPLAY.DAT" | od -An -c)"
[ "$(od -An -tu1 -j 87 -N 2 "$demo/GLIMPLAY.DAT" | tr -s ' ')" = " 42 0" ] || fail "gems in the file"

# After the editor ends, a paste reaches the next program unbracketed.
in_cat() { [ "$(cat "/proc/$(tt_pid)/comm" 2>/dev/null)" = cat ]; }
for ending in quit TERM SEGV; do
  cp "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT"
  TT_CWD="$demo" tt_start xterm-256color C.UTF-8 sh -c '"$0"; exec cat -v' "$program"
  wait_or_fail "Record Number: 1 of 20" "$ending: start"
  case "$ending" in
    quit) tt_keys q && tt_wait_for Credits >/dev/null && tt_keys Enter ;;
    *) kill -"$ending" "$(cat "/proc/$(tt_pid)/task/"*/children | tr -d ' ')" ;;
  esac
  tt_wait_until in_cat || fail "$ending: the shell did not go on"
  tt_tmux set-buffer -- "after-$ending"
  tt_tmux paste-buffer -p
  tt_keys Enter
  wait_or_fail "after-$ending" "$ending: paste after the end"
  tt_capture | grep -qF "200~" && fail "$ending: bracketed paste still on after the end"
done

tt_finish hostile_input
