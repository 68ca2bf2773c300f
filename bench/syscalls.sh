#!/bin/sh
# The system calls per record of the search in each set-up and of the write-back, each
# beside its floor: search_bench makes one pass of each between marker calls, under strace,
# and the calls between two markers are counted by name. Usage: syscalls.sh BUILD [RECORDS]
set -e
build=${1:-build}
records=${2:-1000}
if ! command -v strace >/dev/null 2>&1; then
  echo "syscalls.sh: strace is missing; no system call counts" >&2
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! strace -o "$log" "$build/bench/search_bench" trace "$records" >/dev/null; then
  echo "syscalls.sh: strace could not trace search_bench; no system call counts" >&2
  exit 0
fi

awk -v records="$records" '
  function flush(   name, list, n, i, j, t) {
    if (label == "") return
    n = 0
    for (name in calls) names[++n] = name
    for (i = 2; i <= n; i++)  # by count, most first
      for (j = i; j > 1 && calls[names[j]] > calls[names[j - 1]]; j--) {
        t = names[j]; names[j] = names[j - 1]; names[j - 1] = t
      }
    list = ""
    for (i = 1; i <= n; i++)
      list = list sprintf("%s%.2f %s", i > 1 ? ", " : "", calls[names[i]] / records, names[i])
    printf "%-24s %5.2f per record: %s\n", label, total / records, list
    printf "FIGURE|system calls per record, %s|%.2f|calls|-\n", label, total / records
    delete calls
    delete names
    total = 0
  }
  match($0, /"\/rodededa-mark\/[^"]*"/) {
    flush()
    label = substr($0, RSTART + 16, RLENGTH - 17)
    if (label == "end") label = ""
    next
  }
  label != "" && match($0, /^[a-z_0-9]+\(/) {
    calls[substr($0, 1, RLENGTH - 1)]++
    total++
  }' "$log"
