#!/bin/sh
# The tests of `make test`, once the normal tree BUILD is built: its tests, while the
# sanitizer tree BUILD-asan builds beside them at a lower priority (so the real-terminal
# tests keep their pace), then every test again in that tree, the real-terminal ones against
# the sanitized programs. Every test runs even when some fail; the status says whether all
# passed.
# Usage: sh tools/run_tests.sh BUILD JOBS
set -u
build="$1" jobs="$2" asan="$1-asan"

mkdir -p "$asan"
(cmake -S . -B "$asan" -DRODEDEDA_SANITIZE=ON -DRODEDEDA_WERROR=ON -DCMAKE_BUILD_TYPE=Debug &&
  nice -n 10 cmake --build "$asan" -j "$jobs") >"$asan/build.log" 2>&1 &
asan_build=$!

normal=0
(cd "$build" && ctest --output-on-failure -j "$jobs") || normal=$?

echo "Waiting for the sanitizer build (log: $asan/build.log)"
if ! wait "$asan_build"; then
  cat "$asan/build.log"
  [ "$normal" = 0 ] || echo "make test: tests of the normal build failed"
  echo "make test: the sanitizer build failed"
  exit 1
fi
# In a fresh tree, the normal tree's test times let ctest start the longest tests first here
# too, instead of finding the soak test last and waiting for it alone.
costs=Testing/Temporary/CTestCostData.txt
if [ ! -f "$asan/$costs" ] && [ -f "$build/$costs" ]; then
  mkdir -p "$asan/Testing/Temporary" && cp "$build/$costs" "$asan/$costs"
fi
sanitized=0
(cd "$asan" && ctest --output-on-failure -j "$jobs") || sanitized=$?

[ "$normal" = 0 ] || echo "make test: tests of the normal build failed"
[ "$sanitized" = 0 ] || echo "make test: tests of the sanitizer build failed"
[ "$normal" = 0 ] && [ "$sanitized" = 0 ]
