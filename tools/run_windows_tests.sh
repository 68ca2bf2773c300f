#!/usr/bin/env bash
# The tests of `make test-windows`, once the Windows tree BUILD is built: the unit tests under
# wine, then each script of tests/windows, which drives the .exe under wine in tmux. wine gets
# a prefix of its own inside BUILD (made at the first run: about 700 MB), no debugger on a
# crash and no log; its server is ended afterwards however the tests end.
# LINUX_BUILD: the Linux tree, whose program the scripts compare screens with when it is built.
# Usage: bash tools/run_windows_tests.sh BUILD [LINUX_BUILD]
set -u -o pipefail
build="$(cd "$1" && pwd)"
source_dir="$(pwd)"
linux_build="$(cd "${2:-build}" 2>/dev/null && pwd || true)"
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all
# No crash debugger; no Mono or Gecko installer when the prefix is made.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
trap 'wineserver -k 2>/dev/null' EXIT
# wine says on every start that its 32-bit half is missing: only 64-bit programs run here.
quiet_wine() { grep -v 'wine32\|multiarch\|--add-architecture' || true; }

if [ ! -d "$WINEPREFIX" ]; then
  echo "Making the wine prefix in $WINEPREFIX (the first run only)"
  wineboot -i 2>&1 | quiet_wine >/dev/null
  wineserver -w
fi

failed=0
echo "Unit tests under wine"
wine "$build/rodededa_tests.exe" --gtest_brief=1 2>&1 | quiet_wine | tee "$build/unit_tests.log" ||
  failed=1
grep -q '^\[  PASSED  \]' "$build/unit_tests.log" && ! grep -q '^\[  FAILED  \]' "$build/unit_tests.log" ||
  failed=1

for script in "$source_dir"/tests/windows/*.sh; do
  echo "Under wine in tmux: $(basename "$script")"
  BUILD_DIR="$build" SOURCE_DIR="$source_dir" LINUX_BUILD_DIR="$linux_build" bash "$script" 2>&1 |
    quiet_wine
  case "${PIPESTATUS[0]}" in
    0) ;;
    77) echo "skipped: $(basename "$script")" ;;
    *) failed=1 ;;
  esac
done

[ "$failed" = 0 ] || echo "make test-windows: some tests failed"
exit "$failed"
