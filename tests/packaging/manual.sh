# The manual page formats without a warning from groff (and mandoc, when it is there) and
# has every section a reader looks for.
source "$(dirname "$0")/lib.sh"
page="$SOURCE_DIR/docs/rodededa.1"
command -v groff >/dev/null 2>&1 || skip "groff is not installed (Debian: groff-base)"

warnings="$(groff -man -ww -z "$page" 2>&1)"
[ -z "$warnings" ] || fail "groff: $warnings"
if command -v mandoc >/dev/null 2>&1; then
  warnings="$(mandoc -T lint -W warning "$page" 2>&1)"
  [ -z "$warnings" ] || fail "mandoc: $warnings"
else
  echo "mandoc is not installed: only groff checked the page"
fi

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES "EXIT STATUS" ENVIRONMENT NOTES \
  EXAMPLES "SEE ALSO"; do
  grep -qx "\.SH \"\?$section\"\?" "$page" || fail "no section $section"
done
for file in RODEDEDA.CFG GLIMPLAY.DAT GLIMPLAY.DAX censor.dat; do
  grep -qx "\.I $file" "$page" || fail "FILES does not name $file"
done
# Every run-time error number the program can report.
for number in $(sed -n 's/^constexpr int kDos[A-Za-z]* = \([1-9][0-9]*\);.*/\1/p' \
  "$SOURCE_DIR/src/platform/dos_errors.h"); do
  grep -qx "\.B $(printf '%03d' "$number")" "$page" || fail "EXIT STATUS lacks error $number"
done

finish manual
