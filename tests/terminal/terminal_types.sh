# The editor under each common terminal type, and under a locale without UTF-8: it comes up
# whole and in its colours, a box is answered and written to the file, a record is stepped,
# and quitting through the credits box ends with code 0 and the terminal put back.
set -u
source "$(dirname "$0")/lib.sh"
editor="$BUILD_DIR/rodededa"
demo="$TT_DIR/demo"

# colour_at COL ROW: the foreground of a cell as an ANSI colour 0-15, a bold 0-7 counting as
# its bright form. tmux's capture carries colours from row to row, so it is read from the top.
colour_at() {
  local want_col="$1" want_row="$2" row=0 col at line fg=7 bold=0 i
  local -a codes
  while IFS= read -r line; do
    row=$((row + 1))
    col=0
    at=0
    while ((at < ${#line})); do
      if [[ "${line:at}" =~ ^$'\e'\[([0-9;]*)m ]]; then
        IFS=';' read -ra codes <<<"${BASH_REMATCH[1]:-0}"
        for ((i = 0; i < ${#codes[@]}; i++)); do
          case "${codes[i]}" in
            0 | "") fg=7 bold=0 ;;
            1) bold=1 ;;
            22) bold=0 ;;
            3[0-7]) fg=$((codes[i] - 30)) ;;
            39) fg=7 ;;
            9[0-7]) fg=$((codes[i] - 82)) ;;
            38) [ "${codes[i + 1]:-}" = 5 ] && fg="${codes[i + 2]}" && i=$((i + 2)) ;;
            48) [ "${codes[i + 1]:-}" = 5 ] && i=$((i + 2)) ;;
          esac
        done
        at=$((at + ${#BASH_REMATCH[0]}))
        continue
      fi
      # SO and SI switch the line-drawing set and take no cell.
      [[ "${line:at:1}" == [$'\x0e\x0f'] ]] || col=$((col + 1))
      at=$((at + 1))
      if ((row == want_row && col == want_col)); then
        ((bold && fg < 8)) && fg=$((fg + 8))
        echo "$fg"
        return
      fi
    done
    ((row == want_row)) && break
  done < <(tt_capture -e)
  echo none
}

gems_of_first_record() { od -An -tu1 -j87 -N2 "$demo/GLIMPLAY.DAT" | xargs; }

screen_has() { tt_capture | grep -qF -- "$1"; }

# The screen without its colours but with SO and SI, between which line drawing shows.
glyphs() { tt_capture -e | sed $'s/\e\\[[0-9;]*m//g'; }

# run_editor TERM LANG FRAME: one whole session; the top of the Gems box must match FRAME,
# an extended grep pattern over glyphs.
run_editor() {
  local term="$1" lang="$2" frame="$3" where="$1 $2"
  "$BUILD_DIR/make_demo" "$demo" || { fail "$where: no demo"; return; }
  tt_start "$term" "$lang" "$editor"
  tt_wait_for "Record Number: 1 of 20" || { fail "$where: the record screen never came"; return; }

  local text
  for text in "** Glimmerfen Player Database Editor v1.00 **" "(1) Real Name    : Bob Thornton" \
    "(C) Gems Found    : 12" "(*) Reset Player Stats" \
    "Input key to change, or Q to Quit and Save."; do
    screen_has "$text" || fail "$where: the screen lacks '$text'"
  done
  # Gems value bright yellow, GLIMPLAY.DAT bright red, a key letter bright white.
  local cell want got
  for cell in "58 10 11" "23 2 9" "4 10 15"; do
    read -r col row want <<<"$cell"
    got="$(colour_at "$col" "$row")"
    [ "$got" = "$want" ] || fail "$where: colour $got at column $col row $row, wanted $want"
  done

  tt_keys c
  tt_wait_for "Enter # of Gems (0-16,000)?" 2 >/dev/null || fail "$where: no Gems box"
  glyphs | grep -qE -- "$frame" || { fail "$where: box frame not as '$frame'"; tt_capture; }
  if [ "$lang" = C ]; then
    tt_capture -e | LC_ALL=C grep -q $'[\x80-\xff]' && fail "$where: non-ASCII bytes on screen"
  fi
  tt_keys 4 2 Enter
  tt_wait_until screen_has "(C) Gems Found    : 42" || fail "$where: new gems not shown"
  screen_has "Gems Change" && fail "$where: the box stayed open"
  [ "$(gems_of_first_record)" = "42 0" ] || fail "$where: file holds gems $(gems_of_first_record)"

  tt_keys ]
  tt_wait_for "Record Number: 2 of 20" 2 >/dev/null || fail "$where: ] did not step"
  screen_has "Alice Meadows" || fail "$where: record 2 not shown"

  tt_keys q
  tt_wait_for "Credits:" 2 >/dev/null || fail "$where: no credits box"
  tt_keys Enter
  local status
  status="$(tt_exit_status)"
  [ "$status" = 0 ] || fail "$where: exit status $status"
  [ "$(tt_terminal_state)" = "1 0 0" ] || fail "$where: terminal left as $(tt_terminal_state)"
}

# A terminal type that cannot hold a full screen, or that has no terminfo entry: one line
# naming it, exit code 1, the terminal as it was, and not a file read, written or created.
tt_start xterm-256color C.UTF-8 true
tt_exit_status >/dev/null
pristine="$(tt_tty_modes)"
for term in dumb no-such-terminal; do
  empty="$TT_DIR/empty-$term"
  mkdir -p "$empty" && touch "$empty/GLIMPLAY.DAX"
  TT_CWD="$empty" tt_start "$term" C.UTF-8 "$editor"
  status="$(tt_exit_status)"
  [ "$status" = 1 ] || fail "TERM=$term: exit status $status"
  [ "$(tt_capture -J | grep -c .)" = 1 ] || { fail "TERM=$term: not one line"; tt_capture; }
  tt_capture -J | grep -q "^RODEDEDA cannot use the terminal type \"$term\": " ||
    fail "TERM=$term: the line does not name the type"
  [ "$(tt_terminal_state)" = "1 0 0" ] || fail "TERM=$term: terminal left as $(tt_terminal_state)"
  [ "$(tt_tty_modes)" = "$pristine" ] || fail "TERM=$term: terminal modes changed"
  [ "$(ls -A "$empty")" = GLIMPLAY.DAX ] || fail "TERM=$term: files touched: $(ls -A "$empty")"
done

# Eight colours but too few colour pairs for every attribute: no colour at all, and every
# background as reverse video, so that a box's buttons stay readable.
tic -o "$TT_DIR/terminfo" - <<'ENTRY' || fail "tic failed"
xterm-few-pairs|xterm with eight colour pairs,
	pairs#8, use=xterm,
ENTRY
"$BUILD_DIR/make_demo" "$demo" || fail "no demo"
TT_CWD="$demo" tt_start xterm-few-pairs C.UTF-8 env TERMINFO="$TT_DIR/terminfo" "$editor"
tt_wait_for "Record Number: 1 of 20" || fail "few pairs: no record screen"
tt_keys c
tt_wait_for "Enter # of Gems (0-16,000)?" || fail "few pairs: no Gems box"
sgr="$(tt_capture -e | grep -o $'\e\\[[0-9;]*m' | sort -u | tr -d '\033' | xargs)"
grep -qE '[[;]7[;m]' <<<"$sgr" || fail "few pairs: no reverse video among $sgr"
grep -qE '[[;]([34][0-7]|[34]8;)' <<<"$sgr" && fail "few pairs: colours sent: $sgr"
tt_keys Escape
box_gone() { ! screen_has "Gems Change"; }
tt_wait_until box_gone || fail "few pairs: Esc did not close the box"
tt_keys q
tt_wait_for "Credits:" 2 >/dev/null || fail "few pairs: no credits box"
tt_keys Enter
[ "$(tt_exit_status)" = 0 ] || fail "few pairs: exit status"

mkdir -p "$demo" && cd "$demo" || exit 1
for term in xterm-256color xterm screen-256color tmux-256color linux; do
  run_editor "$term" C.UTF-8 "╔═+ Gems Change"
done
# Without UTF-8 the frames come from the terminal's line drawing, or as ASCII without one.
run_editor linux C $'(\x0elq+\x0f|\\+-+) Gems Change'
run_editor xterm-256color C $'(\x0elq+\x0f|\\+-+) Gems Change'

tt_finish terminal_types
