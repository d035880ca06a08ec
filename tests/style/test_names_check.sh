#!/usr/bin/env bash
# test_names_check.sh BUILD_DIR -- fails naming every test of the build whose name carries a printed value
# (raw bytes, pointers) instead of a case name: such a name changes from build to build.
set -euo pipefail
names=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
if [ -z "$names" ]; then
  echo "ctest -N listed no tests in $1" >&2
  exit 1
fi
bad=$(grep -E -e '-byte object' -e 'GetParam\(\) =' -e 'TypeParam =' <<<"$names" || true)
if [ -n "$bad" ]; then
  echo "test names that carry printed values (name the cases: qvtest::CaseName):" >&2
  printf '%s\n' "$bad" >&2
  exit 1
fi
echo "no test name carries a printed value"
