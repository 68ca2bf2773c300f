#!/bin/sh
# Runs every benchmark program of the build directory $1 and prints one table of the
# figures they report. Exits non-zero when a figure misses its target.
set -e
build=${1:-build}
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT

# A program that stops early leaves a failing row, so its missing figures cannot pass unseen.
# tee appends: opening the log afresh would cut it when stderr is a file.
run() {
  echo "== $*" >&2
  { "$@" || { code=$?; echo "FIGURE|${1##*/} stopped with exit code $code|1|-|<0"; }; } |
    tee -a /dev/stderr | sed -n 's/.*FIGURE|/FIGURE|/p' >>"$figures"
}
run "$build/bench/screen_bench"
run "$build/bench/search_bench"
run "$build/bench/write_back_bench"
run "$build/bench/export_bench" "$build/rodededa"
run sh "$(dirname "$0")/syscalls.sh" "$build"
run "$build/bench/terminal_bench" "$build/rodededa" "$build/make_demo"

echo
awk -F'|' '
  BEGIN { printf "%-50s %12s %-4s %10s  %s\n", "figure", "value", "", "target", "result"
          failed = 0 }
  {
    result = "-"
    if ($5 ~ /^</) { limit = substr($5, 2) + 0; result = ($3 + 0 < limit) ? "pass" : "FAIL" }
    if (result == "FAIL") failed = 1
    printf "%-50s %12.2f %-4s %10s  %s\n", $2, $3, $4, $5, result
  }
  END { exit failed }' "$figures"
