# The Windows program under wine in an 80x25 tmux pane: the demo's first screen (the same as
# the Linux build's, when one is built), a field changed and written byte-exact, a search,
# Ctrl-C ending with 255, a click written into the console's input, and a database held open
# by another program giving error 005.
# RODEDEDA.CFG names the module's directory as a sysop on Windows would: drive, backslashes,
# upper case. wine starts slowly, more so on a loaded machine: every wait allows 60 s.
set -u
source "$SOURCE_DIR/tests/terminal/lib.sh"
program="$BUILD_DIR/rodededa.exe"
kWait=60

wait_long() { tt_wait_for "$1" "$kWait" >/dev/null 2>&1 || fail "$2: no '$1'"; }
wait_gone() {
  local tries=$((kWait * 50))
  while ((tries-- > 0)); do
    tt_capture | grep -qF -- "$1" || return 0
    sleep 0.02
  done
  fail "$2: '$1' still shown"
}
exit_status() {
  local tries=$((kWait * 50))
  while ((tries-- > 0)); do
    [ -f "$TT_DIR/status" ] && { cat "$TT_DIR/status"; return 0; }
    sleep 0.02
  done
  echo "program did not end"
}
# The Windows name of a directory here: wine's drive Z: is the root, names ignore case.
dos_name() { printf 'Z:%s\\' "$(printf '%s' "$1" | tr '/' '\\' | tr '[:lower:]' '[:upper:]')"; }

demo="$TT_DIR/demo"
mkdir -p "$demo"
(cd "$demo" && wine "$BUILD_DIR/make_demo.exe" . >/dev/null 2>&1) || { echo "make_demo.exe failed"; exit 1; }
printf '%s\r\n' "$(dos_name "$demo")" >"$demo/RODEDEDA.CFG"
cp "$demo/GLIMPLAY.DAT" "$TT_DIR/before.dat"
first_screen="$TT_DIR/first_screen.txt"

# The first screen, a change through the gems box, the quit.
TT_CWD="$demo" tt_start xterm-256color C.UTF-8 wine "$program"
wait_long "Record Number: 1 of 20" "start"
tt_capture >"$first_screen"
tt_keys c
wait_long "Enter # of Gems (0-16,000)?" "gems box"
# One key at a time: keys that arrive together are a paste.
for digit in 7 7; do
  tt_keys "$digit"
  sleep 0.3
done
# Enter only once the digits are in the field: a key that arrives together with others, or
# right after them, is part of a paste, where Enter is dropped.
wait_long "(0-16,000)? 77 " "gems typed"
tt_keys Enter
wait_long "Gems Found    : 77" "gems redrawn"
tt_keys ]
wait_long "Record Number: 2 of 20" "next record"
tt_keys q
wait_long "Credits" "credits"
tt_keys Enter
[ "$(exit_status)" = 0 ] || fail "quit: exit status not 0"
# Only the low byte of record 0's gems (offset 87) differs: 12 became 77 (octal 14 and 115).
differences="$(cmp -l "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" | tr -s ' ' | sed 's/^ //')"
[ "$differences" = "88 14 115" ] || fail "file differs in: $differences"

# The same first screen as the Linux program shows on the same demo database.
if [ -x "${LINUX_BUILD_DIR:-}/rodededa" ]; then
  cp "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT"
  printf '%s/\r\n' "$demo" >"$demo/RODEDEDA.CFG"
  TT_CWD="$demo" tt_start xterm-256color C.UTF-8 "$LINUX_BUILD_DIR/rodededa"
  wait_long "Record Number: 1 of 20" "Linux start"
  tt_capture | diff "$first_screen" - >/dev/null || fail "the first screen differs from Linux's"
  tt_keys q Enter
  printf '%s\r\n' "$(dos_name "$demo")" >"$demo/RODEDEDA.CFG"
else
  echo "no Linux build in LINUX_BUILD_DIR: the first screen is not compared with it"
fi

# A search accepted with Enter, then Ctrl-C inside a box.
cp "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT"
TT_CWD="$demo" tt_start xterm-256color C.UTF-8 wine "$program"
wait_long "Record Number: 1 of 20" "second start"
tt_keys x
wait_long " Enter full or partial name: " "search box"
tt_keys -l alice
wait_long "alice" "name typed"
tt_keys Enter
wait_long '`#Lady Alice known as Alice Meadows?' "question"
tt_keys Enter
wait_long "Real Name    : Alice Meadows" "found record"
tt_keys x
wait_long " Player Search " "second search box"
tt_keys C-c
[ "$(exit_status)" = 255 ] || fail "Ctrl-C: exit status not 255"
cmp -s "$TT_DIR/before.dat" "$demo/GLIMPLAY.DAT" || fail "the search changed the file"

# A click on the search box's Cancel, written into the console's input by click_driver.exe
# (wine's console in a terminal never reports the mouse): the box closes as with Esc.
TT_CWD="$demo" tt_start xterm-256color C.UTF-8 wine "$BUILD_DIR/click_driver.exe" \
  "$(dos_name "$TT_DIR")CLICK" "$(dos_name "$BUILD_DIR")RODEDEDA.EXE"
wait_long "Record Number: 1 of 20" "start for the click"
tt_keys x
wait_long " Player Search " "search box for the click"
cancel_row="$(tt_capture | grep -n 'Cancel' | head -1 | cut -d: -f1)"
cancel_line="$(tt_capture | sed -n "${cancel_row}p")"
prefix="${cancel_line%%Cancel*}"
echo "$((${#prefix} + 1)) $cancel_row" >"$TT_DIR/CLICK"
wait_long "No match found for !" "the click on Cancel"
tt_keys Enter
wait_gone "No match found for !" "the message closed"
tt_keys q
wait_long "Credits" "credits after the click"
tt_keys Enter
[ "$(exit_status)" = 0 ] || fail "click run: exit status not 0"

# Another program holds GLIMPLAY.DAT open with no sharing: error 005, after the short retry.
rm -f "$TT_DIR/held"
wine "$BUILD_DIR/hold_file.exe" "$(dos_name "$demo")GLIMPLAY.DAT" "$(dos_name "$TT_DIR")HELD" \
  "$kWait" >/dev/null 2>&1 &
holder=$!
tt_wait_until test -f "$TT_DIR/HELD" || sleep 10
[ -f "$TT_DIR/HELD" ] || fail "hold_file.exe did not hold the file"
TT_CWD="$demo" tt_start xterm-256color C.UTF-8 wine "$program"
[ "$(exit_status)" = 5 ] || fail "held database: exit status not 5"
wait_long "Runtime error 005 at" "held database's report"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null

tt_finish editor_under_wine
