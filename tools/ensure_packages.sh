#!/bin/sh
# Checks, before a make target, that this machine has the Debian packages the target needs.
# As root it installs what is missing with apt-get; otherwise it prints the line to run. When
# nothing can be installed it names what is missing and goes on as long as the target can be
# built; tests that need a missing tool then skip with a message. Where dpkg or apt-get is
# missing it checks nothing and leaves the reporting to CMake. SKIP_DEPS=1 skips it.
# Usage: sh tools/ensure_packages.sh build|test|package|bench|windows|test-windows
set -u
target="${1:-build}"
case "${SKIP_DEPS:-}" in "" | 0) ;; *) exit 0 ;; esac
command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1 || exit 0

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
has() { command -v "$1" >/dev/null 2>&1; }
cxx20() {
  printf '#if __cplusplus < 202002L\n#error C++20\n#endif\n' |
    ${CXX:-c++} -std=c++20 -x c++ -fsyntax-only - >/dev/null 2>&1
}
# The wide-character ncurses, as FindCurses looks for it: through pkg-config, or its header.
ncursesw() { pkg-config --exists ncursesw 2>/dev/null || [ -e /usr/include/ncursesw/curses.h ]; }

# The needs of each target, as "package:check" words in three lists split by "|": without
# the first the target cannot be built; without the second some of its tests skip; the third
# only speeds up.
needs() {
  build="cmake:has_cmake g++:cxx20 pkg-config:has_pkg_config libncurses-dev:ncursesw"
  windows="cmake:has_cmake g++-mingw-w64-x86-64-posix:has_mingw"
  case "$1" in
    build) echo "$build||" ;;
    test)
      echo "$build libgtest-dev:has_gtest" \
        "|tmux:has_tmux groff-base:has_groff dpkg-dev:has_shlibdeps lintian:has_lintian" \
        "|ccache:has_ccache"
      ;;
    package) echo "$build dpkg-dev:has_shlibdeps|lintian:has_lintian|" ;;
    bench) echo "$build libbenchmark-dev:has_benchmark strace:has_strace||" ;;
    windows) echo "$windows||" ;;
    # GoogleTest's sources, built by the cross compiler; the 64-bit wine runs the tests.
    test-windows)
      echo "$windows googletest:has_gtest_sources wine:has_wine wine64:has_wine64|tmux:has_tmux|ccache:has_ccache"
      ;;
    *) echo "ensure_packages.sh: unknown target '$1'" >&2; exit 2 ;;
  esac
}
has_cmake() { has cmake; }
has_pkg_config() { has pkg-config; }
has_gtest() { installed libgtest-dev; }
has_tmux() { has tmux; }
has_groff() { has groff; }
has_shlibdeps() { has dpkg-shlibdeps; }
has_lintian() { has lintian; }
has_ccache() { has ccache; }
has_benchmark() { installed libbenchmark-dev; }
has_strace() { has strace; }
has_mingw() { has x86_64-w64-mingw32-g++-posix; }
has_gtest_sources() { installed googletest; }
has_wine() { has wine; }
has_wine64() { installed wine64; }

# missing "package:check ...": the packages whose check fails.
missing() {
  for need in $1; do
    "${need#*:}" || printf ' %s' "${need%%:*}"
  done
}

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get "$@" >/dev/null 2>&1; }
# The package lists may be old or absent on a fresh machine: update them only when needed.
apt_install() {
  apt_get install -y -qq --no-install-recommends "$@" ||
    { apt_get update -qq && apt_get install -y -qq --no-install-recommends "$@"; }
}

all_needs="$(needs "$target")" || exit 2
required="${all_needs%%|*}"
rest="${all_needs#*|}"
wanted="${rest%%|*}"
optional="${rest#*|}"
lacking="$(missing "$required $wanted")"
[ -z "$lacking" ] && exit 0

if [ "$(id -u)" = 0 ]; then
  echo "Installing:$lacking" >&2
  if apt_install $lacking; then
    # A speed-up only: it comes along when apt-get works, and is never asked for.
    extra="$(missing "$optional")"
    [ -z "$extra" ] || apt_install $extra || true
    exit 0
  fi
  echo "apt-get could not install:$lacking (is the network down?)" >&2
  echo "Install them when it can with:  apt-get install -y$lacking" >&2
else
  echo "Missing packages:$lacking" >&2
  echo "Install them with:  sudo apt-get install -y$lacking" >&2
fi

blocking="$(missing "$required")"
if [ -n "$blocking" ]; then
  echo "make $target cannot go on without:$blocking" >&2
  exit 1
fi
echo "make $target goes on; the tests that need the missing tools skip" >&2
exit 0
