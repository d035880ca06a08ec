#!/usr/bin/env bash
# checks_check.sh ROOT -- the test scripts' two failure helpers do what they say: fail stops at once with status 1,
# flag counts and goes on, checks_end ends with status 1 only after a flag; and no test script defines either
# of its own, so that each keeps one meaning.
set -euo pipefail
root=$1
lib=$root/tests/lib/checks.sh
bad=0
problem() { echo "PROBLEM: $*"; bad=1; }
# run SCRIPT: what the script prints, then its status, with the library sourced first.
run() { bash -c ". '$lib'; $1" 2>&1 && echo "status 0" || echo "status $?"; }

out=$(run 'fail "the first"; echo after')
[ "$out" = $'FAIL: the first\nstatus 1' ] || problem "fail did not stop with status 1: $out"

out=$(run 'flag one; flag two; echo after; checks_end; echo ended')
[ "$out" = $'FAIL: one\nFAIL: two\nafter\n2 failed\nstatus 1' ] || problem "flag did not count and go on: $out"

out=$(run 'echo checked; checks_end; echo ended')
[ "$out" = $'checked\nended\nstatus 0' ] || problem "checks_end without a flag did not go on: $out"

# Every shell script of the tests, with the library itself left out.
mine=$(cd "$root" && git ls-files 'tests/*.sh' 2>/dev/null || find tests -name '*.sh')
own=$(cd "$root" && grep -lE '^[[:space:]]*(fail|flag|checks_end)\(\)' $mine | grep -vx tests/lib/checks.sh || true)
[ -z "$own" ] || problem "scripts with a failure helper of their own: $own"

[ "$bad" -eq 0 ] && echo "fail, flag and checks_end as they say, defined once"
exit "$bad"
