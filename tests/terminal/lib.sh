# Shared helpers of the real-terminal tests: a private tmux server per test, one 80x25
# pane running the program under test, keys in, screen text out, exit status kept.
# Source it; every function works on the session started by tt_start.

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: skipping"
  exit 77
fi

export LC_ALL=C.UTF-8
TT_SOCKET=""
TT_STARTS=0
TT_DIR="$(mktemp -d)"
printf 'set -g status off\nset -g history-limit 0\n' >"$TT_DIR/tmux.conf"
trap 'tt_stop; rm -rf "$TT_DIR"' EXIT

# Each script counts its failures and ends with tt_finish.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# wait_or_fail TEXT WHAT: a failure unless the screen comes to show TEXT.
wait_or_fail() { tt_wait_for "$1" >/dev/null 2>&1 || fail "$2: no '$1'"; }
# tt_finish NAME: the script's verdict and exit status.
tt_finish() {
  [ "$failures" = 0 ] && echo "terminal $1: all passed"
  exit $((failures > 0))
}

tt_tmux() { tmux -u -L "$TT_SOCKET" -f "$TT_DIR/tmux.conf" "$@"; }

# tt_demo: the demo module made afresh in $demo (inside TT_DIR), and a copy of its
# GLIMPLAY.DAT in $TT_DIR/before.dat.
tt_demo() {
  demo="$TT_DIR/demo"
  "$BUILD_DIR/make_demo" "$demo" >/dev/null || { echo "make_demo failed"; exit 1; }
  cp "$demo/GLIMPLAY.DAT" "$TT_DIR/before.dat"
}

# tt_start_demo PROGRAM: the demo module, and the program on its first record in xterm-256color
# under UTF-8.
tt_start_demo() {
  tt_demo
  TT_CWD="$demo" tt_start xterm-256color C.UTF-8 "$1"
  wait_or_fail "Record Number: 1 of 20" "start"
}

# tt_start TERM LANG PROGRAM [ARG...]: runs the program in a fresh pane of 80 columns and
# TT_ROWS rows (default 25), in the directory TT_CWD (default: the current one). A shell
# around it notes its exit status and then keeps the pane, so the terminal's state after
# the program can still be read.
tt_start() {
  local term="$1" lang="$2"
  shift 2
  tt_stop
  # A server of its own each time: a server being killed may still answer its old name.
  TT_STARTS=$((TT_STARTS + 1))
  TT_SOCKET="rodededa-test-$$-$TT_STARTS"
  rm -f "$TT_DIR/status"
  local command="\"\$@\"; echo \$? >$TT_DIR/status.new; mv $TT_DIR/status.new $TT_DIR/status"
  command+="; exec sleep 600"
  local line="bash -c $(printf '%q' "$command") sh env TERM=$term LANG=$lang LC_ALL=$lang"
  local word
  for word in "$@"; do line+=" $(printf '%q' "$word")"; done
  tt_tmux new-session -d -x 80 -y "${TT_ROWS:-25}" -c "${TT_CWD:-$PWD}" "$line"
}

tt_stop() { [ -z "$TT_SOCKET" ] || tt_tmux kill-server 2>/dev/null || true; }

tt_keys() { tt_tmux send-keys "$@"; }

# The screen as text; with -e, with its colours as SGR sequences.
tt_capture() { tt_tmux capture-pane -p "$@"; }

tt_format() { tt_tmux display-message -p "$1"; }

# tt_wait_for TEXT [SECONDS]: waits until the screen shows TEXT.
tt_wait_for() {
  local text="$1" tries=$((${2:-5} * 50))
  while ((tries-- > 0)); do
    tt_capture | grep -qF -- "$text" && return 0
    sleep 0.02
  done
  echo "timed out waiting for: $text" >&2
  tt_capture >&2
  return 1
}

# tt_wait_until COMMAND...: polls a check for up to five seconds.
tt_wait_until() {
  local tries=250
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.02
  done
  return 1
}

# Waits for the program to end and prints its exit status.
tt_exit_status() {
  tt_wait_until test -f "$TT_DIR/status" || { echo "program did not end" >&2; return 1; }
  cat "$TT_DIR/status"
}

# tt_click_on TEXT: a left press and release in SGR form on the first character of TEXT.
tt_click_on() {
  local line row col
  line="$(tt_capture | grep -nF -- "$1" | head -n 1)"
  [ -n "$line" ] || { fail "no '$1' to click on"; return; }
  row="${line%%:*}"
  local text="${line#*:}"
  local before="${text%%"$1"*}"
  col=$((${#before} + 1))
  local report
  for report in "M" "m"; do
    tt_keys -H $(printf '\e[<0;%d;%d%s' "$col" "$row" "$report" | od -An -tx1)
  done
}

# The process id of the program under test.
tt_pid() {
  local shell
  shell="$(tt_format '#{pane_pid}')"
  cat "/proc/$shell/task/"*/children 2>/dev/null | tr -d ' '
}

# The pane's terminal modes, as stty -g prints them.
tt_tty_modes() { stty -g -F "$(tt_format '#{pane_tty}')"; }

# The state the program left the terminal in: "cursor-visible alternate-screen mouse".
tt_terminal_state() { tt_format '#{cursor_flag} #{alternate_on} #{mouse_any_flag}'; }
