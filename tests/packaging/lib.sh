# Shared helpers of the tests of the built program as a packager meets it: a scratch
# directory removed at the end, a failure count and the verdict.
# Source it with BUILD_DIR, SOURCE_DIR and VERSION set (ctest sets them).
set -u
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# finish NAME: the script's verdict and exit status.
finish() {
  [ "$failures" = 0 ] && echo "packaging $1: all passed"
  exit $((failures > 0))
}
# skip WHY: the test cannot run on this machine.
skip() {
  echo "skipped: $*"
  exit 77
}
