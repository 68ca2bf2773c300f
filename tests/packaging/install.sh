# `make install` with PREFIX and DESTDIR puts the program, its manual, its documents, the
# licence and the bash completion in the GNU places under DESTDIR/PREFIX, and nothing else
# anywhere.
source "$(dirname "$0")/lib.sh"
root="$SCRATCH/root"
prefix=/opt/rodededa-test

# The make of the test run, if any, is not this one's.
env -u MAKEFLAGS -u MAKELEVEL make -s -C "$SOURCE_DIR" install BUILD="$BUILD_DIR" \
  PREFIX="$prefix" DESTDIR="$root" SKIP_DEPS=1 >"$SCRATCH/log" 2>&1 ||
  { cat "$SCRATCH/log"; fail "make install failed"; finish install; }

want="$prefix/bin/rodededa
$prefix/share/bash-completion/completions/rodededa
$prefix/share/doc/rodededa/CHANGELOG.md
$prefix/share/doc/rodededa/README.md
$prefix/share/doc/rodededa/changelog.gz
$prefix/share/doc/rodededa/copyright
$prefix/share/doc/rodededa/docs/record_screen.svg
$prefix/share/man/man1/rodededa.1.gz"
got="$(cd "$root" && find . -type f | sed 's|^\.||' | LC_ALL=C sort)"
[ "$got" = "$want" ] || fail "installed files:
$got"

[ "$("$root$prefix/bin/rodededa" --version)" = "rodededa $VERSION" ] || fail "installed --version"
gzip -dc "$root$prefix/share/man/man1/rodededa.1.gz" | cmp -s - "$SOURCE_DIR/docs/rodededa.1" ||
  fail "the installed manual is not docs/rodededa.1"
cmp -s "$root$prefix/share/doc/rodededa/README.md" "$SOURCE_DIR/README.md" || fail "README.md"
grep -qxF "Copyright: $(sed -n 's/^Copyright (c) //p' "$SOURCE_DIR/LICENSE")" \
  "$root$prefix/share/doc/rodededa/copyright" || fail "the copyright file lacks LICENSE's holder"

finish install
