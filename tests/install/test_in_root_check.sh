#!/usr/bin/env bash
# test_in_root_check.sh -- scripts/test-in-root's arguments and its plan, without making a root (a whole run
# takes a quarter of an hour a release): both releases by name and by number, the steps in their order, and a
# refused release or option with the usage and status 2.
set -euo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/test-in-root
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

for release in bookworm:bookworm 12:bookworm trixie:trixie 13:trixie; do
  plan=$("$script" --plan "${release%%:*}") || fail "--plan ${release%%:*} failed"
  grep -q "mmdebstrap --variant=minbase --include=git,sudo ${release#*:} .*/build-roots/${release#*:} " <<<"$plan" ||
    fail "the plan for ${release%%:*} does not make a minimal ${release#*:} root: $plan"
  steps=$(grep -oE '^[0-9]\. [a-z]+' <<<"$plan" | cut -d' ' -f2 | paste -sd' ')
  [ "$steps" = "root user play test" ] || fail "the plan's steps are \"$steps\""
  grep -q 'the root removed' <<<"$plan" || fail "without --keep the root is not removed"
done
"$script" --plan --keep 13 | grep -q 'the root kept' || fail "--keep does not keep the root"

for args in "" "14" "--plan sid" "--plan trixie bookworm" "--bogus trixie" "--plan ../trixie"; do
  status=0
  # shellcheck disable=SC2086 # the words are the arguments
  out=$("$script" $args 2>&1) || status=$?
  [ "$status" -eq 2 ] || fail "\"$args\" gave status $status, not 2"
  grep -q '^usage: scripts/test-in-root' <<<"$out" || fail "\"$args\" did not print the usage: $out"
done
echo "scripts/test-in-root: both releases planned by name and number, refused arguments with the usage"
