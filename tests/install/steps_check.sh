#!/usr/bin/env bash
# steps_check.sh WORK -- scripts/lib/steps.sh's suite on a planted CTest folder of two labelled tests, the failing
# one last: the summary is printed once, without CTest's label times, after the failed test's output and none of
# the passing one's; on a pass, the summary alone. And its step, quiet when it goes well.
set -euo pipefail
steps=$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/steps.sh
work=$(realpath -m "$1")
rm -rf "$work"
mkdir -p "$work/passing" "$work/failing"
cat >"$work/passing/CTestTestfile.cmake" <<'TESTS'
add_test(passes sh -c "echo output of the passing test")
set_tests_properties(passes PROPERTIES LABELS quick)
TESTS
cat "$work/passing/CTestTestfile.cmake" - >"$work/failing/CTestTestfile.cmake" <<'TESTS'
add_test(fails sh -c "echo output of the failing test; exit 1")
set_tests_properties(fails PROPERTIES LABELS quick)
TESTS

. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
# run NAME: suite over $work/NAME, its status and what it printed in $work/NAME.{status,out}.
run() {
  local status=0
  (cd "$work" && . "$steps" && suite "$1" --test-dir "$work/$1") >"$work/$1.out" 2>&1 || status=$?
  echo "$status" >"$work/$1.status"
  echo "== $1: status $status"
  cat "$work/$1.out"
}
count() { grep -c -- "$1" "$work/$2.out" || true; }

run failing
[ "$(cat "$work/failing.status")" -ne 0 ] || fail "a failed test did not fail the suite"
[ "$(count '% tests passed' failing)" -eq 1 ] || fail "the summary is not printed once"
[ "$(count 'output of the failing test' failing)" -eq 1 ] || fail "the failed test's output is not shown once"
[ "$(count 'output of the passing test' failing)" -eq 0 ] || fail "a passing test's output is shown"
[ "$(count 'Label Time Summary' failing)" -eq 0 ] || fail "the label times are shown"
grep -q "all of its output: $work/build-logs/failing.log" "$work/failing.out" || fail "the log is not named"

run passing
[ "$(cat "$work/passing.status")" -eq 0 ] || fail "a passing suite failed"
[ "$(count '% tests passed' passing)" -eq 1 ] || fail "the summary is not printed once"
[ "$(count 'Label Time Summary' passing)" -eq 0 ] || fail "the label times are shown"
[ "$(count 'output of the' passing)" -eq 0 ] || fail "a passing test's output is shown"

# step, shared by scripts/test and scripts/setup: a step that goes well prints nothing and keeps its output in
# its log; one that fails stops the script, with the log's end and name on stderr.
(cd "$work" && STEPS_LOGS=$work/logs && . "$steps" && step quiet echo said quietly && echo after) \
  >"$work/quiet.out" 2>&1 || fail "a step that went well failed"
[ "$(cat "$work/quiet.out")" = after ] || fail "a step that went well printed: $(cat "$work/quiet.out")"
grep -qx 'said quietly' "$work/logs/quiet.log" || fail "a step's output is not in its log"
status=0
(cd "$work" && STEPS_LOGS=$work/logs && . "$steps" && step loud sh -c 'echo the cause; exit 3' && echo after) \
  >"$work/loud.out" 2>"$work/loud.err" || status=$?
[ "$status" -ne 0 ] || fail "a failed step did not fail the script"
[ ! -s "$work/loud.out" ] || fail "a failed step went on or printed on stdout: $(cat "$work/loud.out")"
grep -q "FAILED: loud.*$work/logs/loud.log" "$work/loud.err" || fail "a failed step does not name its log"
grep -qx 'the cause' "$work/loud.err" || fail "a failed step does not show its log's end"
echo "steps.sh: one summary, the failed test's output only, a failed step's log"
