#!/bin/sh
# Packs the Windows build into BUILD/rodededa-VERSION-win64.zip: RODEDEDA.EXE, the README, the
# CHANGELOG, the LICENSE when there is one, and the manual as plain text, each line ending in
# CRLF for Notepad. cmake writes the zip, so no zip program is needed.
# Usage: sh tools/windows_zip.sh BUILD
set -eu
build="$1"
version="$(sed -n 's/^project(rodededa VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
name="rodededa-$version-win64"
stage="$build/$name"
rm -rf "$stage" "$build/$name.zip"
mkdir -p "$stage"
cp "$build/rodededa.exe" "$stage/RODEDEDA.EXE"
for document in README.md CHANGELOG.md LICENSE; do
  [ -f "$document" ] && sed 's/$/\r/' "$document" >"$stage/$document"
done
# The manual as text, when groff is there to set it.
if command -v groff >/dev/null 2>&1; then
  groff -man -Tascii -P-c -P-b -P-u docs/rodededa.1 2>/dev/null | sed 's/$/\r/' >"$stage/RODEDEDA.TXT"
fi
(cd "$build" && cmake -E tar cf "$name.zip" --format=zip "$name")
rm -rf "$stage"
echo "wrote $build/$name.zip"
