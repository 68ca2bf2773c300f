# The Debian package that `make package` builds: its fields, and its files unpacked into a
# scratch directory, where the program answers --version, the manual, the completion, the
# copyright file and the changelog are in place; lintian finds nothing to warn of.
source "$(dirname "$0")/lib.sh"
command -v dpkg-deb >/dev/null 2>&1 || skip "dpkg-deb is not installed: no Debian package to test"
command -v dpkg-shlibdeps >/dev/null 2>&1 ||
  skip "dpkg-shlibdeps is not installed (Debian: dpkg-dev): the package cannot be built"

cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$SCRATCH/out" >"$SCRATCH/log" 2>&1 ||
  { cat "$SCRATCH/log"; fail "cpack failed"; finish debian_package; }
set -- "$SCRATCH"/out/rodededa_*.deb
if [ "$#" != 1 ] || [ ! -f "$1" ]; then
  fail "no single package in: $(ls "$SCRATCH/out")"
  finish debian_package
fi
package="$1"

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = rodededa ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture: $(field Architecture)"
field Maintainer | grep -q '<.*@.*>' || fail "Maintainer: $(field Maintainer)"
field Depends | grep -q 'libc6' || fail "Depends lacks libc6: $(field Depends)"
field Depends | grep -q 'libncursesw6' || fail "Depends lacks libncursesw6: $(field Depends)"
field Description | grep -q 'GLIMPLAY.DAT' || fail "Description: $(field Description)"

root="$SCRATCH/root"
dpkg-deb -x "$package" "$root"
[ "$("$root/usr/bin/rodededa" --version)" = "rodededa $VERSION" ] || fail "unpacked --version"
manual="$root/usr/share/man/man1/rodededa.1.gz"
gzip -dc "$manual" 2>/dev/null | head -n 1 | grep -q '^\.TH RODEDEDA 1 ' ||
  fail "no manual at usr/share/man/man1/rodededa.1.gz"
doc="$root/usr/share/doc/rodededa"
for file in README.md CHANGELOG.md docs/record_screen.svg copyright changelog.gz; do
  [ -s "$doc/$file" ] || fail "no usr/share/doc/rodededa/$file"
done
cmp -s "$root/usr/share/bash-completion/completions/rodededa" \
  "$SOURCE_DIR/completion/rodededa.bash" || fail "no bash completion of rodededa"

# The copyright file in Debian's machine-readable format, holding LICENSE's holder and text.
if [ -s "$doc/copyright" ]; then
  head -n 1 "$doc/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright: not the machine-readable format: $(head -n 1 "$doc/copyright")"
  holder="$(sed -n 's/^Copyright (c) //p' "$SOURCE_DIR/LICENSE")"
  grep -qx "Copyright: $holder" "$doc/copyright" || fail "copyright lacks 'Copyright: $holder'"
  grep -qx 'License: Expat' "$doc/copyright" || fail "copyright lacks 'License: Expat'"
  sed '1,/^License: /d; s/^ //; s/^\.$//' "$doc/copyright" >"$SCRATCH/licence"
  sed '1,/^Copyright (c) /d' "$SOURCE_DIR/LICENSE" | sed '/./,$!d' |
    cmp -s - "$SCRATCH/licence" || fail "copyright does not hold the text of LICENSE"
fi

# The changelog in Debian's form, its newest entry the package's version.
if [ -s "$doc/changelog.gz" ]; then
  gzip -dc "$doc/changelog.gz" >"$SCRATCH/changelog"
  # The sign-off line is as long as the maintainer's address makes it.
  long="$(awk 'length > 80 && !/^ -- /' "$SCRATCH/changelog")"
  [ -z "$long" ] || fail "changelog lines beyond 80 columns: $long"
  top="$(sed -n '1s/^rodededa (\([^)]*\)) unstable; urgency=medium$/\1/p' "$SCRATCH/changelog")"
  [ "$top" = "$VERSION" ] || fail "changelog begins: $(head -n 1 "$SCRATCH/changelog")"
  if command -v dpkg-parsechangelog >/dev/null 2>&1; then
    # It warns on standard error, and still succeeds.
    dpkg-parsechangelog -l "$SCRATCH/changelog" >/dev/null 2>"$SCRATCH/parsed" &&
      [ ! -s "$SCRATCH/parsed" ] || fail "dpkg-parsechangelog: $(cat "$SCRATCH/parsed")"
  fi
fi

# lintian, when installed: no error and no warning. A package lacking a copyright file shows
# that its verdict is read.
if command -v lintian >/dev/null 2>&1; then
  sh "$SOURCE_DIR/tools/lint_package.sh" "$package" >"$SCRATCH/lintian" 2>&1 ||
    fail "lintian: $(cat "$SCRATCH/lintian")"
  cat "$SCRATCH/lintian"
  bad="$SCRATCH/bad"
  mkdir -p "$bad/DEBIAN" "$bad/usr/share/doc/rodededa-bad"
  printf '%s\n' 'Package: rodededa-bad' 'Version: 1.0.0' 'Architecture: all' \
    'Maintainer: A <a@example.org>' 'Description: a package lintian rejects' \
    ' It has no copyright file.' >"$bad/DEBIAN/control"
  dpkg-deb --root-owner-group -b "$bad" "$SCRATCH/bad.deb" >/dev/null 2>&1 || fail "dpkg-deb -b"
  ! sh "$SOURCE_DIR/tools/lint_package.sh" "$SCRATCH/bad.deb" >"$SCRATCH/lintian" 2>&1 ||
    fail "a package without a copyright file passed: $(cat "$SCRATCH/lintian")"
else
  echo "lintian is not installed (Debian: lintian): the package is not linted"
fi

finish debian_package
