# The Debian package that `make package` builds: its fields, and its files unpacked into a
# scratch directory, where the program answers --version and the manual is in place.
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
for doc in README.md CHANGELOG.md docs/record_screen.svg; do
  [ -s "$root/usr/share/doc/rodededa/$doc" ] || fail "no usr/share/doc/rodededa/$doc"
done

finish debian_package
