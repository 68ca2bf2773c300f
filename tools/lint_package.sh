#!/bin/sh
# Runs lintian on a Debian package, shows what it says, and fails on an error or a warning;
# information tags pass. Without lintian it says so and passes.
# Usage: sh tools/lint_package.sh PACKAGE.deb
set -u
if ! command -v lintian >/dev/null 2>&1; then
  echo "lintian is not installed (Debian: lintian): $1 is not checked"
  exit 0
fi
status=0
# As root lintian warns that it should not run as root; that is the machine's, not the package's.
report="$(lintian --display-info --fail-on error,warning "$1" 2>&1)" || status=$?
[ -z "$report" ] || printf '%s\n' "$report" | grep -v 'running with root privileges is not recommended' || true
if [ "$status" = 0 ]; then
  echo "lintian: no errors and no warnings on $(basename "$1")"
else
  echo "lintian: $(basename "$1") has errors or warnings (status $status)"
fi
exit "$status"
