#!/usr/bin/env bash
# Lintian on the package: no error and no warning. Informational tags are printed, not counted.
# Usage: package_lintian.sh PACKAGE.deb   (exits 77, skipped, where lintian is missing)
set -u
command -v lintian >/dev/null || { echo "SKIP: lintian is not installed"; exit 77; }
out=$(lintian --info --display-info "$1" 2>&1 | grep -v 'running with root privileges')
echo "$out" | grep -E '^[EWI]:' | sort -u
if echo "$out" | grep -qE '^[EW]:'; then
  echo "FAIL: lintian reports errors or warnings"
  exit 1
fi
echo "PASS"
