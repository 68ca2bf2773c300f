# The set-up check before each make target, on machines made of stub commands: what it
# reports, installs and lets through, as root and not, with apt-get working or not.
source "$(dirname "$0")/lib.sh"
script="$SOURCE_DIR/tools/ensure_packages.sh"
bin="$SCRATCH/bin"
mkdir -p "$bin"
ln -s "$(command -v grep)" "$bin/grep"
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$bin/$1" && chmod +x "$bin/$1"; }
# Installed packages are those named in $INSTALLED; apt-get logs its arguments and
# succeeds as $APT says.
stub dpkg-query 'case " $INSTALLED " in *" $3 "*) printf "install ok installed" ;; esac'
stub apt-get 'echo "$*" >>"$APT_LOG"; [ "$APT" = works ]'
stub id 'echo "$UID_IS"'
stub pkg-config 'exit 0'
stub c++ 'exit 0'

# machine TOOLS...: the stub commands present besides the fixed ones.
machine() {
  for tool in cmake tmux groff dpkg-shlibdeps lintian ccache x86_64-w64-mingw32-g++-posix wine; do rm -f "$bin/$tool"; done
  for tool in "$@"; do stub "$tool" 'exit 0'; done
}

# check CASE TARGET UID APT WANT-STATUS WANT-TEXT [WANT-APT-WORDS]
check() {
  local case="$1" target="$2"
  rm -f "$SCRATCH/apt.log"
  : >"$SCRATCH/apt.log"
  local status=0
  PATH="$bin" UID_IS="$3" APT="$4" APT_LOG="$SCRATCH/apt.log" INSTALLED="${INSTALLED:-}" \
    SKIP_DEPS="${SKIP:-}" /bin/sh "$script" "$target" >"$SCRATCH/out" 2>&1 || status=$?
  [ "$status" = "$5" ] || fail "$case: status $status, wanted $5: $(cat "$SCRATCH/out")"
  if [ -z "$6" ]; then
    [ ! -s "$SCRATCH/out" ] || fail "$case: said $(cat "$SCRATCH/out")"
  else
    grep -qF -- "$6" "$SCRATCH/out" || fail "$case: no '$6' in: $(cat "$SCRATCH/out")"
  fi
  [ "$(tr '\n' ';' <"$SCRATCH/apt.log")" = "${7:-}" ] ||
    fail "$case: apt-get ran as: $(tr '\n' ';' <"$SCRATCH/apt.log")"
}

apt="install -y -qq --no-install-recommends"
export INSTALLED="libgtest-dev"
machine cmake tmux groff dpkg-shlibdeps lintian
check "all there" test 0 works 0 ""
check "ccache is never asked for" test 1000 fails 0 ""

machine cmake
check "build needs no test tools" build 1000 fails 0 ""
check "tests name their tools" test 1000 fails 0 \
  "sudo apt-get install -y tmux groff-base dpkg-dev lintian"
check "the package needs dpkg-dev" package 1000 fails 1 "cannot go on without: dpkg-dev"
check "root installs, ccache along" test 0 works 0 "Installing: tmux groff-base dpkg-dev lintian" \
  "$apt tmux groff-base dpkg-dev lintian;$apt ccache;"
check "offline, tests go on" test 0 fails 0 "apt-get install -y tmux groff-base dpkg-dev lintian" \
  "$apt tmux groff-base dpkg-dev lintian;update -qq;"

check "the Windows build needs its cross compiler" windows 1000 fails 1 \
  "cannot go on without: g++-mingw-w64-x86-64-posix"
check "root installs the cross compiler and wine" test-windows 0 works 0 \
  "Installing: g++-mingw-w64-x86-64-posix googletest wine wine64 tmux" \
  "$apt g++-mingw-w64-x86-64-posix googletest wine wine64 tmux;$apt ccache;"
machine cmake x86_64-w64-mingw32-g++-posix wine tmux
INSTALLED="googletest wine64" check "the Windows tests need no more" test-windows 1000 fails 0 ""

machine cmake dpkg-shlibdeps
check "lintian for the package" package 0 works 0 "Installing: lintian" "$apt lintian;"
check "the package without lintian" package 1000 fails 0 "sudo apt-get install -y lintian"

machine tmux groff dpkg-shlibdeps lintian
check "no cmake, not root" build 1000 fails 1 "sudo apt-get install -y cmake"
check "no cmake, offline" build 0 fails 1 "cannot go on without: cmake" "$apt cmake;update -qq;"
INSTALLED="" check "no GoogleTest" test 1000 fails 1 "cannot go on without: cmake libgtest-dev"
SKIP=1 check "SKIP_DEPS=1" test 1000 fails 0 ""

rm "$bin/dpkg-query"
check "no dpkg: CMake reports" test 0 fails 0 ""

finish ensure_packages
