# The Debian changelog written from a CHANGELOG.md: which sections become entries, how the
# Markdown turns into "  * " items, the wrapping, the dates, and a file with no release.
source "$(dirname "$0")/lib.sh"
script="$SOURCE_DIR/cmake/debian_changelog.cmake"

# convert MARKDOWN: its Debian changelog in $SCRATCH/out, the status in $status.
convert() {
  printf '%s' "$1" >"$SCRATCH/in.md"
  rm -f "$SCRATCH/out"
  status=0
  cmake -DCHANGELOG="$SCRATCH/in.md" -DOUTPUT="$SCRATCH/out" -DPACKAGE=pkg \
    "-DMAINTAINER=A Packager <a@example.org>" -P "$script" >"$SCRATCH/log" 2>&1 || status=$?
}

convert '# Changelog

What changed, newest first.

## Unreleased

- Not in any release yet.

## 1.1.0 - 2027-03-01

A release of fixes; a paragraph [with brackets].
- `--export csv` quotes a name holding a comma; see [the README](README.md#export).
- **Bold lead.** A long item that goes on and on past the width of one line of the Debian
  changelog, so it wraps, and a word too long for any line follows:
  https://example.org/a/path/that/is/far/too/long/to/wrap/anywhere/at/all/in/this/changelog
  - A sub-item.

### Fixed

* Star items too.

## 1.0.0 - 2024-02-29

- The first.
'
[ "$status" = 0 ] || fail "conversion failed: $(cat "$SCRATCH/log")"
cat >"$SCRATCH/want" <<'WANT'
pkg (1.1.0) unstable; urgency=medium

  * A release of fixes; a paragraph [with brackets].
  * --export csv quotes a name holding a comma; see the README.
  * Bold lead. A long item that goes on and on past the width of one line of
    the Debian changelog, so it wraps, and a word too long for any line
    follows:
    https://example.org/a/path/that/is/far/too/long/to/wrap/anywhere/at/all/in/this/changelog
    - A sub-item.
  * Fixed
  * Star items too.

 -- A Packager <a@example.org>  Mon, 1 Mar 2027 00:00:00 +0000

pkg (1.0.0) unstable; urgency=medium

  * The first.

 -- A Packager <a@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
WANT
diff -u "$SCRATCH/want" "$SCRATCH/out" >"$SCRATCH/diff" 2>&1 || fail "converted:
$(cat "$SCRATCH/diff")"
if command -v dpkg-parsechangelog >/dev/null 2>&1; then
  [ "$(dpkg-parsechangelog -l "$SCRATCH/out" -S Version 2>&1)" = 1.1.0 ] ||
    fail "dpkg-parsechangelog: $(dpkg-parsechangelog -l "$SCRATCH/out" 2>&1)"
  versions="$(dpkg-parsechangelog -l "$SCRATCH/out" --format rfc822 --all -S Version 2>&1)"
  [ "$(echo $versions)" = "1.1.0 1.0.0" ] || fail "dpkg-parsechangelog --all: $versions"
fi

# The day of the week, across month, year and century ends, in CR LF files too.
while read -r date want; do
  convert "$(printf '## 2.0 - %s\r\n\r\n- A change.\r\n' "$date")"
  got="$(sed -n 's/^ -- .*  \(.*\)$/\1/p' "$SCRATCH/out" 2>/dev/null)"
  [ "$got" = "$want" ] || fail "$date: '$got', wanted '$want'"
done <<'DATES'
2026-12-12 Sat, 12 Dec 2026 00:00:00 +0000
2000-01-01 Sat, 1 Jan 2000 00:00:00 +0000
1999-12-31 Fri, 31 Dec 1999 00:00:00 +0000
2100-03-01 Mon, 1 Mar 2100 00:00:00 +0000
2024-01-31 Wed, 31 Jan 2024 00:00:00 +0000
DATES

# No release: an error that names the heading it looks for, and no file.
convert '# Changelog

## Unreleased

- Something.
'
[ "$status" != 0 ] || fail "a changelog without a release converted"
grep -qF '## VERSION - YYYY-MM-DD' "$SCRATCH/log" || fail "no release said: $(cat "$SCRATCH/log")"
[ ! -e "$SCRATCH/out" ] || fail "a changelog without a release wrote: $(cat "$SCRATCH/out")"

finish debian_changelog
